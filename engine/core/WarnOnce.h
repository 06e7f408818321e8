#pragma once

#include <string_view>

namespace engine {

/// Keeps a warning that would repeat every frame to its first time in the process.
class WarnOnce {
public:
    /// True the first time a key is seen since the process (state) started.
    static bool First(std::string_view key);
};

}  // namespace engine
