#pragma once

#include "engine/core/SceneSystem.h"

#include <memory>

namespace game {

class AdMediation;

/// Gives the process's advert pacing its frame in every scene, so requests it scheduled are
/// served on time.
class AdMediationSystem : public engine::SceneSystem {
public:
    /// A system for the pacing of a process.
    explicit AdMediationSystem(std::weak_ptr<AdMediation> pacing) : pacing_(std::move(pacing)) {}
    /// Serves a due request.
    void Update(engine::Scene&, float) override;

private:
    std::weak_ptr<AdMediation> pacing_;
};

}  // namespace game
