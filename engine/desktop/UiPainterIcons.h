#pragma once

#include "engine/ui/Image.h"

#include <imgui.h>

namespace engine {

/// Draws the interface's simple icons (coin, diamond, star, heart, clock, speaker, home, list,
/// tick) with Dear ImGui shapes, so the scene data can name them without picture files.
class UiPainterIcons {
public:
    /// Draws an icon centred in a box (top-left and bottom-right in window points) in a colour.
    static void Draw(ImDrawList& draw, ImageIcon icon, ImVec2 topLeft, ImVec2 bottomRight,
                     const Color& color);

private:
    static void Coin(ImDrawList& draw, ImVec2 centre, float radius, const Color& color);
    static void Diamond(ImDrawList& draw, ImVec2 centre, float radius, const Color& color);
    static void Star(ImDrawList& draw, ImVec2 centre, float radius, const Color& color);
    static void Heart(ImDrawList& draw, ImVec2 centre, float radius, const Color& color);
    static void Clock(ImDrawList& draw, ImVec2 centre, float radius, const Color& color);
    static void Speaker(ImDrawList& draw, ImVec2 centre, float radius, const Color& color);
    static void Home(ImDrawList& draw, ImVec2 centre, float radius, const Color& color);
    static void List(ImDrawList& draw, ImVec2 centre, float radius, const Color& color);
    static void Tick(ImDrawList& draw, ImVec2 centre, float radius, const Color& color);
};

/// A colour as Dear ImGui's packed colour.
ImU32 ToImColor(const Color& color);
/// A colour with its red, green and blue scaled (below 1 darker, above 1 lighter).
Color Shade(const Color& color, float factor);

}  // namespace engine
