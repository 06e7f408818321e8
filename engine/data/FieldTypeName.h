#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Transform;

namespace detail {

template <class V>
struct IsVector : std::false_type {};
template <class V>
struct IsVector<std::vector<V>> : std::true_type {};

template <class V>
struct IsHandle : std::false_type {};
template <class V>
struct IsHandle<Handle<V>> : std::true_type {
    using Target = V;
};

template <class V>
struct IsGlmVector : std::false_type {};
template <glm::length_t N>
struct IsGlmVector<glm::vec<N, float, glm::defaultp>> : std::true_type {
    static constexpr int kLength = N;
};

}  // namespace detail

/// The name of a field's type as people who write scene data see it ("int", "float", "vec3",
/// "list of string", "enum", "object", a component type name, ...); empty for types without a
/// plain name (records, maps, variants), whose defaults show their shape.
template <class V>
std::string FieldTypeName() {
    if constexpr (std::is_same_v<V, bool>) {
        return "bool";
    } else if constexpr (std::is_same_v<V, int>) {
        return "int";
    } else if constexpr (std::is_same_v<V, float>) {
        return "float";
    } else if constexpr (std::is_same_v<V, std::string>) {
        return "string";
    } else if constexpr (std::is_same_v<V, glm::quat>) {
        return "rotation";
    } else if constexpr (std::is_same_v<V, Color>) {
        return "colour";
    } else if constexpr (std::is_enum_v<V>) {
        return "enum";
    } else if constexpr (detail::IsGlmVector<V>::value) {
        return "vec" + std::to_string(detail::IsGlmVector<V>::kLength);
    } else if constexpr (detail::IsVector<V>::value) {
        const std::string item = FieldTypeName<typename V::value_type>();
        return item.empty() ? "list" : "list of " + item;
    } else if constexpr (detail::IsHandle<V>::value) {
        using Target = typename detail::IsHandle<V>::Target;
        if constexpr (std::is_same_v<Target, GameObject>)
            return "object";
        else if constexpr (std::is_same_v<Target, Transform>)
            return "transform";
        else
            return std::string(Target::TypeName);
    } else {
        return "";
    }
}

}  // namespace engine
