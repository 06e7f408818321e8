#pragma once

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

#include <string>

namespace engine {
class Scene;
class SceneManager;
class Text;
}  // namespace engine

namespace game {

/// Loading another scene from a place, with the place's loading label.
class SceneLoading {
public:
    /// Loads a scene over the next frames, showing "Loading {0}%" on the label every frame until
    /// the load is done.
    static engine::Routine LoadWithLabel(engine::SceneManager& scenes, std::string sceneName,
                                         engine::Handle<engine::Text> label);
    /// The place's loading label, the object "LoadingLabel", active or not; nullptr if none.
    static engine::Text* FindLabel(engine::Scene& scene);
};

}  // namespace game
