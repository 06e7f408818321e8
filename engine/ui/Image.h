#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/core/MissingNames.h"

#include <string>

namespace engine {

/// A sprite (or a plain colour) in a rectangle, with a fill amount for progress bars.
class Image : public Component {
public:
    static constexpr std::string_view TypeName = "Image";
    /// Resource path of the sprite picture (empty: a plain colour).
    std::string sprite;
    /// Tint colour.
    Color color;
    /// Share of the image shown, from 0 to 1, filled from the left.
    float fillAmount = 1;

    /// Checks the sprite.
    void Awake() override;
    /// Shows another sprite; a missing one is reported and the current one kept.
    void SetSprite(std::string path);
    /// Sets the fill amount, clamped to [0, 1].
    void SetFillAmount(float amount);
    /// Declares the fields and operations.
    static void Describe(TypeBuilder& builder);

private:
    bool SpriteExists(const std::string& path);

    MissingNames missing_;
};

}  // namespace engine
