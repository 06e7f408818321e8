/*
 * Converts rigid body constraints and collider materials between JSON and their structs.
 * Constraints go through one table of names and bit flags, used in both directions; materials are
 * read key by key. Bad input is reported through the ReadContext, and the two readers differ in
 * what they then keep: constraints are taken whole or not at all, material keys one at a time.
 */
#include "engine/physics/PhysicsTypes.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <utility>

namespace engine {
namespace {

// The six single flags must stay first and in bit order, since Write looks only at those. The rest
// are unions: 7 = 1+2+4, 56 = 8+16+32, 63 = 7+56.
constexpr std::array<std::pair<std::string_view, uint8_t>, 9> kConstraintNames = {{
    {"FreezePositionX", 1},
    {"FreezePositionY", 2},
    {"FreezePositionZ", 4},
    {"FreezeRotationX", 8},
    {"FreezeRotationY", 16},
    {"FreezeRotationZ", 32},
    {"FreezePosition", 7},
    {"FreezeRotation", 56},
    {"FreezeAll", 63},
}};

}  // namespace

// Collects flags in a local and assigns out at the end, so an error leaves out as it was. An empty
// array clears every constraint, and repeated or overlapping names do no harm because flags are
// ORed: FreezePosition with FreezeRotationY gives 7 | 16 = 23.
void FieldCodec<RigidbodyConstraints>::Read(const nlohmann::json& value, RigidbodyConstraints& out,
                                            ReadContext& context) {
    if (!value.is_array()) {
        context.Error("expected an array of constraint names, got " + detail::KindOf(value));
        return;
    }
    uint8_t bits = 0;
    for (const nlohmann::json& entry : value) {
        // An entry that is not a string becomes an empty name, which matches no table entry and is
        // reported as unknown.
        std::string name = entry.is_string() ? entry.get<std::string>() : std::string();
        bool known = false;
        for (const auto& [constraint, flag] : kConstraintNames) {
            if (constraint == name) {
                bits |= flag;
                known = true;
            }
        }
        if (!known) {
            context.Error(fmt::format("unknown constraint {}", entry.dump()));
            return;
        }
    }
    out.bits = bits;
}

// Writes only single-axis names, so a union comes back spelled out: 7 becomes FreezePositionX,
// FreezePositionY, FreezePositionZ.
void FieldCodec<RigidbodyConstraints>::Write(const RigidbodyConstraints& value, nlohmann::json& out,
                                             WriteContext&) {
    out = nlohmann::json::array();
    for (size_t i = 0; i < 6; ++i)
        if (value.bits & kConstraintNames[i].second) out.push_back(kConstraintNames[i].first);
}

void FieldCodec<PhysicMaterial>::Read(const nlohmann::json& value, PhysicMaterial& out,
                                      ReadContext& context) {
    if (!value.is_object()) {
        context.Error("expected an object with \"friction\" and \"bounce\", got " +
                      detail::KindOf(value));
        return;
    }
    // A bad key does not stop the loop, so the valid keys beside it still apply. The type test has
    // to come before get<float>(), which throws on a value that is not a number.
    for (const auto& [key, number] : value.items()) {
        float* target = key == "friction" ? &out.friction : key == "bounce" ? &out.bounce : nullptr;
        if (!target)
            context.Error(fmt::format("unknown material key \"{}\"", key));
        else if (!number.is_number() || number.get<float>() < 0)
            context.Error(fmt::format("material \"{}\" must be a number of at least 0", key));
        else
            *target = number.get<float>();
    }
}

void FieldCodec<PhysicMaterial>::Write(const PhysicMaterial& value, nlohmann::json& out,
                                       WriteContext&) {
    out = {{"friction", detail::CleanFloat(value.friction)},
           {"bounce", detail::CleanFloat(value.bounce)}};
}

}  // namespace engine
