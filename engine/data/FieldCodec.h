#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/ReadContext.h"
#include "engine/math/Color.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json_fwd.hpp>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Component;

/// How a field type is read from and written to scene data. Specialise it for new field types
/// with `static void Read(const nlohmann::json&, V&, ReadContext&)` and
/// `static void Write(const V&, nlohmann::json& out, WriteContext&)`. Writing into a caller's
/// value keeps the JSON library out of the headers that declare fields: only the .cpp files that
/// define codecs need it whole.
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
void WritePath(const GameObject* object, nlohmann::json& out, WriteContext& context);
/// Finds the first component of an object that passes a test.
Component* FindComponent(GameObject& object, bool (*matches)(Component&));
/// Defers a component reference: the first component at the path that passes the test goes to
/// assign; an object without one is an error naming the expected type.
void DeferComponentReference(const nlohmann::json& value, std::string_view typeName,
                             bool (*matches)(Component&),
                             std::function<void(Component*)> assign, ReadContext& context);

/// The index of an enumeration value given by name or by index; nullopt (with an error) else.
std::optional<size_t> ReadEnumIndex(const nlohmann::json& value, const std::string_view* names,
                                    size_t count, ReadContext& context);
/// Writes an enumeration value by name (by index when it has none).
void WriteEnumIndex(size_t index, const std::string_view* names, size_t count,
                    nlohmann::json& out);

/// The length of a JSON array; nullopt (with an error) when the value is not one.
std::optional<size_t> ArraySize(const nlohmann::json& value, ReadContext& context);
/// An element of a JSON array.
const nlohmann::json& ArrayElement(const nlohmann::json& array, size_t index);
/// Makes a value an empty JSON array.
void MakeArray(nlohmann::json& out);
/// Appends a null element to a JSON array and returns it for filling.
nlohmann::json& AppendElement(nlohmann::json& array);
/// Calls visit for each key and value of a JSON object; false (with an error) when it is not one.
bool ForEachMember(const nlohmann::json& value, ReadContext& context,
                   const std::function<void(const std::string&, const nlohmann::json&)>& visit);
/// Makes a value an empty JSON object.
void MakeObject(nlohmann::json& out);
/// The value of a key in a JSON object, added as null when missing, for filling.
nlohmann::json& MemberSlot(nlohmann::json& object, std::string_view key);

}  // namespace detail

template <>
struct FieldCodec<bool> {
    static void Read(const nlohmann::json& value, bool& out, ReadContext& context);
    static void Write(bool value, nlohmann::json& out, WriteContext& context);
};

template <>
struct FieldCodec<int> {
    static void Read(const nlohmann::json& value, int& out, ReadContext& context);
    static void Write(int value, nlohmann::json& out, WriteContext& context);
};

template <>
struct FieldCodec<float> {
    static void Read(const nlohmann::json& value, float& out, ReadContext& context);
    static void Write(float value, nlohmann::json& out, WriteContext& context);
};

template <>
struct FieldCodec<std::string> {
    static void Read(const nlohmann::json& value, std::string& out, ReadContext& context);
    static void Write(const std::string& value, nlohmann::json& out, WriteContext& context);
};

/// glm vectors (2 to 4 floats) as arrays of numbers.
template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    using Vec = glm::vec<N, float, glm::defaultp>;
    static void Read(const nlohmann::json& value, Vec& out, ReadContext& context);
    static void Write(const Vec& value, nlohmann::json& out, WriteContext& context);
};

/// Rotations as Euler degrees [x, y, z] (also read as a quaternion [x, y, z, w]).
template <>
struct FieldCodec<glm::quat> {
    static void Read(const nlohmann::json& value, glm::quat& out, ReadContext& context);
    static void Write(const glm::quat& value, nlohmann::json& out, WriteContext& context);
};

/// Colours as [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
    static void Read(const nlohmann::json& value, Color& out, ReadContext& context);
    static void Write(const Color& value, nlohmann::json& out, WriteContext& context);
};

/// Enumerations by value name (an index is accepted too).
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const nlohmann::json& value, E& out, ReadContext& context) {
        const auto& names = EnumNames<E>::names;
        if (std::optional<size_t> index =
                detail::ReadEnumIndex(value, names.data(), names.size(), context))
            out = static_cast<E>(*index);
    }
    static void Write(E value, nlohmann::json& out, WriteContext&) {
        const auto& names = EnumNames<E>::names;
        detail::WriteEnumIndex(static_cast<size_t>(value), names.data(), names.size(), out);
    }
};

/// Lists as arrays.
template <class V>
struct FieldCodec<std::vector<V>> {
    static void Read(const nlohmann::json& value, std::vector<V>& out, ReadContext& context) {
        std::optional<size_t> size = detail::ArraySize(value, context);
        if (!size) return;
        out.clear();
        out.resize(*size);  // sized first, so deferred references keep stable addresses
        for (size_t i = 0; i < *size; ++i) {
            std::string saved = context.PushIndex(i);
            FieldCodec<V>::Read(detail::ArrayElement(value, i), out[i], context);
            context.PopIndex(std::move(saved));
        }
    }
    static void Write(const std::vector<V>& value, nlohmann::json& out, WriteContext& context) {
        detail::MakeArray(out);
        for (const V& element : value)
            FieldCodec<V>::Write(element, detail::AppendElement(out), context);
    }
};

/// Object references as paths from the scene's (or prefab's) roots; null for none.
template <>
struct FieldCodec<Handle<GameObject>> {
    static void Read(const nlohmann::json& value, Handle<GameObject>& out, ReadContext& context);
    static void Write(const Handle<GameObject>& value, nlohmann::json& out,
                      WriteContext& context);
};

/// Transform references as the path of their object.
template <>
struct FieldCodec<Handle<Transform>> {
    static void Read(const nlohmann::json& value, Handle<Transform>& out, ReadContext& context);
    static void Write(const Handle<Transform>& value, nlohmann::json& out,
                      WriteContext& context);
};

/// Component references as the path of their object; the first component of the type there.
template <class C>
struct FieldCodec<Handle<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static void Read(const nlohmann::json& value, Handle<C>& out, ReadContext& context) {
        out.Reset();
        Handle<C>* slot = &out;
        detail::DeferComponentReference(
            value, C::TypeName, [](Component& c) { return dynamic_cast<C*>(&c) != nullptr; },
            [slot](Component* found) { *slot = static_cast<C*>(found); }, context);
    }
    static void Write(const Handle<C>& value, nlohmann::json& out, WriteContext& context) {
        C* component = value.Get();
        detail::WritePath(component ? &component->gameObject() : nullptr, out, context);
    }
};

}  // namespace engine
