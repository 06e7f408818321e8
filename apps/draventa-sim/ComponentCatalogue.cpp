/*
 * Walks the component registry and writes each type as one compact JSON line, pairing its declared
 * fields with their default values.
 */
#include "ComponentCatalogue.h"

#include "engine/data/ComponentRegistry.h"

#include <nlohmann/json.hpp>

#include <ostream>

void PrintComponentTypes(const engine::ComponentRegistry& registry, std::ostream& out) {
    for (const engine::ComponentType* type : registry.All()) {
        const nlohmann::json& defaults = type->Defaults();
        nlohmann::json fields = nlohmann::json::array();
        for (const engine::FieldInfo& field : type->fields) {
            // A field without a default becomes null, and if it declares no type either, its type
            // prints as "null". The defaults must be a JSON object, because value() throws on
            // anything else.
            const nlohmann::json value = defaults.value(field.name, nlohmann::json());
            fields.push_back({{"name", field.name},
                              {"type", field.type.empty() ? value.type_name() : field.type},
                              {"default", value},
                              {"required", field.required}});
        }
        out << nlohmann::json({{"type", type->name}, {"fields", std::move(fields)}}).dump() << "\n";
    }
}
