#include "game/frontend/MenuHandover.h"

#include "engine/core/Log.h"
#include "game/core/Game.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"

namespace game {

void MenuHandover::RecordPet(const std::string& petName, bool isCat) {
    SettingsStore::Set(SettingsKeys::PetName, petName);
    Game::PetName = petName;
    Game::CurrentPetType = isCat ? Game::PetType::Cat : Game::PetType::NotCat;
    engine::Log::Infof("CurrentPetType : {}", isCat ? "Cat" : "NotCat");
}

void MenuHandover::RecordAccessory(const std::string& accessoryName) {
    Game::CurrentAccessory = accessoryName;
    SettingsStore::Set(SettingsKeys::CurrentAccessory, accessoryName);
}

void MenuHandover::ResetForTests() {
    CustomMultiplayerRoomName.clear();
    MultiplayerName.clear();
    MultiplayerScoreboard = false;
    GameStarted = false;
    SkipStartPanel = false;
    RateURL.clear();
}

}  // namespace game
