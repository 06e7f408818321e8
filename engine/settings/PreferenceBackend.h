#pragma once

#include "engine/settings/PreferenceValue.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// One changed key handed to a backend: the new value, or no value when the key was deleted.
struct PreferenceChange {
    std::string_view key;
    const PreferenceValue* value = nullptr;
};

/// Where a preference store keeps its entries between runs.
class PreferenceBackend {
public:
    virtual ~PreferenceBackend() = default;

    /// Every stored entry, read once when the store opens.
    virtual std::vector<std::pair<std::string, PreferenceValue>> LoadAll() = 0;
    /// Applies all changes or none (clearFirst drops every stored entry first); false on failure.
    virtual bool Commit(bool clearFirst, std::span<const PreferenceChange> changes) = 0;
    /// Names the storage in log lines.
    virtual std::string Describe() const = 0;
};

}  // namespace engine
