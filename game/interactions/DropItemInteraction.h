#pragma once

#include "engine/routine/Routine.h"
#include "game/interactions/Interaction.h"

#include <vector>

namespace game {

/// Lets held items fall: as a dispenser one more item per run (the fridge hands out food), or
/// every item in one run, one after another.
class DropItemInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "DropItemInteraction";
    /// The item dropped next; when empty the next one is taken from Items.
    engine::Handle<engine::GameObject> Item;
    /// The items held (children of a holder, kinematic, perhaps hidden).
    std::vector<engine::Handle<engine::GameObject>> Items;
    /// Whether the interaction retires 5 seconds after a run.
    bool DeleteOnComplete = false;
    /// Whether a run drops every item.
    bool DropAll = false;
    /// Where the camera looks while things fall (optional).
    engine::Handle<engine::GameObject> AutoCamPoint;
    /// Seconds until the camera returns.
    float ReturnCamTime = 2;
    /// Seconds between successive items when dropping all.
    float PauseBetweenDrops = 0;

    /// Drops the next item, or all of them.
    void HandleInteraction() override;
    /// Untags the object and removes the interaction (drops still waiting never happen).
    void Delete();
    /// Returns the camera.
    void ReturnCam() { ReturnCameraFrom(AutoCamPoint); }
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    engine::Routine Drop(engine::Handle<engine::GameObject> item, float wait);
};

}  // namespace game
