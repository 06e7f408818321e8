#pragma once

#include <string_view>

namespace platform {

/// Named boolean switches set from outside the game.
class RemoteSettings {
public:
    virtual ~RemoteSettings() = default;
    /// The switch of a name, or the default when it is not set.
    virtual bool GetBool(std::string_view name, bool defaultValue) = 0;
};

}  // namespace platform
