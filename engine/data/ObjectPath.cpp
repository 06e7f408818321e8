/*
 * Converts between game objects and slash-joined name paths. ResolveObjectPath walks down from the
 * roots one segment at a time; ObjectPathOf climbs from the object to a root and then writes the
 * segments back down. Both directions count same-named siblings from 0 in list order, so
 * reordering siblings can make a stored path name a different object.
 */
#include "engine/data/ObjectPath.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

struct Segment {
    std::string_view name;
    int index = 0;
};

Segment ParseSegment(std::string_view text) {
    if (text.size() > 3 && text.back() == ']') {
        size_t open = text.rfind('[');
        if (open != std::string_view::npos) {
            // For "Door[12]" the bracket is at 4 and the size is 8, so this takes two characters
            // from 5. Text that is not wholly a number, as in "Door[1x]", leaves the segment a
            // plain name with index 0.
            std::string_view digits = text.substr(open + 1, text.size() - open - 2);
            int index = 0;
            auto result = std::from_chars(digits.data(), digits.data() + digits.size(), index);
            if (!digits.empty() && result.ec == std::errc() &&
                result.ptr == digits.data() + digits.size())
                return {text.substr(0, open), index};
        }
    }
    return {text, 0};
}

GameObject* PickNamed(const std::vector<GameObject*>& candidates, Segment segment) {
    int seen = 0;
    // The counter moves only on a name match: among Door, Lamp, Door, index 1 picks the third
    // object.
    for (GameObject* candidate : candidates)
        if (candidate->name == segment.name && seen++ == segment.index) return candidate;
    return nullptr;
}

std::vector<GameObject*> ChildrenOf(const GameObject& object) {
    std::vector<GameObject*> children;
    for (Transform* child : object.transform().children()) children.push_back(&child->gameObject());
    return children;
}

std::string SegmentOf(const std::vector<const GameObject*>& siblings, const GameObject& object) {
    int index = 0;
    for (const GameObject* sibling : siblings) {
        if (sibling == &object) break;
        if (sibling->name == object.name) ++index;
    }
    return index == 0 ? object.name : object.name + "[" + std::to_string(index) + "]";
}

}  // namespace

GameObject* ResolveObjectPath(const std::vector<GameObject*>& roots, std::string_view path) {
    // Without a slash, find gives npos and substr takes the whole text, so a single name needs no
    // special case.
    size_t slash = path.find('/');
    GameObject* current = PickNamed(roots, ParseSegment(path.substr(0, slash)));
    while (current && slash != std::string_view::npos) {
        path = path.substr(slash + 1);
        slash = path.find('/');
        current = PickNamed(ChildrenOf(*current), ParseSegment(path.substr(0, slash)));
    }
    return current;
}

std::string ObjectPathOf(const std::vector<const GameObject*>& roots, const GameObject& object) {
    std::vector<const GameObject*> chain;  // the object, its parent, ... up to a root
    for (const GameObject* o = &object; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
        chain.push_back(o);
        // Stops at the nearest listed root even if that root has a parent of its own, which keeps
        // the path relative to it.
        if (std::find(roots.begin(), roots.end(), o) != roots.end()) break;
    }
    if (std::find(roots.begin(), roots.end(), chain.back()) == roots.end()) return {};
    std::string path = SegmentOf(roots, *chain.back());
    // Each entry's parent is the one after it in the chain. With three entries i runs 1, 0; for a
    // root itself the loop does not run.
    for (size_t i = chain.size() - 1; i-- > 0;) {
        std::vector<GameObject*> siblings = ChildrenOf(*chain[i + 1]);
        path += "/" + SegmentOf({siblings.begin(), siblings.end()}, *chain[i]);
    }
    return path;
}

}  // namespace engine
