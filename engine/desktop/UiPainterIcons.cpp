/*
 * Draws the interface's icons from circles, triangles and polygons, so no picture files are
 * needed. Draw fits a centre and radius into the given rectangle and passes them to one method per
 * icon. Those methods place their points through At, in fractions of the radius, so an icon keeps
 * its shape at any size. Shade derives the darker and lighter tones from the one colour passed in,
 * and shapes drawn later cover earlier ones.
 */
#include "engine/desktop/UiPainterIcons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Offsets are fractions of the radius with y pointing down, so (0, -1) is the top: with centre
// (50, 50) and radius 20 it gives (50, 30).
ImVec2 At(ImVec2 centre, float radius, float x, float y) {
    return {centre.x + x * radius, centre.y + y * radius};
}

// A filled shape given as a fan of triangles around a centre, so concave outlines work. The
// triangles are drawn without edge smoothing, which would show their seams; an outline drawn
// after smooths the shape's edge.
void FillFan(ImDrawList& draw, ImVec2 centre, const ImVec2* points, int count, ImU32 colour) {
    // The flags belong to the shared draw list, so they are saved here and put back for whatever
    // is drawn next.
    ImDrawListFlags flags = draw.Flags;
    draw.Flags &= ~ImDrawListFlags_AntiAliasedFill;
    // The modulo closes the fan: with 10 points the last triangle joins points 9 and 0.
    for (int i = 0; i < count; ++i)
        draw.AddTriangleFilled(centre, points[i], points[(i + 1) % count], colour);
    draw.Flags = flags;
}

}  // namespace

ImU32 ToImColor(const Color& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

// Scales the colour channels and keeps alpha. The clamp matters for factors above 1: 0.8 times
// 1.35 would be 1.08 and becomes 1.
Color Shade(const Color& c, float factor) {
    auto scale = [factor](float v) { return std::clamp(v * factor, 0.0f, 1.0f); };
    return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

void UiPainterIcons::Draw(ImDrawList& draw, ImageIcon icon, ImVec2 topLeft, ImVec2 bottomRight,
                          const Color& color) {
    ImVec2 centre((topLeft.x + bottomRight.x) / 2, (topLeft.y + bottomRight.y) / 2);
    // The shorter side decides, so an icon in 100 by 60 gets a radius of 30 and is centred without
    // stretching.
    float radius = std::min(bottomRight.x - topLeft.x, bottomRight.y - topLeft.y) / 2;
    switch (icon) {
        case ImageIcon::Coin:
            return Coin(draw, centre, radius, color);
        case ImageIcon::Diamond:
            return Diamond(draw, centre, radius, color);
        case ImageIcon::Star:
            return Star(draw, centre, radius, color);
        case ImageIcon::Heart:
            return Heart(draw, centre, radius, color);
        case ImageIcon::Clock:
            return Clock(draw, centre, radius, color);
        case ImageIcon::Speaker:
            return Speaker(draw, centre, radius, color);
        case ImageIcon::Home:
            return Home(draw, centre, radius, color);
        case ImageIcon::List:
            return List(draw, centre, radius, color);
        case ImageIcon::Tick:
            return Tick(draw, centre, radius, color);
        case ImageIcon::None:
            return;
    }
}

void UiPainterIcons::Coin(ImDrawList& draw, ImVec2 centre, float radius, const Color& color) {
    // The darker disc goes first and stays visible as a rim from 0.82 of the radius outwards.
    draw.AddCircleFilled(centre, radius, ToImColor(Shade(color, 0.7f)), 32);
    draw.AddCircleFilled(centre, radius * 0.82f, ToImColor(color), 32);
    draw.AddCircle(centre, radius * 0.58f, ToImColor(Shade(color, 0.75f)), 32, radius * 0.1f);
    draw.AddRectFilled(At(centre, radius, -0.1f, -0.35f), At(centre, radius, 0.1f, 0.35f),
                       ToImColor(Shade(color, 0.75f)), radius * 0.05f);
}

void UiPainterIcons::Diamond(ImDrawList& draw, ImVec2 centre, float radius, const Color& color) {
    const ImVec2 outline[] = {At(centre, radius, -0.5f, -0.55f), At(centre, radius, 0.5f, -0.55f),
                              At(centre, radius, 0.9f, -0.15f), At(centre, radius, 0, 0.85f),
                              At(centre, radius, -0.9f, -0.15f)};
    draw.AddConvexPolyFilled(outline, 5, ToImColor(color));
    // Leaving out outline[3], the bottom tip, gives the upper part, which is painted over the body
    // in a lighter tone.
    const ImVec2 crown[] = {outline[0], outline[1], outline[2], outline[4]};
    draw.AddConvexPolyFilled(crown, 4, ToImColor(Shade(color, 1.35f)));
    // The outline comes last so that neither fill covers its inner half.
    draw.AddPolyline(outline, 5, ToImColor(Shade(color, 0.6f)), ImDrawFlags_Closed, radius * 0.08f);
}

// Ten points, 36 degrees apart and starting straight up, alternate between 0.95 and 0.42 of the
// radius to make five tips. The shape is concave, so it needs FillFan instead of the convex fill.
void UiPainterIcons::Star(ImDrawList& draw, ImVec2 centre, float radius, const Color& color) {
    ImVec2 points[10];
    for (int i = 0; i < 10; ++i) {
        float angle =
            -std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / 5;
        float reach = i % 2 == 0 ? 0.95f : 0.42f;
        points[i] = At(centre, radius, reach * std::cos(angle), reach * std::sin(angle));
    }
    FillFan(draw, centre, points, 10, ToImColor(color));
    draw.AddPolyline(points, 10, ToImColor(Shade(color, 0.65f)), ImDrawFlags_Closed,
                     radius * 0.08f);
}

void UiPainterIcons::Heart(ImDrawList& draw, ImVec2 centre, float radius, const Color& color) {
    ImU32 fill = ToImColor(color);
    // Two discs of 0.46, set 0.42 to either side, overlap in the middle, and the triangle below
    // them runs down to the point.
    draw.AddCircleFilled(At(centre, radius, -0.42f, -0.3f), radius * 0.46f, fill, 24);
    draw.AddCircleFilled(At(centre, radius, 0.42f, -0.3f), radius * 0.46f, fill, 24);
    draw.AddTriangleFilled(At(centre, radius, -0.86f, -0.12f), At(centre, radius, 0.86f, -0.12f),
                           At(centre, radius, 0, 0.85f), fill);
}

void UiPainterIcons::Clock(ImDrawList& draw, ImVec2 centre, float radius, const Color& color) {
    ImU32 dark = ToImColor(Shade(color, 0.35f));
    draw.AddCircleFilled(centre, radius * 0.9f, ToImColor(color), 32);
    draw.AddCircle(centre, radius * 0.9f, dark, 32, radius * 0.12f);
    // The hands are told apart by length: 0.6 straight up, and about 0.43 to the right and
    // slightly down.
    draw.AddLine(centre, At(centre, radius, 0, -0.6f), dark, radius * 0.12f);
    draw.AddLine(centre, At(centre, radius, 0.42f, 0.1f), dark, radius * 0.12f);
}

void UiPainterIcons::Speaker(ImDrawList& draw, ImVec2 centre, float radius, const Color& color) {
    ImU32 fill = ToImColor(color);
    draw.AddRectFilled(At(centre, radius, -0.85f, -0.28f), At(centre, radius, -0.4f, 0.28f), fill);
    // The cone starts at -0.45 while the box ends at -0.4, and this overlap avoids a gap between
    // them.
    const ImVec2 cone[] = {At(centre, radius, -0.45f, -0.28f), At(centre, radius, 0.05f, -0.7f),
                           At(centre, radius, 0.05f, 0.7f), At(centre, radius, -0.45f, 0.28f)};
    draw.AddConvexPolyFilled(cone, 4, fill);
    for (float reach : {0.45f, 0.75f}) {
        // Each wave spans 45 degrees above and below the horizontal, around the middle of the
        // cone's wide edge. The wider one reaches 0.05 + 0.75 = 0.8 of the radius, plus half its
        // line width.
        draw.PathArcTo(At(centre, radius, 0.05f, 0), radius * reach, -std::numbers::pi_v<float> / 4,
                       std::numbers::pi_v<float> / 4, 12);
        draw.PathStroke(fill, 0, radius * 0.12f);
    }
}

void UiPainterIcons::Home(ImDrawList& draw, ImVec2 centre, float radius, const Color& color) {
    ImU32 fill = ToImColor(color);
    draw.AddTriangleFilled(At(centre, radius, -0.85f, -0.05f), At(centre, radius, 0, -0.8f),
                           At(centre, radius, 0.85f, -0.05f), fill);
    // The walls begin at -0.1, a little above the roof's base at -0.05, so no seam shows; the door
    // is then painted over them.
    draw.AddRectFilled(At(centre, radius, -0.6f, -0.1f), At(centre, radius, 0.6f, 0.75f), fill);
    draw.AddRectFilled(At(centre, radius, -0.18f, 0.25f), At(centre, radius, 0.18f, 0.75f),
                       ToImColor(Shade(color, 0.55f)));
}

void UiPainterIcons::List(ImDrawList& draw, ImVec2 centre, float radius, const Color& color) {
    ImU32 fill = ToImColor(color);
    // One row per height, each a dot followed by a line, with the middle row on the centre.
    for (float y : {-0.5f, 0.0f, 0.5f}) {
        draw.AddCircleFilled(At(centre, radius, -0.65f, y), radius * 0.13f, fill, 12);
        draw.AddLine(At(centre, radius, -0.35f, y), At(centre, radius, 0.75f, y), fill,
                     radius * 0.18f);
    }
}

void UiPainterIcons::Tick(ImDrawList& draw, ImVec2 centre, float radius, const Color& color) {
    const ImVec2 mark[] = {At(centre, radius, -0.7f, 0.05f), At(centre, radius, -0.2f, 0.55f),
                           At(centre, radius, 0.75f, -0.6f)};
    // The line stays open: it runs from the left down to the corner and up to the right, without a
    // closing edge.
    draw.AddPolyline(mark, 3, ToImColor(color), ImDrawFlags_None, radius * 0.28f);
}

}  // namespace engine
