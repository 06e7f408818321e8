#pragma once

#include <set>
#include <string>
#include <string_view>

namespace engine {

class Component;

/// Reports each missing name (clip, state, parameter, sprite, material) of one component once,
/// naming the object, so a typo in scene data shows without flooding the log.
class MissingNames {
public:
    /// Logs "'<object>': no <what> named '<name>'" the first time this name is missing.
    void Warn(const Component& owner, std::string_view what, std::string_view name);
    /// The same as a debug-only diagnostic (for names the game is allowed to miss).
    void Debug(const Component& owner, std::string_view what, std::string_view name);

private:
    bool First(std::string_view what, std::string_view name);

    std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
