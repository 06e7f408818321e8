/*
 * Gives the menu and the scenes one place to exchange values. The accessors return references into
 * the process state, so assigning to a result changes the shared value directly and needs no
 * setter. The two Record methods write each choice both to the settings store and to the Game
 * fields.
 */
#include "game/frontend/MenuHandover.h"

#include "engine/core/Log.h"
#include "game/core/Game.h"
#include "game/core/GameProcessState.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SettingsStore.h"

namespace game {

std::string& MenuHandover::CustomMultiplayerRoomName() {
    return GameProcessState::Get().customMultiplayerRoomName;
}
std::string& MenuHandover::MultiplayerName() {
    return GameProcessState::Get().multiplayerName;
}
bool& MenuHandover::MultiplayerScoreboard() {
    return GameProcessState::Get().multiplayerScoreboard;
}
bool& MenuHandover::GameStarted() {
    return GameProcessState::Get().gameStarted;
}
bool& MenuHandover::SkipStartPanel() {
    return GameProcessState::Get().skipStartPanel;
}
std::string& MenuHandover::RateURL() {
    return GameProcessState::Get().rateUrl;
}

// The pet type goes only to the Game field, not to the store, so a caller that restores a stored
// name has to supply isCat again.
void MenuHandover::RecordPet(const std::string& petName, bool isCat) {
    SettingsStore::Set(SettingsKeys::PetName, petName);
    Game::PetName() = petName;
    Game::CurrentPetType() = isCat ? Game::PetType::Cat : Game::PetType::NotCat;
    engine::Log::Infof("CurrentPetType : {}", isCat ? "Cat" : "NotCat");
}

void MenuHandover::RecordAccessory(const std::string& accessoryName) {
    Game::CurrentAccessory() = accessoryName;
    SettingsStore::Set(SettingsKeys::CurrentAccessory, accessoryName);
}

}  // namespace game
