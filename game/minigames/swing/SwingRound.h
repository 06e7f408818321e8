#pragma once

#include "engine/core/ProcessState.h"

namespace game {

/// The state of one round of the swinging game, shared by its components and kept for the
/// life of the process (a retry starts it afresh in the game controller).
struct SwingRound {
    /// The one instance of this process.
    static SwingRound& Get() { return engine::ProcessState::Get<SwingRound>(); }

    int score = 0;
    int bestScore = 0;
    int availableGem = 0;
    int collectedGem = 0;
    bool gameover = false;
    int platformCreated = 0;
    int randomBackgroundIndex = 0;
    int randomPlatfromIndex = 0;
    bool isSwinging = false;
    bool swingBack = false;
    bool platformGlobalShift = false;
    bool canStartTheGame = false;
    bool canDrop = false;
};

}  // namespace game
