#include "game/multiplayer/OverheadLabel.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

#include <algorithm>

namespace game {
namespace {

// Height of a twin's line (and its backing) in font sizes.
constexpr float kLineHeight = 1.5f;

}  // namespace

void OverheadLabel::Describe(engine::TypeBuilder& b) {
    b.Field("LabelPrefab", &OverheadLabel::LabelPrefab)
        .Field("CanvasName", &OverheadLabel::CanvasName)
        .Field("WorldHeight", &OverheadLabel::WorldHeight)
        .Field("MinFontSize", &OverheadLabel::MinFontSize)
        .Field("MaxFontSize", &OverheadLabel::MaxFontSize)
        .Field("Above", &OverheadLabel::Above)
        .Field("Gap", &OverheadLabel::Gap);
}

void OverheadLabel::Start() {
    // The scene's own interface, not an overlay that may come and go (an advert's canvas).
    engine::GameObject* holder = scene().Find(CanvasName);
    auto* canvas = holder ? holder->GetComponent<engine::Canvas>() : nullptr;
    if (!canvas) return;
    twin_ = engine::Handle<engine::GameObject>(scene().Instantiate(LabelPrefab, &canvas->transform()));
    // First on the canvas, so the buttons and the score panel are painted over the labels.
    if (engine::GameObject* twin = twin_.Get()) twin->transform().SetSiblingIndex(0);
}

OverheadLabel::Placement OverheadLabel::Place() const {
    Placement placement;
    const engine::GameObject* twin = twin_.Get();
    const auto* source = gameObject().GetComponent<engine::Text>();
    const engine::Camera* camera = engine::Camera::Main(scene());
    if (!twin || !source || !camera || !source->isActiveAndEnabled() || source->text.empty())
        return placement;
    const glm::vec3 anchor = gameObject().transform().position();
    const glm::vec3 screen = camera->WorldToScreenPoint(anchor);
    if (screen.z <= 0) return placement;
    const engine::Transform* holder = twin->transform().parent();
    const auto* canvas = holder ? holder->gameObject().GetComponent<engine::Canvas>() : nullptr;
    const glm::vec4 area = canvas ? canvas->ScreenRect() : glm::vec4(0);
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    placement.visible = true;
    placement.position = (glm::vec2(screen) - glm::vec2(area.x, area.y)) / scale;
    placement.fontSize = source->fontSize;
    if (WorldHeight > 0) {
        const glm::vec3 top = camera->WorldToScreenPoint(anchor + camera->transform().up() * WorldHeight);
        placement.fontSize =
            std::clamp(static_cast<int>((top.y - screen.y) / scale), MinFontSize, std::max(MinFontSize, MaxFontSize));
    }
    // Far away the letters stop shrinking before the distances between the anchors do, so a
    // label stacked on another keeps its own line above it.
    const OverheadLabel* below = Above.Get();
    if (below && below != this)
        if (const Placement under = below->Place(); under.visible)
            placement.position.y = std::max(
                placement.position.y,
                under.position.y + (under.fontSize + placement.fontSize) * kLineHeight / 2 + Gap);
    return placement;
}

void OverheadLabel::LateUpdate() {
    engine::GameObject* twin = twin_.Get();
    auto* shown = twin ? twin->GetComponent<engine::Text>() : nullptr;
    auto* rect = twin ? twin->GetComponent<engine::UiRect>() : nullptr;
    if (!shown || !rect) return;
    const Placement placement = Place();
    shown->SetEnabled(placement.visible);
    if (auto* backing = twin->GetComponent<engine::Image>()) backing->SetEnabled(placement.visible);
    if (!placement.visible) return;
    const auto& source = *gameObject().GetComponent<engine::Text>();
    shown->SetText(source.text);
    shown->color = source.color;
    shown->fontSize = placement.fontSize;
    rect->Position = placement.position;
    // The backing (when the twin has one) hugs the text, so it reads on any wall or floor.
    const float letters = static_cast<float>(source.text.size());
    rect->Size = glm::vec2((letters * 0.55f + 1.0f) * placement.fontSize, placement.fontSize * kLineHeight);
}

void OverheadLabel::OnDisable() {
    engine::GameObject* twin = twin_.Get();
    if (!twin) return;
    if (auto* shown = twin->GetComponent<engine::Text>()) shown->SetEnabled(false);
    if (auto* backing = twin->GetComponent<engine::Image>()) backing->SetEnabled(false);
}

void OverheadLabel::OnDestroy() {
    if (engine::GameObject* twin = twin_.Get()) scene().Destroy(*twin);
}

}  // namespace game
