#include "game/multiplayer/OverheadLabel.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

#include <algorithm>

namespace game {

void OverheadLabel::Describe(engine::TypeBuilder& b) {
    b.Field("LabelPrefab", &OverheadLabel::LabelPrefab)
        .Field("WorldHeight", &OverheadLabel::WorldHeight)
        .Field("MinFontSize", &OverheadLabel::MinFontSize);
}

void OverheadLabel::Start() {
    auto* canvas = scene().FindObjectOfType<engine::Canvas>();
    if (!canvas) return;
    twin_ = engine::Handle<engine::GameObject>(scene().Instantiate(LabelPrefab, &canvas->transform()));
}

void OverheadLabel::LateUpdate() {
    engine::GameObject* twin = twin_.Get();
    if (!twin) return;
    auto* shown = twin->GetComponent<engine::Text>();
    auto* place = twin->GetComponent<engine::UiRect>();
    if (!shown || !place) return;
    const auto* source = gameObject().GetComponent<engine::Text>();
    const engine::Camera* camera = engine::Camera::Main(scene());
    const glm::vec3 anchor = gameObject().transform().position();
    const glm::vec3 screen = camera ? camera->WorldToScreenPoint(anchor) : glm::vec3(0);
    const bool visible = source && source->isActiveAndEnabled() && !source->text.empty() &&
                         camera && screen.z > 0;
    shown->SetEnabled(visible);
    if (!visible) return;
    shown->SetText(source->text);
    shown->color = source->color;
    const engine::Transform* holder = twin->transform().parent();
    const auto* canvas = holder ? holder->gameObject().GetComponent<engine::Canvas>() : nullptr;
    const glm::vec4 area = canvas ? canvas->ScreenRect() : glm::vec4(0);
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    place->Position = (glm::vec2(screen) - glm::vec2(area.x, area.y)) / scale;
    shown->fontSize = source->fontSize;
    if (WorldHeight > 0) {
        const glm::vec3 top =
            camera->WorldToScreenPoint(anchor + camera->transform().up() * WorldHeight);
        shown->fontSize = std::max(MinFontSize, static_cast<int>((top.y - screen.y) / scale));
    }
}

void OverheadLabel::OnDisable() {
    if (engine::GameObject* twin = twin_.Get())
        if (auto* shown = twin->GetComponent<engine::Text>()) shown->SetEnabled(false);
}

void OverheadLabel::OnDestroy() {
    if (engine::GameObject* twin = twin_.Get()) scene().Destroy(*twin);
}

}  // namespace game
