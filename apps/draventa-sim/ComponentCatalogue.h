#pragma once

#include <iosfwd>

namespace engine {
class ComponentRegistry;
}

/// Prints every registered component type with its fields, one JSON object per line:
/// {"type": name, "fields": [{"name", "type", "default", "required"}, ...]}. It is the
/// reference for people who write scenes. A field's type is its declared one ("int", "vec3",
/// "object", ...), or else the JSON kind of its default ("string" for an enumeration's name).
void PrintComponentTypes(const engine::ComponentRegistry& registry, std::ostream& out);
