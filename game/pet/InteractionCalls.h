#pragma once

#include <optional>
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

/// How the pet reaches an action object's interactions without knowing their classes: by the
/// operation every interaction declares and by the fields they are described with.
struct InteractionCalls {
    /// Operation name that starts an interaction.
    static constexpr std::string_view kHandleInteraction = "HandleInteraction";

    /// Starts the object's first component (in component order) that declares the start
    /// operation; false when it has none.
    static bool StartFirst(engine::GameObject& object);
    /// A number field of the object's first component of a type, or nullopt.
    static std::optional<float> NumberField(const engine::GameObject& object,
                                            std::string_view typeName, std::string_view fieldName);
};

}  // namespace game
