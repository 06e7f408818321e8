#pragma once

#include "engine/core/ComponentType.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The component types that scene data may name, filled from one explicit list per folder.
class ComponentRegistry {
public:
    /// Adds a described component class; a second type with the same name is refused (logged).
    template <class T>
    void Register() {
        Add(ComponentType::Of<T>());
    }
    /// Adds a type description.
    void Add(const ComponentType& type);
    /// The type with a name, or nullptr.
    const ComponentType* Find(std::string_view name) const;
    /// Every registered type, by name.
    std::vector<const ComponentType*> All() const;

private:
    std::map<std::string, const ComponentType*, std::less<>> types_;
};

}  // namespace engine
