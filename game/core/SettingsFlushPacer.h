#pragma once

#include "engine/core/SceneSystem.h"

#include <memory>

namespace engine {
class PreferenceStore;
}

namespace game {

/// Flushes the profile's settings at most once per two seconds of real time while writes wait,
/// so progress, coins and missions reach the disk soon without a full sync for every one of
/// them. Unlocks, purchases, scene changes and quitting still flush at once.
class SettingsFlushPacer : public engine::SceneSystem {
public:
    /// Real seconds between two paced flushes.
    static constexpr double Interval = 2.0;

    /// Paces flushes of a store (which may go away first).
    explicit SettingsFlushPacer(std::weak_ptr<engine::PreferenceStore> store)
        : store_(std::move(store)) {}

    /// Flushes waiting writes once the interval since the last paced flush has passed.
    void Update(engine::Scene& scene, float) override;

private:
    std::weak_ptr<engine::PreferenceStore> store_;
    double lastFlush_ = -1;
};

}  // namespace game
