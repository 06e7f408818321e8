/*
 * Queues a whole routine at start, in one go, and leaves the playing to the Animation component.
 * The base class sets the order, while the cat and dog classes supply the clip names.
 */
#include "game/pet/ClipRoutine.h"

#include "engine/animation/Animation.h"

#include <array>

namespace game {
namespace {

// Repeats are separate queue entries. The round ends on a B_ clip and the next starts on A_idle,
// with only a cross-fade between them.
constexpr std::array<std::string_view, 11> kCatRound = {"A_idle", "A_cry",  "A_idle",  "A_play",
                                                        "A_idle", "AtoB",   "B_picks", "B_picks",
                                                        "B_idle", "B_wash", "B_idle"};

constexpr std::array<std::string_view, 14> kDogRound = {"A_idle_no_loop",
                                                        "A_cry",
                                                        "A_cry",
                                                        "A_cry",
                                                        "A_cry",
                                                        "A_idle_no_loop",
                                                        "A_play",
                                                        "A_idle_no_loop",
                                                        "AtoB",
                                                        "B_paw",
                                                        "B_paw",
                                                        "B_idle_no_loop",
                                                        "B_sit_high_no_loop",
                                                        "B_idle_no_loop"};

}  // namespace

void ClipRoutine::Start() {
    auto* animation = gameObject().GetComponent<engine::Animation>();
    if (!animation) return;
    // The cat gets 2 * 11 + 1 = 23 queue entries, the dog 2 * 14 + 1 = 29.
    for (int round = 0; round < 2; ++round)
        for (std::string_view clip : Round()) animation->CrossFadeQueued(clip);
    animation->CrossFadeQueued(Closing());
}

// The span points into a constant with static storage, so it stays valid after the return.
std::span<const std::string_view> CatAnims::Round() const {
    return kCatRound;
}

std::span<const std::string_view> DogAnims::Round() const {
    return kDogRound;
}

}  // namespace game
