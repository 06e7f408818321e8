#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace engine {

/// A coloured area with rounded corners that groups widgets; buttons open and close it by
/// name (its object's activation).
class Panel : public Component {
public:
    static constexpr std::string_view TypeName = "Panel";
    /// Background colour (transparent by default).
    Color color{0, 0, 0, 0};
    /// Corner radius in scene-data pixels.
    float cornerRadius = 16;
    /// Outline colour (transparent: none).
    Color outlineColor{0, 0, 0, 0};

    /// Shows the panel.
    void Open() { gameObject().SetActive(true); }
    /// Hides the panel.
    void Close() { gameObject().SetActive(false); }
    /// Shows a hidden panel and hides a shown one.
    void Toggle() { gameObject().SetActive(!gameObject().activeSelf()); }
    /// Declares the fields and operations.
    static void Describe(TypeBuilder& builder);
};

}  // namespace engine
