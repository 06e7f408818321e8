/*
 * Finds a transform by name in a subtree, puts a transform back to neutral values and turns
 * identifiers into spaced display names. The functions keep no state between calls. The character
 * tests compare against plain ASCII ranges, so the result does not depend on the locale.
 */
#include "engine/core/GameExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
char ToLower(char c) {
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

Transform* GameExtensions::FindChildByName(Transform& root, std::string_view name) {
    if (root.gameObject().name == name) return &root;
    for (Transform* child : root.children())
        if (Transform* found = FindChildByName(*child, name)) return found;
    return nullptr;
}

void GameExtensions::ResetTransformation(Transform& transform) {
    transform.SetPosition(glm::vec3(0));
    // glm::quat takes w first, so these four numbers are the identity rotation.
    transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    transform.SetLocalScale(glm::vec3(1));
}

std::string GameExtensions::SpaceBeforeCapitals(std::string_view value) {
    // Each rule looks only at the character and its neighbours in the original text, as the
    // look-around pattern "(?<=[a-z])([A-Z])|(?<=.)([A-Z])(?=[a-z])|(?<=[^0-9])([0-9])(?=.)" does;
    // "." matches anything but a line break.
    std::string result;
    result.reserve(value.size() + value.size() / 2);
    for (size_t i = 0; i < value.size(); ++i) {
        char c = value[i];
        bool hasBefore = i > 0;
        char before = hasBefore ? value[i - 1] : '\0';
        bool hasAfter = i + 1 < value.size();
        char after = hasAfter ? value[i + 1] : '\0';
        // "PlayerHP2" becomes "Player hP2": H follows a lower-case letter, while P has H before it
        // and 2 after it, so no rule applies.
        bool upperAfterLower = IsUpper(c) && hasBefore && IsLower(before);
        bool upperBeforeLower =
            IsUpper(c) && hasBefore && before != '\n' && hasAfter && IsLower(after);
        // Only the first digit of a run is split off, and a final digit stays attached: "Level10"
        // becomes "Level 10", but "Level2" is unchanged.
        bool digitAfterNonDigit =
            IsDigit(c) && hasBefore && !IsDigit(before) && hasAfter && after != '\n';
        if (upperAfterLower || upperBeforeLower || digitAfterNonDigit) {
            result += ' ';
            result += ToLower(c);
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace engine
