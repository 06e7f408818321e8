/*
 * Saves waiting writes from the scene update, measured in unscaled time so that a time scale of 0
 * does not hold them back.
 */
#include "game/core/SettingsFlushPacer.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/settings/PreferenceStore.h"

namespace game {

void SettingsFlushPacer::Update(engine::Scene& scene, float) {
    const double now = scene.context().time.unscaledTimeAsDouble();
    // The first update starts the clock: writes already waiting at 10.0 are saved at 12.0 or
    // later.
    if (lastFlush_ < 0) lastFlush_ = now;
    std::shared_ptr<engine::PreferenceStore> store = store_.lock();
    if (!store || !store->HasUnsavedChanges() || now - lastFlush_ < Interval) return;
    store->Save();
    lastFlush_ = now;
}

}  // namespace game
