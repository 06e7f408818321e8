#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// On low-memory devices shows only the room that the pet stands in, chosen by the floor it last
/// touched; the hallway floors show the hallway rooms, the door labels and the time trial.
class RoomRenderer : public engine::Component {
public:
    static constexpr std::string_view TypeName = "RoomRenderer";
    /// The scenes in which the rooms switch.
    static constexpr std::array<std::string_view, 2> ScenesUsedIn{"Game", "Classroom"};

    /// The room that stays visible at start.
    engine::Handle<engine::GameObject> InitialRoom;
    /// The rooms, each named after its room.
    std::vector<engine::Handle<engine::GameObject>> Rooms;
    /// The floors (kept from the scene data; floors are found by their tag when touched).
    std::vector<engine::Handle<engine::GameObject>> Floors;
    /// Whether the rooms switch at all.
    bool UseRoomRenderer = true;
    /// Whether the door labels are hidden at start.
    bool HideRoomsNamesOnStart = true;
    /// The time-trial course, shown only in the hallway.
    engine::Handle<engine::GameObject> TimeTrial;

    /// Prepares the switching on low-memory devices and hides the other rooms a second later.
    void Start() override;
    /// Shows the room of a floor the body lands on.
    void OnCollisionEnter(const engine::Collision& collision) override;
    /// Hides every room but the initial one, and the time trial.
    void HideAllRooms();
    /// Shows every room.
    void LoadAllRooms();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("InitialRoom", &RoomRenderer::InitialRoom)
            .Field("Rooms", &RoomRenderer::Rooms)
            .Field("Floors", &RoomRenderer::Floors)
            .Field("UseRoomRenderer", &RoomRenderer::UseRoomRenderer)
            .Field("HideRoomsNamesOnStart", &RoomRenderer::HideRoomsNamesOnStart)
            .Field("TimeTrial", &RoomRenderer::TimeTrial)
            .Operation("HideAllRooms", &RoomRenderer::HideAllRooms)
            .Operation("LoadAllRooms", &RoomRenderer::LoadAllRooms);
    }

private:
    bool LowMemory();
    void ShowHallway();
    void ShowOnly(const std::string& roomName);
    void ShowDoorTexts(bool show);

    std::string currentRoom_;
    std::vector<engine::Handle<engine::GameObject>> doorTexts_;
    bool loaded_ = false;
};

}  // namespace game
