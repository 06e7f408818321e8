#pragma once

#include "engine/core/Variant.h"
#include "engine/data/FieldCodec.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One member of a small record type (a keyframe, a transition, a click action) in scene data.
template <class S>
struct RecordMember {
    /// The key in the JSON object.
    std::string_view name;
    /// Reads the member from its value.
    std::function<void(S&, const nlohmann::json&, ReadContext&)> read;
    /// Writes the member.
    std::function<nlohmann::json(const S&, WriteContext&)> write;
};

/// A record member stored in a data member, read and written with that member's field codec.
template <class S, class V>
RecordMember<S> Member(std::string_view name, V S::*member) {
    return RecordMember<S>{name,
                           [member](S& record, const nlohmann::json& value, ReadContext& context) {
                               FieldCodec<V>::Read(value, record.*member, context);
                           },
                           [member](const S& record, WriteContext& context) {
                               return FieldCodec<V>::Write(record.*member, context);
                           }};
}

/// Record types list their members in a static Members() function.
template <class S>
concept Record = requires {
    { S::Members() } -> std::convertible_to<const std::vector<RecordMember<S>>&>;
};

/// Records as JSON objects: every key must name a member; missing keys keep the defaults.
template <class S>
struct FieldCodec<S, std::enable_if_t<Record<S>>> {
    static void Read(const nlohmann::json& value, S& out, ReadContext& context) {
        if (!value.is_object()) {
            context.Error("expected an object, got " + detail::KindOf(value));
            return;
        }
        const auto& members = S::Members();
        for (const auto& [key, item] : value.items()) {
            auto member = std::find_if(members.begin(), members.end(),
                                       [&](const RecordMember<S>& m) { return m.name == key; });
            if (member == members.end())
                context.Error(fmt::format("unknown key '{}'", key));
            else
                member->read(out, item, context);
        }
    }
    static nlohmann::json Write(const S& value, WriteContext& context) {
        nlohmann::json object = nlohmann::json::object();
        for (const auto& member : S::Members())
            object[std::string(member.name)] = member.write(value, context);
        return object;
    }
};

/// Maps from names to values as JSON objects.
template <class V>
struct FieldCodec<std::map<std::string, V, std::less<>>> {
    using Map = std::map<std::string, V, std::less<>>;
    static void Read(const nlohmann::json& value, Map& out, ReadContext& context) {
        if (!value.is_object()) {
            context.Error("expected an object, got " + detail::KindOf(value));
            return;
        }
        out.clear();
        for (const auto& [key, item] : value.items()) FieldCodec<V>::Read(item, out[key], context);
    }
    static nlohmann::json Write(const Map& value, WriteContext& context) {
        nlohmann::json object = nlohmann::json::object();
        for (const auto& [key, item] : value) object[key] = FieldCodec<V>::Write(item, context);
        return object;
    }
};

/// Message arguments as plain JSON values: null, a boolean, an integer, a number or a text.
template <>
struct FieldCodec<Variant> {
    static void Read(const nlohmann::json& value, Variant& out, ReadContext& context) {
        if (value.is_null())
            out = std::monostate{};
        else if (value.is_boolean())
            out = value.get<bool>();
        else if (std::optional<int> integer = JsonNumber::Int32(value))
            out = *integer;
        else if (std::optional<float> number = JsonNumber::Float(value))
            out = *number;
        else if (value.is_number())
            context.Error("number out of range");
        else if (value.is_string())
            out = value.get<std::string>();
        else
            context.Error("expected a boolean, number, text or null, got " + detail::KindOf(value));
    }
    static nlohmann::json Write(const Variant& value, WriteContext&) {
        if (const bool* b = std::get_if<bool>(&value)) return *b;
        if (const int* i = std::get_if<int>(&value)) return *i;
        if (const float* f = std::get_if<float>(&value)) return detail::CleanFloat(*f);
        if (const std::string* s = std::get_if<std::string>(&value)) return *s;
        return nullptr;
    }
};

}  // namespace engine
