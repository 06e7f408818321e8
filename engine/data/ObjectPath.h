#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

/// Finds the object at a path of names joined by "/" whose first name is one of the roots.
/// A segment "Name[k]" picks the k-th (from 0) of several siblings that share a name.
GameObject* ResolveObjectPath(const std::vector<GameObject*>& roots, std::string_view path);
/// The path of an object from one of the roots (with "[k]" where siblings share a name), or an
/// empty text when the object lies under none of them.
std::string ObjectPathOf(const std::vector<const GameObject*>& roots, const GameObject& object);

}  // namespace engine
