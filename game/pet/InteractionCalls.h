#pragma once

#include <optional>
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

/// How the pet reads the settings of an action object's interactions without knowing their
/// classes: through the fields they are described with.
struct InteractionCalls {
    /// A number field of the object's first component of a type, or nullopt.
    static std::optional<float> NumberField(const engine::GameObject& object,
                                            std::string_view typeName, std::string_view fieldName);
};

}  // namespace game
