/*
 * Works out which interface object a touch would hit by walking the canvases in drawing order and
 * keeping the last match. TopAt answers for one point. ReachablePoint calls it for a series of
 * points across a widget, until one lands on the widget or something below it in the hierarchy.
 */
#include "engine/scripting/ScreenPicker.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"

#include <algorithm>

namespace engine {
namespace {

// Sample points across a rectangle, as shares of its size: the centre, then a grid.
constexpr int kGrid = 5;

// The part of an object that catches a touch, or nullopt when it lets touches through.
std::optional<glm::vec4> CatchingRect(const GameObject& object) {
    glm::vec4 rect = UiRect::RectOf(object);
    // A partly filled image catches touches only over its filled share: at 0.25, a width of 200
    // shrinks to 50. It is tested first, so this narrower area also applies when the object has a
    // panel or an input widget.
    if (const auto* image = object.GetComponent<Image>();
        image && image->isActiveAndEnabled() && image->fillAmount > 0) {
        rect.z *= image->fillAmount;
        return rect;
    }
    if (const auto* panel = object.GetComponent<Panel>(); panel && panel->color.a > 0) return rect;
    if (const auto* widget = object.GetComponent<Selectable>();
        widget && widget->isActiveAndEnabled())
        return rect;
    return std::nullopt;
}

// An inactive object hides its whole subtree. Otherwise the children are visited even when the
// point misses the parent, since they may reach outside its rectangle.
void Pick(GameObject& object, glm::vec2 point, GameObject*& top) {
    if (!object.activeInHierarchy() || object.IsBeingDestroyed()) return;
    // Later hits overwrite earlier ones, which leaves the object drawn last.
    if (auto rect = CatchingRect(object); rect && RectContains(*rect, point)) top = &object;
    for (Transform* child : object.transform().children()) Pick(child->gameObject(), point, top);
}

}  // namespace

GameObject* ScreenPicker::TopAt(Scene& scene, glm::vec2 point) {
    std::vector<Canvas*> canvases = scene.FindObjectsOfType<Canvas>();
    // A stable sort keeps canvases of equal SortOrder in the order they were found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortOrder < b->SortOrder; });
    GameObject* top = nullptr;
    for (Canvas* canvas : canvases) Pick(canvas->gameObject(), point, top);
    return top;
}

std::optional<glm::vec2> ScreenPicker::ReachablePoint(Scene& scene, const GameObject& widget) {
    const glm::vec4 rect = UiRect::RectOf(widget);
    const glm::vec4 screen(0, 0, scene.context().input.screenSize());
    // The grid adds 25 points at shares 0.1, 0.3, 0.5, 0.7 and 0.9 of each side, tried row by row
    // after the centre.
    std::vector<glm::vec2> shares{{0.5f, 0.5f}};
    for (int row = 0; row < kGrid; ++row)
        for (int column = 0; column < kGrid; ++column)
            shares.emplace_back((column + 0.5f) / kGrid, (row + 0.5f) / kGrid);
    for (glm::vec2 share : shares) {
        const glm::vec2 point(rect.x + share.x * rect.z, rect.y + share.y * rect.w);
        if (!RectContains(screen, point)) continue;
        const GameObject* top = TopAt(scene, point);
        // A hit on a child counts as well, so a button is not taken as covered by its own picture.
        if (top && top->transform().IsChildOf(widget.transform())) return point;
    }
    return std::nullopt;
}

}  // namespace engine
