#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/JsonNumber.h"
#include "engine/data/ReadContext.h"
#include "engine/math/Color.h"

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Component;

/// How a field type is read from and written to scene data. Specialise it for new field types.
template <class V, class Enable = void>
struct FieldCodec;

/// Names of an enumeration's values, in order from 0; specialise with a `names` array.
template <class E>
struct EnumNames;

namespace detail {

/// The JSON kind of a value, for messages.
std::string KindOf(const nlohmann::json& value);
/// A float as the shortest decimal that reads back as the same float.
nlohmann::json CleanFloat(float value);
/// Reads n numbers from a JSON array; false (with an error) when it is not one.
bool ReadNumbers(const nlohmann::json& value, float* out, size_t n, ReadContext& context);
/// Reads a reference path and defers its resolution; false when the value is null.
bool ReadPath(const nlohmann::json& value, std::string& path, ReadContext& context);
/// Writes the path of a referenced object, or null.
nlohmann::json WritePath(const GameObject* object, WriteContext& context);
/// Finds the first component of an object that passes a test.
Component* FindComponent(GameObject& object, bool (*matches)(Component&));

}  // namespace detail

template <>
struct FieldCodec<bool> {
    static void Read(const nlohmann::json& value, bool& out, ReadContext& context) {
        if (value.is_boolean())
            out = value.get<bool>();
        else
            context.Error("expected a boolean, got " + detail::KindOf(value));
    }
    static nlohmann::json Write(bool value, WriteContext&) { return value; }
};

template <>
struct FieldCodec<int> {
    static void Read(const nlohmann::json& value, int& out, ReadContext& context) {
        if (std::optional<int> number = JsonNumber::Int32(value))
            out = *number;
        else if (value.is_number_integer())
            context.Error("integer out of the 32-bit range");
        else
            context.Error("expected a 32-bit integer, got " + detail::KindOf(value));
    }
    static nlohmann::json Write(int value, WriteContext&) { return value; }
};

template <>
struct FieldCodec<float> {
    static void Read(const nlohmann::json& value, float& out, ReadContext& context) {
        if (std::optional<float> number = JsonNumber::Float(value))
            out = *number;
        else if (value.is_number())
            context.Error("number out of the float range");
        else
            context.Error("expected a number, got " + detail::KindOf(value));
    }
    static nlohmann::json Write(float value, WriteContext&) { return detail::CleanFloat(value); }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const nlohmann::json& value, std::string& out, ReadContext& context) {
        if (value.is_string())
            out = value.get<std::string>();
        else
            context.Error("expected a string, got " + detail::KindOf(value));
    }
    static nlohmann::json Write(const std::string& value, WriteContext&) { return value; }
};

/// glm vectors as arrays of numbers.
template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    using Vec = glm::vec<N, float, glm::defaultp>;
    static void Read(const nlohmann::json& value, Vec& out, ReadContext& context) {
        float numbers[N];
        if (detail::ReadNumbers(value, numbers, N, context))
            for (glm::length_t i = 0; i < N; ++i) out[i] = numbers[i];
    }
    static nlohmann::json Write(const Vec& value, WriteContext&) {
        nlohmann::json array = nlohmann::json::array();
        for (glm::length_t i = 0; i < N; ++i) array.push_back(detail::CleanFloat(value[i]));
        return array;
    }
};

/// Rotations as Euler degrees [x, y, z] (also read as a quaternion [x, y, z, w]).
template <>
struct FieldCodec<glm::quat> {
    static void Read(const nlohmann::json& value, glm::quat& out, ReadContext& context);
    static nlohmann::json Write(const glm::quat& value, WriteContext& context);
};

/// Colours as [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
    static void Read(const nlohmann::json& value, Color& out, ReadContext& context);
    static nlohmann::json Write(const Color& value, WriteContext& context);
};

/// Enumerations by value name (an index is accepted too).
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const nlohmann::json& value, E& out, ReadContext& context) {
        const auto& names = EnumNames<E>::names;
        if (value.is_string()) {
            for (size_t i = 0; i < names.size(); ++i) {
                if (names[i] == value.get<std::string>()) {
                    out = static_cast<E>(i);
                    return;
                }
            }
            context.Error(fmt::format("unknown value '{}'", value.get<std::string>()));
        } else if (value.is_number_integer() && value.get<int64_t>() >= 0 &&
                   value.get<int64_t>() < static_cast<int64_t>(names.size())) {
            out = static_cast<E>(value.get<int>());
        } else {
            context.Error("expected one of the value names, got " + detail::KindOf(value));
        }
    }
    static nlohmann::json Write(E value, WriteContext&) {
        const auto& names = EnumNames<E>::names;
        auto index = static_cast<size_t>(value);
        return index < names.size() ? nlohmann::json(std::string(names[index]))
                                    : nlohmann::json(index);
    }
};

/// Lists as arrays.
template <class V>
struct FieldCodec<std::vector<V>> {
    static void Read(const nlohmann::json& value, std::vector<V>& out, ReadContext& context) {
        if (!value.is_array()) {
            context.Error("expected an array, got " + detail::KindOf(value));
            return;
        }
        out.clear();
        out.resize(value.size());  // sized first, so deferred references keep stable addresses
        for (size_t i = 0; i < value.size(); ++i) {
            std::string saved = context.PushIndex(i);
            FieldCodec<V>::Read(value[i], out[i], context);
            context.PopIndex(std::move(saved));
        }
    }
    static nlohmann::json Write(const std::vector<V>& value, WriteContext& context) {
        nlohmann::json array = nlohmann::json::array();
        for (const V& element : value) array.push_back(FieldCodec<V>::Write(element, context));
        return array;
    }
};

/// Object references as paths from the scene's (or prefab's) roots; null for none.
template <>
struct FieldCodec<Handle<GameObject>> {
    static void Read(const nlohmann::json& value, Handle<GameObject>& out, ReadContext& context);
    static nlohmann::json Write(const Handle<GameObject>& value, WriteContext& context);
};

/// Transform references as the path of their object.
template <>
struct FieldCodec<Handle<Transform>> {
    static void Read(const nlohmann::json& value, Handle<Transform>& out, ReadContext& context);
    static nlohmann::json Write(const Handle<Transform>& value, WriteContext& context);
};

/// Component references as the path of their object; the first component of the type there.
template <class C>
struct FieldCodec<Handle<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static void Read(const nlohmann::json& value, Handle<C>& out, ReadContext& context) {
        std::string path;
        out.Reset();
        if (!detail::ReadPath(value, path, context)) return;
        Handle<C>* slot = &out;
        context.DeferReference(path, [slot, path](GameObject& object) -> std::string {
            Component* found = detail::FindComponent(
                object, [](Component& c) { return dynamic_cast<C*>(&c) != nullptr; });
            if (!found) return fmt::format("object at '{}' has no {}", path, C::TypeName);
            *slot = static_cast<C*>(found);
            return {};
        });
    }
    static nlohmann::json Write(const Handle<C>& value, WriteContext& context) {
        C* component = value.Get();
        return detail::WritePath(component ? &component->gameObject() : nullptr, context);
    }
};

}  // namespace engine
