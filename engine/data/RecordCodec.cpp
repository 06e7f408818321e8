/*
 * Stores a Variant as a bare JSON value without a type tag, so Read picks the alternative from the
 * kind of value it finds.
 */
#include "engine/data/RecordCodec.h"

#include "engine/data/JsonNumber.h"

#include <nlohmann/json.hpp>

namespace engine {

void FieldCodec<Variant>::Read(const nlohmann::json& value, Variant& out, ReadContext& context) {
    // Int32 has to come before Float, which accepts integers too: 5 becomes an int, while
    // 3000000000 does not fit and becomes a float. A number such as 1e300 fits neither, so it is
    // reported and out keeps its value.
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

void FieldCodec<Variant>::Write(const Variant& value, nlohmann::json& out, WriteContext&) {
    // A value holding none of these four types becomes null, which Read turns into monostate.
    if (const bool* b = std::get_if<bool>(&value))
        out = *b;
    else if (const int* i = std::get_if<int>(&value))
        out = *i;
    else if (const float* f = std::get_if<float>(&value))
        out = detail::CleanFloat(*f);
    else if (const std::string* s = std::get_if<std::string>(&value))
        out = *s;
    else
        out = nullptr;
}

}  // namespace engine
