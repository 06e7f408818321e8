#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace engine {

/// A plain coloured area that groups widgets; shown and hidden by activating its object.
class Panel : public Component {
public:
    static constexpr std::string_view TypeName = "Panel";
    /// Background colour (transparent by default).
    Color color{0, 0, 0, 0};

    /// Declares the fields.
    static void Describe(TypeBuilder& builder);
};

}  // namespace engine
