/*
 * Maps type names to component descriptions, keeping only their addresses, so a description must
 * outlive the registry.
 */
#include "engine/data/ComponentRegistry.h"

#include "engine/core/Log.h"

namespace engine {

void ComponentRegistry::Add(const ComponentType& type) {
    auto [it, inserted] = types_.emplace(type.name, &type);
    // emplace leaves an existing entry in place: the first type keeps the name, and adding the
    // same description again passes silently.
    if (!inserted && it->second != &type)
        Log::Errorf("Two component types are registered under the name '{}'", type.name);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> ComponentRegistry::All() const {
    std::vector<const ComponentType*> all;
    for (const auto& [name, type] : types_) all.push_back(type);
    return all;
}

}  // namespace engine
