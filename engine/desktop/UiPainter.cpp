/*
 * Turns the scene's interface objects into Dear ImGui draw commands, once per frame. Paint reads
 * the screen size, prepares the fonts, walks the object tree of each canvas in sort order, then
 * adds the controls outside a canvas and, if asked, a statistics window. Widgets go into the one
 * draw list held in draw_, so later calls cover earlier ones. Rectangles are x, y, width and
 * height in pixels with y counted up from the bottom of the screen; TopLeft, BottomRight and Point
 * flip them for ImGui. The screen height, point scale, fonts and draw list that Paint sets must be
 * in place before the other painting methods run.
 */
#include "engine/desktop/UiPainter.h"

#include "engine/core/Scene.h"
#include "engine/desktop/DesktopWindow.h"
#include "engine/desktop/UiPainterIcons.h"
#include "engine/input/OnScreenButton.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The height the interface's own sizes (outlines, overlay) are meant for.
constexpr float kReferenceHeight = 720;

const Color kButtonFace{0.96f, 0.96f, 0.98f, 1};
const Color kShadow{0, 0, 0, 0.28f};

// Weighted brightness; the weights add up to 1, so white gives 1 and black 0.
float Luminance(const Color& c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// The look of a pressable face in its current state.
struct FaceState {
    bool enabled = true;
    bool hovered = false;
    bool pressed = false;
};

// Disabled wins over pressed, and pressed over hovered. A disabled face drops the base colour for
// grey and keeps 70% of its alpha. A channel of 0.96 becomes about 0.75 when pressed, and 1 when
// hovered because Shade clamps 1.104.
Color FaceColour(const Color& base, FaceState state) {
    if (!state.enabled) return Color{0.6f, 0.6f, 0.62f, base.a * 0.7f};
    if (state.pressed) return Shade(base, 0.78f);
    if (state.hovered) return Shade(base, 1.15f);
    return base;
}

}  // namespace

UiPainter::UiPainter(DesktopWindow& window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Without a file name ImGui neither loads nor saves window layout on disk.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui_ImplSDL2_InitForOpenGL(static_cast<SDL_Window*>(window.NativeWindow()),
                                 window.GlContext());
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

// The backends keep their state in the ImGui context, so the context goes last.
UiPainter::~UiPainter() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

// The top edge is y plus height, measured from below: on a screen 720 high, the rectangle (10, 20,
// 100, 50) has its top at 720 - 20 - 50 = 650 before Points is applied.
ImVec2 UiPainter::TopLeft(glm::vec4 rect) const {
    return {Points(rect.x), Points(screenHeight_ - rect.y - rect.w)};
}

// The lower edge is y itself: the rectangle (10, 20, 100, 50) ends at x 110 and, on a screen 720
// high, at 700 from the top.
ImVec2 UiPainter::BottomRight(glm::vec4 rect) const {
    return {Points(rect.x + rect.z), Points(screenHeight_ - rect.y)};
}

ImVec2 UiPainter::Point(glm::vec2 point) const {
    return {Points(point.x), Points(screenHeight_ - point.y)};
}

// The low edges count as inside and the high ones do not, so two rectangles that share an edge are
// never both hovered.
bool UiPainter::Hovered(glm::vec4 rect) const {
    ImVec2 mouse = ImGui::GetIO().MousePos;
    ImVec2 low = TopLeft(rect);
    ImVec2 high = BottomRight(rect);
    return mouse.x >= low.x && mouse.x < high.x && mouse.y >= low.y && mouse.y < high.y;
}

int UiPainter::Paint(Scene& scene, const FrameStats* stats) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    // Read before any drawing, because every flip from bottom-up to top-down coordinates uses this
    // height.
    screenHeight_ = scene.context().input.screenSize().y;
    // A display scale of zero, as with a minimised window, falls back to 1.
    pointScale_ = io.DisplayFramebufferScale.x > 0 ? io.DisplayFramebufferScale.x : 1;
    // This may rebuild the font atlas, which ImGui locks during a frame, so it has to come before
    // NewFrame. The scale is 1 at a height of 720 and 1.5 at 1080.
    fonts_.Prepare(screenHeight_ / kReferenceHeight);
    ImGui::NewFrame();
    draw_ = ImGui::GetForegroundDrawList();

    std::vector<Canvas*> canvases = scene.FindObjectsOfType<Canvas>();
    // The stable sort leaves canvases with an equal SortOrder in the order the scene returned
    // them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortOrder < b->SortOrder; });
    for (Canvas* canvas : canvases) PaintObject(canvas->gameObject());
    PaintControls(scene);
    if (stats) PaintStats(*stats);
    ImGui::Render();
    ImDrawData* data = ImGui::GetDrawData();
    ImGui_ImplOpenGL3_RenderDrawData(data);
    // Counts the commands that carry indices; empty ones and callbacks are left out.
    int calls = 0;
    for (int i = 0; i < data->CmdListsCount; ++i)
        for (const ImDrawCmd& command : data->CmdLists[i]->CmdBuffer)
            if (command.ElemCount > 0 && !command.UserCallback) ++calls;
    return calls;
}

// Paints an object before its children, so children lie on top. An inactive or dying object ends
// the walk there, which hides its whole subtree.
void UiPainter::PaintObject(GameObject& object) {
    if (!object.activeInHierarchy() || object.IsBeingDestroyed()) return;
    glm::vec4 rect = UiRect::RectOf(object);
    float scale = Canvas::ScaleOf(object);
    PaintWidgets(object, rect, scale);
    bool clips = object.GetComponent<ScrollList>() != nullptr;
    // Passing true intersects this rectangle with the clip already in force, so a list nested in
    // another cannot draw outside the outer one. The object's own widgets are already painted and
    // stay unclipped; the pop below must match this push.
    if (clips) draw_->PushClipRect(TopLeft(rect), BottomRight(rect), true);
    for (Transform* child : object.transform().children()) PaintObject(child->gameObject());
    if (clips) draw_->PopClipRect();
}

// Draws everything one object carries, from back to front: panel, button face or image, toggle,
// slider, input field, touch controls, and text last so that a label sits on its own face. Fixed
// sizes are multiplied by scale, the canvas scale of the object.
void UiPainter::PaintWidgets(GameObject& object, glm::vec4 rect, float scale) {
    if (auto* panel = object.GetComponent<Panel>(); panel && panel->isActiveAndEnabled()) {
        float rounding = Points(panel->cornerRadius * scale);
        if (panel->color.a > 0)
            draw_->AddRectFilled(TopLeft(rect), BottomRight(rect), ToImColor(panel->color),
                                 rounding);
        if (panel->outlineColor.a > 0)
            draw_->AddRect(TopLeft(rect), BottomRight(rect), ToImColor(panel->outlineColor),
                           rounding, 0, Points(3 * scale));
    }
    // A button takes its face colour, corners and icon from the Image beside it, so painting that
    // image as well would cover the face.
    if (object.GetComponent<Button>())
        PaintButtonFace(object, rect, scale);
    else
        PaintImage(object, rect, scale);
    if (auto* toggle = object.GetComponent<Toggle>()) {
        // The box is 28 units, or the full height of a lower rectangle, and is centred vertically:
        // at scale 1 in a height of 40 it starts 6 above the bottom edge.
        float side = std::min(rect.w, 28 * scale);
        glm::vec4 box{rect.x, rect.y + (rect.w - side) / 2, side, side};
        draw_->AddRectFilled(TopLeft(box), BottomRight(box), IM_COL32(255, 255, 255, 240),
                             Points(side / 4));
        draw_->AddRect(TopLeft(box), BottomRight(box), IM_COL32(70, 90, 150, 255), Points(side / 4),
                       0, Points(2 * scale));
        if (toggle->isOn)
            UiPainterIcons::Draw(*draw_, ImageIcon::Tick, TopLeft(box), BottomRight(box),
                                 Color{0.2f, 0.7f, 0.3f, 1});
    }
    if (auto* slider = object.GetComponent<Slider>()) {
        // A bar 12 units thick around the middle line: in a height of 40 at scale 1 it runs from
        // 14 to 26.
        glm::vec4 track{rect.x, rect.y + rect.w / 2 - 6 * scale, rect.z, 12 * scale};
        float rounding = Points(track.w / 2);
        draw_->AddRectFilled(TopLeft(track), BottomRight(track), IM_COL32(60, 60, 90, 200),
                             rounding);
        glm::vec4 filled = track;
        // The value is used as a share of the width, so 0.25 on a track 200 wide fills 50, and the
        // knob is centred on that end.
        filled.z *= slider->normalizedValue();
        draw_->AddRectFilled(TopLeft(filled), BottomRight(filled), IM_COL32(80, 170, 250, 255),
                             rounding);
        draw_->AddCircleFilled(Point({filled.x + filled.z, rect.y + rect.w / 2}),
                               Points(std::min(rect.w / 2, 14 * scale)),
                               IM_COL32(255, 255, 255, 255), 24);
    }
    if (auto* field = object.GetComponent<InputField>()) {
        draw_->AddRectFilled(TopLeft(rect), BottomRight(rect), IM_COL32(255, 255, 255, 240),
                             Points(10 * scale));
        draw_->AddRect(
            TopLeft(rect), BottomRight(rect),
            field->isFocused() ? IM_COL32(80, 170, 250, 255) : IM_COL32(70, 90, 150, 255),
            Points(10 * scale), 0, Points(2 * scale));
        // A temporary label lets the field share the shrinking and centring of PaintText. Moving
        // the rectangle by 10 units and narrowing it by 20 leaves a margin of 10 on both sides.
        Text shown;
        shown.text = field->text;
        shown.fontSize = 22;
        shown.color = Color{0.15f, 0.15f, 0.25f, 1};
        shown.alignment = TextAlignment::Left;
        PaintText(shown, rect + glm::vec4(10 * scale, 0, -20 * scale, 0), scale);
    }
    if (auto* joystick = object.GetComponent<OnScreenJoystick>()) PaintJoystick(*joystick);
    if (auto* button = object.GetComponent<OnScreenButton>()) PaintOnScreenButton(*button);
    if (auto* label = object.GetComponent<Text>(); label && label->isActiveAndEnabled())
        PaintText(*label, rect, scale);
}

// An icon is drawn whole whatever the fill amount, as long as that is above zero; only plain
// images are filled partly, radially or from the left.
void UiPainter::PaintImage(GameObject& object, glm::vec4 rect, float scale) {
    const Image* image = object.GetComponent<Image>();
    if (!image || !image->isActiveAndEnabled() || image->fillAmount <= 0) return;
    if (image->icon != ImageIcon::None) {
        UiPainterIcons::Draw(*draw_, image->icon, TopLeft(rect), BottomRight(rect), image->color);
        return;
    }
    ImU32 colour = ToImColor(image->color);
    if (image->fillMethod == FillMethod::Radial) {
        // Clockwise from the top, in slices of at most a quarter turn so each stays convex.
        ImVec2 centre = Point({rect.x + rect.z / 2, rect.y + rect.w / 2});
        float radius = Points(std::min(rect.z, rect.w) / 2);
        // With y pointing down in ImGui, -90 degrees is straight up and growing angles run
        // clockwise. A fill of 0.6 ends at -90 + 216 = 126 degrees, giving slices from -90 to 0, 0
        // to 90 and 90 to 126.
        float end = -kPi / 2 + 2 * kPi * image->fillAmount;
        for (float from = -kPi / 2; from < end; from += kPi / 2) {
            draw_->PathLineTo(centre);
            draw_->PathArcTo(centre, radius, from, std::min(from + kPi / 2, end), 16);
            draw_->PathFillConvex(colour);
        }
        return;
    }
    glm::vec4 filled = rect;
    filled.z *= image->fillAmount;
    // Corners may not exceed half of the filled part: a bar 200 wide filled to 5% is 10 wide, so a
    // radius of 8 is cut to 5.
    float rounding = std::min({image->cornerRadius * scale, filled.z / 2, filled.w / 2});
    draw_->AddRectFilled(TopLeft(filled), BottomRight(filled), colour, Points(rounding));
}

// The object must carry a Button, as the pointer is used unchecked. An Image is optional: without
// one the default face colour is used, while a disabled one hides the whole button.
void UiPainter::PaintButtonFace(GameObject& object, glm::vec4 rect, float scale) {
    const Button& button = *object.GetComponent<Button>();
    const Image* image = object.GetComponent<Image>();
    bool shown = !image || image->isActiveAndEnabled();
    if (!shown) return;
    FaceState state{button.IsInteractable(), Hovered(rect), button.isPressed()};
    Color face = FaceColour(image ? image->color : kButtonFace, state);
    // Without a radius of its own the face gets 30% of its shorter side, so 200 by 60 is rounded
    // by 18.
    float radius = image && image->cornerRadius > 0 ? image->cornerRadius * scale
                                                    : 0.3f * std::min(rect.z, rect.w);
    // A pressed button sinks onto its shadow.
    float lift = state.pressed ? 0 : 4 * scale;
    // The body keeps its top edge and gives up lift at the bottom, while the shadow keeps the
    // bottom and gives it up at the top. At a height of 60 and scale 1 the body spans 4 to 60 and
    // the shadow 0 to 56, leaving a strip of 4 visible below.
    glm::vec4 body = rect + glm::vec4(0, lift, 0, -lift);
    draw_->AddRectFilled(TopLeft(rect), BottomRight(rect - glm::vec4(0, 0, 0, lift)),
                         ToImColor(kShadow), Points(radius));
    draw_->AddRectFilled(TopLeft(body), BottomRight(body), ToImColor(face), Points(radius));
    draw_->AddRect(TopLeft(body), BottomRight(body), ToImColor(Shade(face, 0.62f)), Points(radius),
                   0, Points(3 * scale));
    if (image && image->icon != ImageIcon::None) {
        // Insets the icon by a fifth on each side: a body of 100 by 50 leaves 60 by 30, starting
        // 20 and 10 inside.
        glm::vec4 inner = body + glm::vec4(body.z, body.w, -2 * body.z, -2 * body.w) * 0.2f;
        // Dark ink on bright faces and white on the rest keeps the icon readable; the default
        // face, at about 0.96, gets dark ink.
        Color ink = Luminance(face) > 0.7f ? Color{0.25f, 0.3f, 0.5f, 1} : Color{1, 1, 1, 1};
        UiPainterIcons::Draw(*draw_, image->icon, TopLeft(inner), BottomRight(inner), ink);
    }
}

// Measures the whole text first, shrinks and places it as one block, then draws it run by run in
// each run's colour.
void UiPainter::PaintText(const Text& label, glm::vec4 rect, float scale) {
    if (label.text.empty() || label.color.a <= 0) return;
    // Most labels carry no marks and are drawn as they are.
    const bool marked = label.text.find('<') != std::string::npos;
    const std::vector<TextRun> runs = marked ? ParseRichText(label.text, label.color)
                                             : std::vector<TextRun>{{label.text, label.color}};
    // Size and alignment depend on all runs together, so they are measured as one string.
    std::string plain;
    for (const TextRun& run : runs) plain += run.text;
    if (plain.empty()) return;
    // Font sizes below 6 are raised to 6 before scaling.
    float pixels = static_cast<float>(std::max(6, label.fontSize)) * scale;
    ImFont* font = fonts_.FontFor(pixels);
    float size = Points(pixels);
    ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0, plain.c_str());
    ImVec2 low = TopLeft(rect);
    ImVec2 high = BottomRight(rect);
    // Text wider than its rectangle shrinks to fit instead of spilling over its neighbours.
    float room = high.x - low.x;
    if (room > 0 && extent.x > room) {
        // Width grows in step with size, so text 300 wide at size 24 in a room of 200 drops to 16.
        // The size stops at 6, so very long text can still run over. The extent is measured again
        // because the alignment below uses it.
        size = std::max(6.0f, size * room / extent.x);
        extent = font->CalcTextSizeA(size, FLT_MAX, 0, plain.c_str());
    }
    // Alignment places the block as a whole: every line starts at the same x, even in centred or
    // right-aligned text.
    float x = low.x;
    if (label.alignment == TextAlignment::Center) x = (low.x + high.x - extent.x) / 2;
    if (label.alignment == TextAlignment::Right) x = high.x - extent.x;
    const ImVec2 origin(x, (low.y + high.y - extent.y) / 2);
    const float shadow = Points(std::max(1.0f, 2 * scale));
    // Each run goes on where the one before it ended; a line break starts again at the left.
    ImVec2 at = origin;
    for (const TextRun& run : runs) {
        // A view into the run's text, which stays valid because runs outlives the loop.
        std::string_view rest = run.text;
        while (!rest.empty()) {
            // Without a line break find returns npos, which min turns into the remaining length.
            // For "ab\ncd" the first pass draws "ab" and removes three characters; the second
            // draws "cd" and stops.
            const std::size_t end = std::min(rest.find('\n'), rest.size());
            const char* first = rest.data();
            const char* last = first + end;
            // Light text gets a soft shadow so it reads over a bright room.
            if (Luminance(run.color) > 0.6f)
                draw_->AddText(font, size, ImVec2(at.x + shadow, at.y + shadow),
                               ToImColor(Color{0, 0, 0, 0.55f * run.color.a}), first, last);
            draw_->AddText(font, size, at, ToImColor(run.color), first, last);
            at.x += font->CalcTextSizeA(size, FLT_MAX, 0, first, last).x;
            // Leaving here keeps the pen at the end of the line, where the next run continues.
            if (end == rest.size()) break;
            at = ImVec2(origin.x, at.y + size);
            rest.remove_prefix(end + 1);
        }
    }
}

// Runs after the canvases, so these free-standing controls lie over them.
void UiPainter::PaintControls(Scene& scene) {
    // Controls under a canvas were painted in their place in its hierarchy.
    for (OnScreenJoystick* joystick : scene.FindObjectsOfType<OnScreenJoystick>())
        if (!InCanvas(joystick->gameObject())) PaintJoystick(*joystick);
    for (OnScreenButton* button : scene.FindObjectsOfType<OnScreenButton>())
        if (!InCanvas(button->gameObject())) PaintOnScreenButton(*button);
}

void UiPainter::PaintJoystick(const OnScreenJoystick& joystick) {
    glm::vec4 area = joystick.TouchArea();
    if (!joystick.isActiveAndEnabled() || !joystick.activated || area.z <= 0 || area.w <= 0) return;
    // Line widths follow the screen height instead of a canvas scale, since a joystick need not be
    // under a canvas.
    float scale = screenHeight_ / kReferenceHeight;
    glm::vec2 centre(area.x + area.z / 2, area.y + area.w / 2);
    // The ring must fit its touch area: a drag radius of 100 in an area of 200 by 160 is cut to
    // 80.
    float reach = std::min(joystick.DragRadius(), std::min(area.z, area.w) / 2);
    float ring = Points(reach);
    draw_->AddCircleFilled(Point(centre), ring, IM_COL32(20, 30, 60, 70), 64);
    draw_->AddCircle(Point(centre), ring, IM_COL32(255, 255, 255, 210), 64, Points(5 * scale));
    // The axis and the area both count y upwards, so an axis of (0, 1) puts the knob's centre at
    // the top of the ring.
    glm::vec2 knob = centre + joystick.axis() * reach;
    draw_->AddCircleFilled(Point(knob), ring * 0.45f, IM_COL32(255, 255, 255, 235), 48);
    draw_->AddCircle(Point(knob), ring * 0.45f, IM_COL32(70, 110, 200, 255), 48, Points(3 * scale));
}

// Drawn as always enabled. Pressing darkens the white face to 0.78 and leaves its alpha at 0.45,
// so the view shows through.
void UiPainter::PaintOnScreenButton(const OnScreenButton& button) {
    glm::vec4 area = button.TouchArea();
    if (!button.isActiveAndEnabled() || area.z <= 0 || area.w <= 0) return;
    float scale = screenHeight_ / kReferenceHeight;
    FaceState state{true, Hovered(area), button.isPressed()};
    Color face = FaceColour(Color{1, 1, 1, 0.45f}, state);
    float rounding = Points(0.3f * std::min(area.z, area.w));
    draw_->AddRectFilled(TopLeft(area), BottomRight(area), ToImColor(face), rounding);
    draw_->AddRect(TopLeft(area), BottomRight(area), IM_COL32(255, 255, 255, 220), rounding, 0,
                   Points(3 * scale));
    // The object's name serves as the caption, through a temporary label that PaintText places.
    Text label;
    label.text = button.gameObject().name;
    label.fontSize = 20;
    label.color = {1, 1, 1, 1};
    PaintText(label, area, scale);
}

// The search starts at the object itself, so a canvas on the same object counts, and ends at the
// root, whose parent is null.
bool UiPainter::InCanvas(const GameObject& object) {
    for (const Transform* at = &object.transform(); at; at = at->parent())
        if (at->gameObject().GetComponent<Canvas>()) return true;
    return false;
}

// An ordinary ImGui window, so the widgets in the foreground list cover it where they overlap.
void UiPainter::PaintStats(const FrameStats& stats) {
    ImGui::SetNextWindowPos(ImVec2(Points(12), Points(screenHeight_ * 0.2f)));
    ImGui::SetNextWindowBgAlpha(0.75f);
    // A size of 0 selects the small font; the push needs its pop after End.
    ImGui::PushFont(fonts_.FontFor(0));
    ImGui::Begin("Frame", nullptr,
                 ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoDecoration |
                     ImGuiWindowFlags_NoInputs);
    // A frame time of zero shows 0 fps instead of dividing by it; 20 ms gives 50.
    float fps = stats.frameMilliseconds > 0 ? 1000 / stats.frameMilliseconds : 0;
    ImGui::Text("%.2f ms (%.0f fps)", stats.frameMilliseconds, fps);
    ImGui::Text("3D draw calls: %d", stats.sceneDrawCalls);
    // This number has to come from the caller, because the current frame's count is known only
    // after Render.
    ImGui::Text("UI draw calls: %d", stats.uiDrawCalls);
    ImGui::End();
    ImGui::PopFont();
}

}  // namespace engine
