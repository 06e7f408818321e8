/*
 * Looks up a component type's declared fields and operations by name, and supplies the default
 * field values as JSON. The lookups return pointers into the type's own containers, so the type
 * must outlive their use.
 */
#include "engine/core/ComponentType.h"

#include "engine/core/Component.h"
#include "engine/data/ReadContext.h"

#include <nlohmann/json.hpp>

namespace engine {

const FieldInfo* ComponentType::FindField(std::string_view fieldName) const {
    // A linear search in declaration order; with duplicate names the first wins.
    for (const FieldInfo& field : fields)
        if (field.name == fieldName) return &field;
    return nullptr;
}

const Operation* ComponentType::FindOperation(std::string_view operationName) const {
    // The map's std::less<> comparator allows searching by string_view without building a string.
    auto it = operations.find(operationName);
    return it == operations.end() ? nullptr : &it->second;
}

const nlohmann::json& ComponentType::Defaults() const {
    // Built on the first call and then kept, so fields must be complete by then; ones added later
    // would be missing.
    if (!defaults_) {
        defaults_ = std::make_shared<nlohmann::json>(nlohmann::json::object());
        // Abstract types have no factory and keep the empty object.
        if (create) {
            std::unique_ptr<Component> instance = create();
            WriteContext context({});
            for (const FieldInfo& field : fields)
                (*defaults_)[field.name] = field.write(*instance, context);
        }
    }
    return *defaults_;
}

}  // namespace engine
