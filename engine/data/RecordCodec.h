#pragma once

#include "engine/core/Variant.h"
#include "engine/data/FieldCodec.h"

#include <nlohmann/json_fwd.hpp>

#include <algorithm>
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
    /// Writes the member into a value.
    std::function<void(const S&, nlohmann::json&, WriteContext&)> write;
};

/// A record member stored in a data member, read and written with that member's field codec.
template <class S, class V>
RecordMember<S> Member(std::string_view name, V S::*member) {
    return RecordMember<S>{name,
                           [member](S& record, const nlohmann::json& value, ReadContext& context) {
                               FieldCodec<V>::Read(value, record.*member, context);
                           },
                           [member](const S& record, nlohmann::json& out, WriteContext& context) {
                               FieldCodec<V>::Write(record.*member, out, context);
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
        const auto& members = S::Members();
        detail::ForEachMember(value, context, [&](const std::string& key, const nlohmann::json& item) {
            auto member = std::find_if(members.begin(), members.end(),
                                       [&](const RecordMember<S>& m) { return m.name == key; });
            if (member == members.end())
                context.Error("unknown key '" + key + "'");
            else
                member->read(out, item, context);
        });
    }
    static void Write(const S& value, nlohmann::json& out, WriteContext& context) {
        detail::MakeObject(out);
        for (const auto& member : S::Members())
            member.write(value, detail::MemberSlot(out, member.name), context);
    }
};

/// Maps from names to values as JSON objects.
template <class V>
struct FieldCodec<std::map<std::string, V, std::less<>>> {
    using Map = std::map<std::string, V, std::less<>>;
    static void Read(const nlohmann::json& value, Map& out, ReadContext& context) {
        Map read;  // the nodes move with the map, so deferred references into it stay valid
        if (detail::ForEachMember(value, context,
                                  [&](const std::string& key, const nlohmann::json& item) {
                                      FieldCodec<V>::Read(item, read[key], context);
                                  }))
            out = std::move(read);
    }
    static void Write(const Map& value, nlohmann::json& out, WriteContext& context) {
        detail::MakeObject(out);
        for (const auto& [key, item] : value)
            FieldCodec<V>::Write(item, detail::MemberSlot(out, key), context);
    }
};

/// Message arguments as plain JSON values: null, a boolean, an integer, a number or a text.
template <>
struct FieldCodec<Variant> {
    static void Read(const nlohmann::json& value, Variant& out, ReadContext& context);
    static void Write(const Variant& value, nlohmann::json& out, WriteContext& context);
};

}  // namespace engine
