#pragma once

#include <string>

namespace game {

/// Boolean switches of the remote-settings service.
class RemoteFlags {
public:
    virtual ~RemoteFlags() = default;
    /// The remote value of a switch, or the default when it is unknown or not fetched.
    virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
};

}  // namespace game
