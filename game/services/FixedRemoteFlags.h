#pragma once

#include "game/services/RemoteFlags.h"

#include <map>

namespace game {

/// Remote switches from a fixed table, for tests and headless runs.
class FixedRemoteFlags : public RemoteFlags {
public:
    /// The switches that have a value.
    std::map<std::string, bool> values;

    /// The table's value, or the default.
    bool GetBool(const std::string& key, bool defaultValue) const override {
        auto it = values.find(key);
        return it == values.end() ? defaultValue : it->second;
    }
};

}  // namespace game
