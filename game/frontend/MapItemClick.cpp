/*
 * Turns a click on a map sign into a scene name stored in the shared StartUI, then either starts
 * the game at once or swaps the map for the multiplayer panel. Without a StartUI instance the
 * click does nothing.
 */
#include "game/frontend/MapItemClick.h"

#include "engine/core/Scene.h"
#include "engine/data/TypeBuilder.h"
#include "game/core/GameMode.h"
#include "game/frontend/PlaceSigns.h"
#include "game/frontend/StartUI.h"

namespace game {

void MapItemClick::Describe(engine::TypeBuilder& b) {
    b.Operation("StartLevel", &MapItemClick::StartLevel);
}

void MapItemClick::StartLevel(std::string levelName) {
    StartUI* menu = StartUI::Instance();
    if (!menu) return;
    // A sign without a scene for this mode leaves the name chosen earlier in place; only an empty
    // name ends the click.
    if (auto scene = PlaceSigns::SceneFor(levelName, GameMode::GameType()))
        menu->MultiplayerLevelLoadName = *scene;
    if (menu->MultiplayerLevelLoadName.empty()) return;
    if (GameMode::GameType() == GameTypeMode::SinglePlayer ||
        menu->MultiplayerLevelLoadName == PlaceSigns::TutorialScene) {
        menu->StartMultiplayerGame();
        return;
    }
    // A place still to come says so on the map instead of opening a room for it.
    if (!menu->Shipped(menu->MultiplayerLevelLoadName)) return;
    if (engine::GameObject* map = menu->MapItems.Get()) map->SetActive(false);
    if (engine::GameObject* panel = menu->MultiplayerStartPanel.Get()) panel->SetActive(true);
}

}  // namespace game
