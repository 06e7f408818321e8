#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace game {

/// A reference to one component of any class, for interactions that switch or remove a script.
/// In scene data it is the object's path (its first component) or {"object": path, "type":
/// component type name} (the first component of that type there).
struct ComponentReference {
    /// The referenced component.
    engine::Handle<engine::Component> component;

    /// The component, or nullptr when it is gone.
    engine::Component* Get() const { return component.Get(); }
};

}  // namespace game

namespace engine {

/// Reads and writes a component reference.
template <>
struct FieldCodec<game::ComponentReference> {
    /// Resolves the reference once every object exists; an unknown path or type is an error.
    static void Read(const nlohmann::json& value, game::ComponentReference& out,
                     ReadContext& context);
    /// Writes the object's path and the component's type.
    static void Write(const game::ComponentReference& value, nlohmann::json& out,
                      WriteContext& context);
};

}  // namespace engine
