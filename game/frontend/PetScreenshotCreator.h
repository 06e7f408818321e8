#pragma once

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

#include <string>
#include <vector>

namespace game {

/// An authoring tool: it seats every pet in turn, dresses it with every accessory and writes
/// the screen of each combination as the icon "<pet>_<accessory>.png" in its folder.
class PetScreenshotCreator : public engine::Component {
public:
    static constexpr std::string_view TypeName = "PetScreenshotCreator";
    /// The pets, in order.
    std::vector<engine::Handle<engine::GameObject>> Pets;
    /// The accessories, in order.
    std::vector<engine::Handle<engine::GameObject>> Accessories;
    /// Where each pet sits for its icons.
    engine::Handle<engine::Transform> PetSitPoint;
    /// Folder of the icons (made if missing).
    std::string OutputFolder = "OfflineAssets/chat_icons";

    /// Starts the capture.
    void Start() override;
    /// Whether every icon has been taken.
    bool finished() const { return finished_; }
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    engine::Routine CaptureIcons();
    bool finished_ = false;
};

}  // namespace game
