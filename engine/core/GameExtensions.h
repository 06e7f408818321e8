#pragma once

#include <string>
#include <string_view>

namespace engine {

class Transform;

/// Small helpers on transforms and names used across the game.
class GameExtensions {
public:
    /// The transform itself if its name matches exactly, else the first match among its
    /// descendants, each child's whole subtree before the next child; nullptr if none.
    static Transform* FindChildByName(Transform& root, std::string_view name);
    /// World position zero, local rotation identity, local scale one.
    static void ResetTransformation(Transform& transform);
    /// A display name from an identifier: a blank and the lower-case character before an upper-case
    /// letter that follows a lower-case one, before an upper-case letter (not the first character)
    /// followed by a lower-case one, and before a digit that follows a non-digit and is not last.
    static std::string SpaceBeforeCapitals(std::string_view value);
};

}  // namespace engine
