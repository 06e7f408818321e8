#pragma once

#include "engine/core/Variant.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class ReadContext;
class WriteContext;

/// Frame callbacks that a component type overrides; only those types are dispatched each frame.
enum FrameCallback : uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4 };

/// Contact and trigger callbacks that a component type overrides; only those are delivered.
enum ContactCallback : uint8_t {
    kCollisionEnter = 1,
    kCollisionStay = 2,
    kCollisionExit = 4,
    kTriggerEnter = 8,
    kTriggerStay = 16,
    kTriggerExit = 32,
};

/// A named operation of a component type, callable by Invoke and SendMessage.
using Operation = std::function<void(Component&, const Variant&)>;

/// One declared field of a component type: how it is read from and written to scene data.
struct FieldInfo {
    /// The field's name in scene data.
    std::string name;
    /// The value's type as scene writers see it ("float", "vec3", "object", ...; empty when the
    /// default shows the shape).
    std::string type;
    /// Whether scene data must give it (a reference that may not stay unset).
    bool required = false;
    /// Reads the field from its JSON value into a component, reporting problems to the context.
    std::function<void(Component&, const nlohmann::json&, ReadContext&)> read;
    /// Writes the field of a component as JSON.
    std::function<nlohmann::json(const Component&, WriteContext&)> write;
};

/// Everything the engine knows about one component class: name, factory, fields, operations.
class ComponentType {
public:
    /// The type name used in scene data.
    std::string name;
    /// Makes a default instance; empty for abstract types.
    std::function<std::unique_ptr<Component>()> create;
    /// Declared fields in declaration order.
    std::vector<FieldInfo> fields;
    /// Named operations.
    std::map<std::string, Operation, std::less<>> operations;
    /// The frame callbacks the type overrides.
    uint8_t callbacks = 0;
    /// The contact and trigger callbacks the type overrides.
    uint8_t contactCallbacks = 0;

    /// The field with a name, or nullptr.
    const FieldInfo* FindField(std::string_view fieldName) const;
    /// The operation with a name, or nullptr.
    const Operation* FindOperation(std::string_view operationName) const;
    /// Field values of a default instance, written once, to leave defaults out of saved data.
    const nlohmann::json& Defaults() const;

    /// The description of a component class, built once from its static Describe.
    template <class T>
    static const ComponentType& Of();

private:
    mutable std::shared_ptr<nlohmann::json> defaults_;
};

}  // namespace engine
