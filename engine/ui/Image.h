#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MissingNames.h"
#include "engine/data/FieldCodec.h"
#include "engine/math/Color.h"

#include <array>
#include <string>

namespace engine {

/// How an image shows its fill amount.
enum class FillMethod { Horizontal, Radial };

template <>
struct EnumNames<FillMethod> {
    static constexpr std::array<std::string_view, 2> names = {"Horizontal", "Radial"};
};

/// A simple drawn picture an image can show in place of a sprite.
enum class ImageIcon { None, Coin, Diamond, Star, Heart, Clock, Speaker, Home, List, Tick };

template <>
struct EnumNames<ImageIcon> {
    static constexpr std::array<std::string_view, 10> names = {
        "None", "Coin", "Diamond", "Star", "Heart", "Clock", "Speaker", "Home", "List", "Tick"};
};

/// A sprite, a drawn icon or a plain colour in a rectangle, with a fill amount for progress bars
/// and timers.
class Image : public Component {
public:
    static constexpr std::string_view TypeName = "Image";
    /// Resource path of the sprite picture (empty: a plain colour).
    std::string sprite;
    /// Tint colour.
    Color color;
    /// Share of the image shown, from 0 to 1.
    float fillAmount = 1;
    /// Whether the fill grows from the left or clockwise from the top.
    FillMethod fillMethod = FillMethod::Horizontal;
    /// The drawn icon (None: a rectangle of the colour).
    ImageIcon icon = ImageIcon::None;
    /// Corner radius of the rectangle, in scene-data pixels.
    float cornerRadius = 0;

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
