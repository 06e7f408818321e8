/*
 * Converts field values to and from JSON. A reader that meets the wrong kind of value reports it
 * through the read context and returns, so loading can go on to the next field. References are
 * handled in two steps: reading takes only the path and hands the context a callback, which fills
 * the field once the object is found, so the field must stay at its address until then. Floats are
 * written through one shared helper that keeps the numbers in the data short.
 */
#include "engine/data/FieldCodec.h"

#include "engine/core/GameObject.h"
#include "engine/data/JsonNumber.h"
#include "engine/math/MathUtil.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace engine {
namespace detail {

std::string KindOf(const nlohmann::json& value) {
    if (value.is_null()) return "null";
    if (value.is_boolean()) return "a boolean";
    // Integers also count as numbers for the JSON library, so this test has to come before the
    // general one.
    if (value.is_number_integer()) return "an integer";
    if (value.is_number()) return "a number";
    if (value.is_string()) return "a string";
    if (value.is_array()) return "an array";
    return "an object";
}

nlohmann::json CleanFloat(float value) {
    // JSON has no form for infinity or NaN, so both are written as 0.
    if (!std::isfinite(value)) return 0.0;
    // Formatting as a float and parsing the text as a double avoids the digits a direct widening
    // would show: 0.1f is stored as 0.1, not 0.10000000149011612.
    std::string text = fmt::format("{}", value);
    double shortest = 0;
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    // Whole values below 1e9 in size are stored as integers, so 2.0f appears as 2 rather than 2.0.
    if (shortest == std::floor(shortest) && std::abs(shortest) < 1e9)
        return static_cast<int64_t>(shortest);
    return shortest;
}

// Fills out one element at a time, so a failure midway leaves it partly written. The codecs below
// therefore read into a local array and copy it to the field only on success.
bool ReadNumbers(const nlohmann::json& value, float* out, size_t n, ReadContext& context) {
    if (!value.is_array() || value.size() != n) {
        context.Error(fmt::format("expected an array of {} numbers, got {}", n, KindOf(value)));
        return false;
    }
    for (size_t i = 0; i < n; ++i) {
        if (!value[i].is_number()) {
            context.Error(fmt::format("expected an array of {} numbers, element {} is {}", n, i,
                                      KindOf(value[i])));
            return false;
        }
        std::optional<float> number = JsonNumber::Float(value[i]);
        if (!number) {
            context.Error(fmt::format("element {} is out of the float range", i));
            return false;
        }
        out[i] = *number;
    }
    return true;
}

// False has two meanings: null is a valid "no reference" and stays silent, while a non-string or
// an empty text is reported. The callers stop in both cases.
bool ReadPath(const nlohmann::json& value, std::string& path, ReadContext& context) {
    if (value.is_null()) return false;
    if (!value.is_string() || value.get<std::string>().empty()) {
        context.Error("expected an object path, got " + KindOf(value));
        return false;
    }
    path = value.get<std::string>();
    return true;
}

void WritePath(const GameObject* object, nlohmann::json& out, WriteContext& context) {
    // No object and an empty path both end as null, since ReadPath would reject an empty string
    // when the data is read again.
    std::string path = object ? context.PathOf(*object) : std::string();
    out = path.empty() ? nlohmann::json(nullptr) : nlohmann::json(path);
}

Component* FindComponent(GameObject& object, bool (*matches)(Component&)) {
    for (const auto& component : object.components())
        if (matches(*component)) return component.get();
    return nullptr;
}

void DeferComponentReference(const nlohmann::json& value, std::string_view typeName,
                             bool (*matches)(Component&),
                             std::function<void(Component*)> assign, ReadContext& context) {
    std::string path;
    if (!ReadPath(value, path, context)) return;
    // The path is copied into the callback for its message, but typeName is only a view, so its
    // characters must live until the reference is resolved. An empty returned text means success.
    context.DeferReference(path, [matches, assign = std::move(assign), path,
                                  typeName](GameObject& object) -> std::string {
        Component* found = FindComponent(object, matches);
        if (!found) return fmt::format("object at '{}' has no {}", path, typeName);
        assign(found);
        return {};
    });
}

// Names must match exactly. An integer is taken as an index only within the list: with three
// names, 2 is accepted, while 3 and -1 end in the last error.
std::optional<size_t> ReadEnumIndex(const nlohmann::json& value, const std::string_view* names,
                                    size_t count, ReadContext& context) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        for (size_t i = 0; i < count; ++i)
            if (names[i] == text) return i;
        context.Error(fmt::format("unknown value '{}'", text));
    } else if (value.is_number_integer() && value.get<int64_t>() >= 0 &&
               value.get<int64_t>() < static_cast<int64_t>(count)) {
        return value.get<size_t>();
    } else {
        context.Error("expected one of the value names, got " + KindOf(value));
    }
    return std::nullopt;
}

void WriteEnumIndex(size_t index, const std::string_view* names, size_t count,
                    nlohmann::json& out) {
    out = index < count ? nlohmann::json(std::string(names[index])) : nlohmann::json(index);
}

std::optional<size_t> ArraySize(const nlohmann::json& value, ReadContext& context) {
    if (value.is_array()) return value.size();
    context.Error("expected an array, got " + KindOf(value));
    return std::nullopt;
}

// The index is not checked, so it must be below the length that ArraySize returned for the same
// array.
const nlohmann::json& ArrayElement(const nlohmann::json& array, size_t index) {
    return array[index];
}

void MakeArray(nlohmann::json& out) {
    out = nlohmann::json::array();
}

// The returned reference points into the array's storage and may dangle after the next append, so
// each element has to be filled before another is added.
nlohmann::json& AppendElement(nlohmann::json& array) {
    array.push_back(nullptr);
    return array.back();
}

bool ForEachMember(const nlohmann::json& value, ReadContext& context,
                   const std::function<void(const std::string&, const nlohmann::json&)>& visit) {
    if (!value.is_object()) {
        context.Error("expected an object, got " + KindOf(value));
        return false;
    }
    for (const auto& [key, item] : value.items()) visit(key, item);
    return true;
}

void MakeObject(nlohmann::json& out) {
    out = nlohmann::json::object();
}

nlohmann::json& MemberSlot(nlohmann::json& object, std::string_view key) {
    return object[std::string(key)];
}

}  // namespace detail

void FieldCodec<bool>::Read(const nlohmann::json& value, bool& out, ReadContext& context) {
    if (value.is_boolean())
        out = value.get<bool>();
    else
        context.Error("expected a boolean, got " + detail::KindOf(value));
}

void FieldCodec<bool>::Write(bool value, nlohmann::json& out, WriteContext&) {
    out = value;
}

// The conversion is tried first, and the JSON kind only chooses the message when it fails:
// 3000000000 is an integer but too large, so it gets the range error.
void FieldCodec<int>::Read(const nlohmann::json& value, int& out, ReadContext& context) {
    if (std::optional<int> number = JsonNumber::Int32(value))
        out = *number;
    else if (value.is_number_integer())
        context.Error("integer out of the 32-bit range");
    else
        context.Error("expected a 32-bit integer, got " + detail::KindOf(value));
}

void FieldCodec<int>::Write(int value, nlohmann::json& out, WriteContext&) {
    out = value;
}

void FieldCodec<float>::Read(const nlohmann::json& value, float& out, ReadContext& context) {
    if (std::optional<float> number = JsonNumber::Float(value))
        out = *number;
    else if (value.is_number())
        context.Error("number out of the float range");
    else
        context.Error("expected a number, got " + detail::KindOf(value));
}

void FieldCodec<float>::Write(float value, nlohmann::json& out, WriteContext&) {
    out = detail::CleanFloat(value);
}

void FieldCodec<std::string>::Read(const nlohmann::json& value, std::string& out,
                                   ReadContext& context) {
    if (value.is_string())
        out = value.get<std::string>();
    else
        context.Error("expected a string, got " + detail::KindOf(value));
}

void FieldCodec<std::string>::Write(const std::string& value, nlohmann::json& out,
                                    WriteContext&) {
    out = value;
}

template <glm::length_t N>
void FieldCodec<glm::vec<N, float, glm::defaultp>>::Read(const nlohmann::json& value, Vec& out,
                                                          ReadContext& context) {
    float numbers[N];
    // The field changes only when all N numbers were read, so a bad element leaves the old vector
    // whole.
    if (detail::ReadNumbers(value, numbers, N, context))
        for (glm::length_t i = 0; i < N; ++i) out[i] = numbers[i];
}

template <glm::length_t N>
void FieldCodec<glm::vec<N, float, glm::defaultp>>::Write(const Vec& value, nlohmann::json& out,
                                                           WriteContext&) {
    out = nlohmann::json::array();
    for (glm::length_t i = 0; i < N; ++i) out.push_back(detail::CleanFloat(value[i]));
}

// The template bodies above are visible only in this .cpp file, so each vector size in use must be
// instantiated here or its users will not link.
template struct FieldCodec<glm::vec2>;
template struct FieldCodec<glm::vec3>;
template struct FieldCodec<glm::vec4>;

void FieldCodec<glm::quat>::Read(const nlohmann::json& value, glm::quat& out,
                                 ReadContext& context) {
    float numbers[4];
    // Only an array of exactly four elements is taken as a quaternion. Everything else goes to the
    // Euler branch, whose error asks for three numbers.
    if (value.is_array() && value.size() == 4) {
        if (detail::ReadNumbers(value, numbers, 4, context)) {
            // The glm constructor takes w first while the data keeps it last: [0, 0, 0, 1] becomes
            // w = 1, the identity.
            glm::quat q(numbers[3], numbers[0], numbers[1], numbers[2]);
            // Normalising divides by the length, so a quaternion close to zero is reported and the
            // field keeps its value.
            if (glm::length(q) < 1e-6f)
                context.Error("a rotation quaternion cannot be zero");
            else
                out = glm::normalize(q);
        }
    } else if (detail::ReadNumbers(value, numbers, 3, context)) {
        out = QuatFromEuler({numbers[0], numbers[1], numbers[2]});
    }
}

void FieldCodec<glm::quat>::Write(const glm::quat& value, nlohmann::json& out, WriteContext&) {
    glm::vec3 euler = EulerFromQuat(value);
    // Four decimals hide the noise of the conversion from a quaternion: 89.99999 degrees is
    // written as 90.
    auto rounded = [](float degrees) {
        return detail::CleanFloat(std::round(degrees * 1e4f) / 1e4f);
    };
    out = nlohmann::json::array({rounded(euler.x), rounded(euler.y), rounded(euler.z)});
}

void FieldCodec<Color>::Read(const nlohmann::json& value, Color& out, ReadContext& context) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (!ParseHexColor(text, out))
            context.Error(
                fmt::format("'{}' is not a colour of the form #RRGGBB or #RRGGBBAA", text));
        return;
    }
    // The fourth number starts at 1, so a three-element array gives an opaque colour: [1, 0, 0]
    // becomes (1, 0, 0, 1).
    float numbers[4] = {1, 1, 1, 1};
    size_t n = value.is_array() && value.size() == 3 ? 3 : 4;
    if (detail::ReadNumbers(value, numbers, n, context))
        out = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// The output has four numbers whichever form was read, so a colour given as hex text or as three
// numbers comes back as an array with alpha.
void FieldCodec<Color>::Write(const Color& value, nlohmann::json& out, WriteContext&) {
    out = nlohmann::json::array({detail::CleanFloat(value.r), detail::CleanFloat(value.g),
                                  detail::CleanFloat(value.b), detail::CleanFloat(value.a)});
}

void FieldCodec<Handle<GameObject>>::Read(const nlohmann::json& value, Handle<GameObject>& out,
                                          ReadContext& context) {
    std::string path;
    // Reset comes before the path is read, so null or a bad path leaves an empty reference instead
    // of the previous one.
    out.Reset();
    if (!detail::ReadPath(value, path, context)) return;
    // The callback writes through this address later. The list codec resizes its vector before
    // reading the elements for this reason.
    Handle<GameObject>* slot = &out;
    context.DeferReference(path, [slot](GameObject& object) {
        *slot = object;
        return std::string();
    });
}

void FieldCodec<Handle<GameObject>>::Write(const Handle<GameObject>& value, nlohmann::json& out,
                                           WriteContext& context) {
    detail::WritePath(value.Get(), out, context);
}

// Works like the object reference above, but stores the transform of the object found; no
// component search is involved.
void FieldCodec<Handle<Transform>>::Read(const nlohmann::json& value, Handle<Transform>& out,
                                         ReadContext& context) {
    std::string path;
    out.Reset();
    if (!detail::ReadPath(value, path, context)) return;
    Handle<Transform>* slot = &out;
    context.DeferReference(path, [slot](GameObject& object) {
        *slot = object.transform();
        return std::string();
    });
}

void FieldCodec<Handle<Transform>>::Write(const Handle<Transform>& value, nlohmann::json& out,
                                          WriteContext& context) {
    // A transform is saved as the path of its object, and an empty handle passes nullptr on, which
    // WritePath turns into null.
    Transform* transform = value.Get();
    detail::WritePath(transform ? &transform->gameObject() : nullptr, out, context);
}

}  // namespace engine
