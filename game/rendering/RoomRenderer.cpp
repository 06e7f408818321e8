/*
 * Saves work on low-memory devices by switching rooms on and off as the body moves between floors.
 * Start gathers the door labels and schedules HideAllRooms, which hides the other rooms and sets
 * loaded_. From then on, each newly touched floor is mapped by name to a room, and either
 * ShowHallway or ShowOnly updates what is visible. On other devices loaded_ stays false and
 * collisions change nothing.
 */
#include "game/rendering/RoomRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/physics/Collision.h"
#include "game/frontend/QualitySetup.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::string_view kFloorTag = "Floor";
constexpr std::string_view kFloorSuffix = "Floor";
constexpr std::string_view kDoorTextTag = "DoorText";
constexpr std::string_view kHallway = "Hallway";
constexpr float kHideDelay = 1;

// Removes every occurrence of the suffix, wherever it stands: "KitchenFloor" becomes "Kitchen" and
// "HallwayRunFloor" becomes "HallwayRun". Each pass shortens the name, so the loop ends.
std::string WithoutFloor(std::string name) {
    for (size_t at = name.find(kFloorSuffix); at != std::string::npos; at = name.find(kFloorSuffix))
        name.erase(at, kFloorSuffix.size());
    return name;
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* found = object.Get()) found->SetActive(active);
}

}  // namespace

bool RoomRenderer::LowMemory() {
    return QualitySetup::LowMemoryDevice(context().services);
}

void RoomRenderer::Start() {
    if (!LowMemory()) return;
    // In a scene outside the list only this component is destroyed; its game object stays.
    if (std::find(ScenesUsedIn.begin(), ScenesUsedIn.end(), scene().name()) == ScenesUsedIn.end()) {
        scene().Destroy(*this);
        return;
    }
    if (!UseRoomRenderer) return;
    // Collected before anything is hidden, because ShowDoorTexts works from this list alone.
    for (engine::GameObject* label : scene().FindGameObjectsWithTag(kDoorTextTag))
        doorTexts_.emplace_back(label);
    Invoke("HideAllRooms", kHideDelay);
    if (HideRoomsNamesOnStart) ShowDoorTexts(false);
}

void RoomRenderer::HideAllRooms() {
    if (!LowMemory()) return;
    for (const auto& room : Rooms)
        if (room.Get() != InitialRoom.Get()) SetActive(room, false);
    SetActive(TimeTrial, false);
    loaded_ = true;
}

void RoomRenderer::LoadAllRooms() {
    for (const auto& room : Rooms) SetActive(room, true);
}

void RoomRenderer::OnCollisionEnter(const engine::Collision& collision) {
    // Contacts made before HideAllRooms has run are dropped without being remembered, so the same
    // floor still counts when it is touched later.
    if (!loaded_ || !collision.gameObject || !collision.gameObject->CompareTag(kFloorTag)) return;
    if (!LowMemory()) return;
    const std::string& floor = collision.gameObject->name;
    // currentRoom_ holds the floor's full name, not the room's. Repeated contacts with one floor
    // stop here and do not switch the rooms again.
    if (floor == currentRoom_) return;
    currentRoom_ = floor;
    const std::string room = WithoutFloor(floor);
    if (room == "Hallway" || room == "HallwayRun")
        ShowHallway();
    else
        ShowOnly(room);
}

void RoomRenderer::ShowHallway() {
    SetActive(TimeTrial, true);
    ShowDoorTexts(true);
    // This only adds to what is visible: a room already showing stays on until ShowOnly runs for
    // another floor.
    for (const auto& room : Rooms)
        if (const engine::GameObject* found = room.Get();
            found && found->name.find(kHallway) != std::string::npos)
            SetActive(room, true);
}

void RoomRenderer::ShowOnly(const std::string& roomName) {
    for (const auto& room : Rooms) {
        engine::GameObject* found = room.Get();
        if (!found) continue;
        // The match is exact, so a floor has to carry its room's name plus the suffix. A name that
        // fits no room hides all of them.
        const bool shown = found->name == roomName;
        engine::Log::Infof("{} {}", shown ? "Activate" : "Deactivate", found->name);
        found->SetActive(shown);
    }
    ShowDoorTexts(false);
}

void RoomRenderer::ShowDoorTexts(bool show) {
    for (const auto& label : doorTexts_) SetActive(label, show);
}

}  // namespace game
