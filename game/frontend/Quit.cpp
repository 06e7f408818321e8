/*
 * Saves the settings before AppQuit is asked to quit, so the save does not depend on what quitting
 * does; without that service only a log line follows.
 */
#include "game/frontend/Quit.h"

#include "engine/core/Log.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "game/core/SettingsStore.h"
#include "game/services/AppQuit.h"

namespace game {

void Quit::Update() {
    if (!context().input.GetKeyDown(engine::Key::Escape)) return;
    SettingsStore::Save();
    if (AppQuit* app = context().services.Find<AppQuit>())
        app->Quit();
    else
        engine::Log::Info("Quit: the application ends");
}

}  // namespace game
