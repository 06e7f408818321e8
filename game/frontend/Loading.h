#pragma once

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

/// The loading scene: lowers texture quality on small devices, then loads the start menu over
/// several frames with its progress on a label.
class Loading : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Loading";
    /// The scene this one leads to.
    static constexpr std::string_view MenuScene = "DavIruStart";
    /// The scene reached while the content has no start menu: the house.
    static constexpr std::string_view FallbackScene = "Game";

    /// The label that shows the progress.
    engine::Handle<engine::Text> LoadLevelLabel;

    /// Applies the low-memory texture limits and schedules the load in a second.
    void Start() override;
    /// Starts loading the next scene.
    void DelayedLoading();
    /// The label text for a load progress from 0 to 1.
    static std::string ProgressText(float progress);
    /// Declares the fields and the operation.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("LoadLevelLabel", &Loading::LoadLevelLabel)
            .Operation("DelayedLoading", &Loading::DelayedLoading);
    }

private:
    engine::Routine LoadNext(std::string sceneName);
};

}  // namespace game
