/*
 * Converts between scene data and a component reference in two stages. Read checks the JSON at
 * once but leaves the lookup to a deferred callback, because the target object may not exist yet.
 * Write produces the form with object and type whenever a component is present, so a reference
 * read from a bare path is written back with its type.
 */
#include "game/interactions/ComponentReference.h"

#include "engine/data/ReadContext.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

void FieldCodec<game::ComponentReference>::Read(const nlohmann::json& value,
                                                game::ComponentReference& out,
                                                ReadContext& context) {
    // Cleared first, so each early return and each failed lookup leaves an empty reference and not
    // a stale one.
    out.component.Reset();
    const bool detailed = value.is_object();
    // A bare value is itself the path; an object without "object" yields a JSON null, which is
    // passed to ReadPath like any other value.
    const nlohmann::json& pathValue = detailed ? value.value("object", nlohmann::json()) : value;
    std::string typeName;
    if (detailed && value.contains("type")) {
        if (!value["type"].is_string()) {
            context.Error("\"type\" must be a component type name");
            return;
        }
        typeName = value["type"].get<std::string>();
    }
    std::string path;
    if (!detail::ReadPath(pathValue, path, context)) {
        if (detailed) context.Error("a component reference needs \"object\", an object path");
        return;
    }
    game::ComponentReference* slot = &out;
    // The callback keeps the address of out, so the reference must not move or be destroyed before
    // it runs; path and typeName are copied because they end with this call. An empty returned
    // string means success, any other is the error text.
    context.DeferReference(path, [slot, path, typeName](GameObject& object) -> std::string {
        // Components are tried in the object's order: with type "AIFollow" the first AIFollow is
        // taken, with no type simply the first component.
        for (const auto& component : object.components())
            if (typeName.empty() || component->type().name == typeName) {
                slot->component = component.get();
                return {};
            }
        return typeName.empty() ? fmt::format("object at '{}' has no components", path)
                                : fmt::format("object at '{}' has no {}", path, typeName);
    });
}

void FieldCodec<game::ComponentReference>::Write(const game::ComponentReference& value,
                                                 nlohmann::json& out, WriteContext& context) {
    Component* component = value.Get();
    nlohmann::json path;
    detail::WritePath(component ? &component->gameObject() : nullptr, path, context);
    out = component ? nlohmann::json{{"object", path}, {"type", component->type().name}} : path;
}

}  // namespace engine
