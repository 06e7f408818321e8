#pragma once

#include "engine/settings/PreferenceBackend.h"

#include <map>

namespace engine {

/// Keeps the committed entries in memory only: for tests and for runs without a profile folder.
class MemoryPreferenceBackend : public PreferenceBackend {
public:
    /// When set, every commit fails, as a full or broken disk would.
    bool RefuseCommits = false;

    /// Every committed entry.
    std::vector<std::pair<std::string, PreferenceValue>> LoadAll() override;
    /// Applies the changes unless commits are refused.
    bool Commit(bool clearFirst, std::span<const PreferenceChange> changes) override;
    /// Returns "memory".
    std::string Describe() const override { return "memory"; }

    /// The committed entries, by key.
    const std::map<std::string, PreferenceValue, std::less<>>& Committed() const {
        return committed_;
    }

private:
    std::map<std::string, PreferenceValue, std::less<>> committed_;
};

}  // namespace engine
