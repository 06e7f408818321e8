#pragma once

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"
#include "engine/math/Color.h"

#include <array>
#include <string>

namespace engine {

/// Where a label's text sits in its rectangle.
enum class TextAlignment { Left, Center, Right };

template <>
struct EnumNames<TextAlignment> {
    static constexpr std::array<std::string_view, 3> names = {"Left", "Center", "Right"};
};

/// A text label.
class Text : public Component {
public:
    static constexpr std::string_view TypeName = "Text";
    /// The text shown.
    std::string text;
    /// Text colour.
    Color color{0, 0, 0, 1};
    /// Font size in pixels.
    int fontSize = 14;
    /// Horizontal alignment.
    TextAlignment alignment = TextAlignment::Center;

    /// Replaces the text (also a named operation).
    void SetText(std::string value) { text = std::move(value); }
    /// Declares the fields and operations.
    static void Describe(TypeBuilder& builder);
};

}  // namespace engine
