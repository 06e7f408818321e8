/*
 * Feeds touches to a scene with a DogButton aimed at a settings keeper and reads the stored mute
 * flag after each finger has gone down and up.
 */
#include "engine/input/Input.h"
#include "game/core/SettingsStore.h"
#include "tests/game/core/PlaceFixture.h"
#include "tests/support/SceneHarness.h"

namespace {

using testing_support::SceneHarness;

class DogButtonTest : public place_testing::FreshProcess {};

// The sound button: a finger going down on it toggles the mute flag; lifting sends nothing.
TEST_F(DogButtonTest, AFingerDownOnTheButtonSendsItsMessageOnce) {
    SceneHarness harness(R"({"objects": [
      {"name": "Keeper", "components": [{"type": "GlobalVarManager"}]},
      {"name": "MuteButton", "components": [
        {"type": "UiRect", "AnchorMin": [0, 0], "AnchorMax": [0, 0], "Pivot": [0, 0],
         "Position": [0, 0], "Size": [100, 100]},
        {"type": "DogButton", "target": "Keeper", "downMessage": "ToggleMute", "upMessage": ""}]}
    ]})");
    harness.Step();
    engine::Input& input = harness.runtime().input();
    // The flag goes to 1 on the first tap, stays 1 when the second misses the 100 by 100 button,
    // and returns to 0 on the third.
    const struct {
        glm::vec2 where;
        int muteAfter;
    } taps[] = {{{50, 50}, 1}, {{500, 500}, 1}, {{10, 90}, 0}};
    for (const auto& tap : taps) {
        input.BeginTouch(1, tap.where);
        // A frame runs before the finger lifts, so press and release are seen separately.
        harness.Step();
        input.EndTouch(1, tap.where);
        harness.Step();
        // The default of -1 tells a flag never stored from a stored 0.
        EXPECT_EQ(game::SettingsStore::GetInt("Mute", -1), tap.muteAfter)
            << tap.where.x << "," << tap.where.y;
    }
}

}  // namespace
