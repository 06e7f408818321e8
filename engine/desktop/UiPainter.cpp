#include "engine/desktop/UiPainter.h"

#include "engine/core/Scene.h"
#include "engine/desktop/DesktopWindow.h"
#include "engine/input/OnScreenButton.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>

namespace engine {
namespace {

ImU32 ToImColor(const Color& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

// Engine rectangles have their origin at the bottom left in drawable pixels; ImGui draws from the
// top left in window points.
struct ScreenMapping {
    float height = 0;
    float scale = 1;
    ImVec2 TopLeft(glm::vec4 rect) const {
        return {rect.x / scale, (height - rect.y - rect.w) / scale};
    }
    ImVec2 BottomRight(glm::vec4 rect) const {
        return {(rect.x + rect.z) / scale, (height - rect.y) / scale};
    }
    ImVec2 Point(glm::vec2 p) const { return {p.x / scale, (height - p.y) / scale}; }
};

ScreenMapping mapping;

void PaintText(ImDrawList& draw, const Text& label, glm::vec4 rect) {
    if (label.text.empty()) return;
    float size = static_cast<float>(std::max(6, label.fontSize)) / mapping.scale;
    ImFont* font = ImGui::GetFont();
    ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0, label.text.c_str());
    ImVec2 topLeft = mapping.TopLeft(rect);
    ImVec2 bottomRight = mapping.BottomRight(rect);
    float x = topLeft.x;
    if (label.alignment == TextAlignment::Center) x = (topLeft.x + bottomRight.x - extent.x) / 2;
    if (label.alignment == TextAlignment::Right) x = bottomRight.x - extent.x;
    float y = (topLeft.y + bottomRight.y - extent.y) / 2;
    draw.AddText(font, size, ImVec2(x, y), ToImColor(label.color), label.text.c_str());
}

void PaintBox(ImDrawList& draw, glm::vec4 rect, ImU32 fill, ImU32 border) {
    draw.AddRectFilled(mapping.TopLeft(rect), mapping.BottomRight(rect), fill, 6);
    draw.AddRect(mapping.TopLeft(rect), mapping.BottomRight(rect), border, 6, 0, 2);
}

}  // namespace

UiPainter::UiPainter(DesktopWindow& window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    ImGui_ImplSDL2_InitForOpenGL(static_cast<SDL_Window*>(window.NativeWindow()),
                                 window.GlContext());
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

UiPainter::~UiPainter() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

int UiPainter::Paint(Scene& scene, bool showStats, float frameMilliseconds, int sceneDrawCalls) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    mapping.height = scene.context().input.screenSize().y;
    mapping.scale = io.DisplayFramebufferScale.x > 0 ? io.DisplayFramebufferScale.x : 1;

    std::vector<Canvas*> canvases = scene.FindObjectsOfType<Canvas>();
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortOrder < b->SortOrder; });
    for (Canvas* canvas : canvases) PaintObject(canvas->gameObject());
    PaintControls(scene);
    if (showStats) {
        ImGui::SetNextWindowPos(ImVec2(8, 8));
        ImGui::Begin("Frame", nullptr,
                     ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoDecoration);
        ImGui::Text("%.2f ms  %d draw calls (%d of the UI)", frameMilliseconds,
                    sceneDrawCalls + lastUiDrawCalls_, lastUiDrawCalls_);
        ImGui::End();
    }
    ImGui::Render();
    ImDrawData* drawData = ImGui::GetDrawData();
    ImGui_ImplOpenGL3_RenderDrawData(drawData);
    // The OpenGL backend issues one draw call per command of each list.
    lastUiDrawCalls_ = 0;
    for (int list = 0; list < drawData->CmdListsCount; ++list)
        lastUiDrawCalls_ += drawData->CmdLists[list]->CmdBuffer.Size;
    return lastUiDrawCalls_;
}

void UiPainter::PaintControls(Scene& scene) {
    ImDrawList& draw = *ImGui::GetForegroundDrawList();
    for (OnScreenJoystick* joystick : scene.FindObjectsOfType<OnScreenJoystick>()) {
        if (!joystick->isActiveAndEnabled() || joystick->ScreenRect.z <= 0) continue;
        glm::vec4 r = joystick->ScreenRect;
        glm::vec2 centre(r.x + r.z / 2, r.y + r.w / 2);
        float radius = std::min(r.z, r.w) / 2 / mapping.scale;
        draw.AddCircleFilled(mapping.Point(centre), radius, IM_COL32(255, 255, 255, 70), 48);
        glm::vec2 knob = centre + joystick->axis() * std::min(r.z, r.w) * 0.35f;
        draw.AddCircleFilled(mapping.Point(knob), radius * 0.4f, IM_COL32(255, 255, 255, 170), 32);
    }
    for (OnScreenButton* button : scene.FindObjectsOfType<OnScreenButton>()) {
        if (!button->isActiveAndEnabled() || button->ScreenRect.z <= 0) continue;
        PaintBox(draw, button->ScreenRect, IM_COL32(255, 255, 255, 90),
                 IM_COL32(255, 255, 255, 200));
        Text label;
        label.text = button->gameObject().name;
        label.fontSize = 16;
        label.color = {1, 1, 1, 1};
        PaintText(draw, label, button->ScreenRect);
    }
}

void UiPainter::PaintObject(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    ImDrawList& draw = *ImGui::GetForegroundDrawList();
    glm::vec4 rect = UiRect::RectOf(object);
    if (auto* panel = object.GetComponent<Panel>(); panel && panel->color.a > 0)
        draw.AddRectFilled(mapping.TopLeft(rect), mapping.BottomRight(rect),
                           ToImColor(panel->color));
    if (auto* image = object.GetComponent<Image>();
        image && image->isActiveAndEnabled() && image->fillAmount > 0) {
        glm::vec4 filled = rect;
        filled.z *= image->fillAmount;
        draw.AddRectFilled(mapping.TopLeft(filled), mapping.BottomRight(filled),
                           ToImColor(image->color));
    }
    if (auto* button = object.GetComponent<Button>(); button && !object.GetComponent<Image>()) {
        ImU32 fill =
            button->IsInteractable() ? IM_COL32(245, 245, 250, 235) : IM_COL32(180, 180, 180, 200);
        PaintBox(draw, rect, fill, IM_COL32(60, 60, 90, 255));
    }
    if (auto* toggle = object.GetComponent<Toggle>()) {
        glm::vec4 box{rect.x, rect.y + rect.w / 2 - 12, 24, 24};
        PaintBox(draw, box, IM_COL32(255, 255, 255, 240), IM_COL32(60, 60, 90, 255));
        if (toggle->isOn)
            draw.AddRectFilled(mapping.TopLeft(box + glm::vec4(5, 5, -10, -10)),
                               mapping.BottomRight(box + glm::vec4(5, 5, -10, -10)),
                               IM_COL32(40, 160, 60, 255));
    }
    if (auto* slider = object.GetComponent<Slider>()) {
        float span = slider->maxValue - slider->minValue;
        float share = span > 0 ? (slider->value - slider->minValue) / span : 0;
        PaintBox(draw, rect, IM_COL32(90, 90, 110, 220), IM_COL32(40, 40, 60, 255));
        draw.AddRectFilled(mapping.TopLeft(rect),
                           mapping.BottomRight({rect.x, rect.y, rect.z * share, rect.w}),
                           IM_COL32(80, 170, 250, 255), 6);
    }
    if (auto* field = object.GetComponent<InputField>()) {
        PaintBox(draw, rect, IM_COL32(255, 255, 255, 240), IM_COL32(60, 60, 90, 255));
        Text shown;
        shown.text = field->text;
        shown.fontSize = 18;
        shown.alignment = TextAlignment::Left;
        PaintText(draw, shown, rect + glm::vec4(8, 0, -16, 0));
    }
    if (auto* label = object.GetComponent<Text>(); label && label->isActiveAndEnabled())
        PaintText(draw, *label, rect);
    for (Transform* child : object.transform().children()) PaintObject(child->gameObject());
}

}  // namespace engine
