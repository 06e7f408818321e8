/*
 * Reads a component's number by type and field name, going through the engine's type description
 * and a JSON value instead of the concrete class.
 */
#include "game/pet/InteractionCalls.h"

#include "engine/core/GameObject.h"
#include "engine/data/ReadContext.h"

#include <nlohmann/json.hpp>

namespace game {

std::optional<float> InteractionCalls::NumberField(const engine::GameObject& object,
                                                   std::string_view typeName,
                                                   std::string_view fieldName) {
    for (const auto& component : object.components()) {
        if (component->type().name != typeName) continue;
        const engine::FieldInfo* field = component->type().FindField(fieldName);
        // The first component with a matching name decides; a later one of the same type is not
        // tried.
        if (!field) return std::nullopt;
        engine::WriteContext context({&object});
        const nlohmann::json value = field->write(*component, context);
        // Integers pass and become floats; booleans and numeric strings give nullopt.
        if (!value.is_number()) return std::nullopt;
        return value.get<float>();
    }
    return std::nullopt;
}

}  // namespace game
