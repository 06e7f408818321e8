/*
 * Stands in for a file by holding committed entries in a map. LoadAll hands out a copy, and a
 * refused commit returns before the map is touched.
 */
#include "engine/settings/MemoryPreferenceBackend.h"

#include "engine/core/Log.h"

namespace engine {

std::vector<std::pair<std::string, PreferenceValue>> MemoryPreferenceBackend::LoadAll() {
    return {committed_.begin(), committed_.end()};
}

bool MemoryPreferenceBackend::Commit(bool clearFirst, std::span<const PreferenceChange> changes) {
    if (RefuseCommits) {
        Log::Error("Memory settings backend refused the commit");
        return false;
    }
    // Clearing comes first so that entries in the same commit survive it.
    if (clearFirst) committed_.clear();
    for (const PreferenceChange& change : changes) {
        if (change.value)
            committed_.insert_or_assign(std::string(change.key), *change.value);
        else if (auto found = committed_.find(change.key); found != committed_.end())
            committed_.erase(found);
    }
    return true;
}

}  // namespace engine
