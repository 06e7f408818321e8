#pragma once

#include "engine/core/GameObject.h"

namespace engine {

/// Base of the widgets a pointer can use: they react only while interactable and active.
class Selectable : public Component {
public:
    static constexpr std::string_view TypeName = "Selectable";
    /// Whether the widget accepts input.
    bool interactable = true;

    /// Whether the widget accepts input now (interactable, enabled and on an active object).
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    /// Uses the widget as a tap or click does (ignored when not interactable).
    void OnPointerClick();
    /// Whether a finger that went down on the widget is still held.
    bool isPressed() const { return held_; }
    /// Uses the widget on a tap that ends inside its rectangle.
    void Update() override;

    /// Declares the fields and the click operation.
    static void Describe(TypeBuilder& builder);

protected:
    /// What a click does.
    virtual void Click() = 0;

private:
    int finger_ = 0;
    bool held_ = false;
};

}  // namespace engine
