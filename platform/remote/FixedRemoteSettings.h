#pragma once

#include "platform/remote/RemoteSettings.h"

#include <map>
#include <string>

namespace platform {

/// Remote switches from a fixed table, for tests.
class FixedRemoteSettings : public RemoteSettings {
public:
    /// The switches that have a value.
    std::map<std::string, bool, std::less<>> values;

    /// The table's value, or the default.
    bool GetBool(std::string_view name, bool defaultValue) override {
        auto it = values.find(name);
        return it == values.end() ? defaultValue : it->second;
    }
};

}  // namespace platform
