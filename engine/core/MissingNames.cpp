/*
 * Warns the first time a name is missing and remembers it in a set, so that repeats stay silent.
 */
#include "engine/core/MissingNames.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

bool MissingNames::First(std::string_view what, std::string_view name) {
    std::string key = std::string(what) + ":" + std::string(name);
    return reported_.insert(std::move(key)).second;
}

void MissingNames::Warn(const Component& owner, std::string_view what, std::string_view name) {
    if (First(what, name))
        Log::Warningf("'{}': no {} named '{}'", owner.gameObject().transform().Path(), what, name);
}

void MissingNames::Debug(const Component& owner, std::string_view what, std::string_view name) {
    // Tested before Warn, so that where diagnostics are off no key is stored and a later Warn
    // still logs.
    if (Log::DebugDiagnostics()) Warn(owner, what, name);
}

}  // namespace engine
