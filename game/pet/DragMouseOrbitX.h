#pragma once

#include "game/pet/DragMouseOrbit.h"

#include <glm/glm.hpp>

namespace game {

/// The orbit camera for mouse and touch alike: touches turn it the other way round, the wheel
/// zooms faster, and dragging the pointer across the camera's own collider turns it too.
class DragMouseOrbitX : public DragMouseOrbit {
public:
    static constexpr std::string_view TypeName = "DragMouseOrbitX";
    /// Distance the wheel zooms per unit.
    float zoomSpeed = 50;
    /// The pointer position last seen.
    glm::vec2 m_lastMousePosition{0};

    /// Also remembers the pointer position.
    void Start() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        DragMouseOrbit::Describe(b);
        b.Field("zoomSpeed", &DragMouseOrbitX::zoomSpeed)
            .Field("m_lastMousePosition", &DragMouseOrbitX::m_lastMousePosition);
    }

protected:
    void ReadDrag() override;
    void Turn() override;
    float ZoomRate() const override { return zoomSpeed; }

private:
    bool PointerOnOwnCollider(glm::vec2 pointer) const;

    bool mouseWasHeld_ = false;
};

}  // namespace game
