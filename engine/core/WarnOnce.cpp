/*
 * Holds one process-wide set of keys and answers true only for the call that inserts a key, false
 * for each repeat.
 */
#include "engine/core/WarnOnce.h"

#include "engine/core/ProcessState.h"

#include <set>
#include <string>

namespace engine {
namespace {

struct WarnedKeys {
    std::set<std::string, std::less<>> keys;
};

}  // namespace

bool WarnOnce::First(std::string_view key) {
    return ProcessState::Get<WarnedKeys>().keys.emplace(key).second;
}

}  // namespace engine
