/*
 * Checks how the device's memory and graphics chip set the camera's draw distance and texture
 * filtering. Each test builds a small scene, describes the device, and only then adds the
 * QualitySetup prefab, so that the setup meets the intended device when the next step runs it.
 */
#include "engine/camera/Camera.h"
#include "engine/device/DeviceInfo.h"
#include "game/frontend/QualitySetup.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

namespace {

using game::QualitySetup;

// The prefab is read from the fixtures' content folder. The macro has to be a string literal,
// since it is joined to "/content" at compile time.
testing_support::SceneHarness::Options FixtureContent() {
    testing_support::SceneHarness::Options options;
    options.contentRoot = DRAVENTA_FIXTURES_DIR "/content";
    return options;
}

// In each row exactly one of the three flags is true, so the tiers neither overlap nor leave a gap
// at the tested sizes.
struct Tier {
    int memoryMb;
    bool low, standard, high;
    float farClip;
};

class QualityTierTest : public testing::TestWithParam<Tier> {};

TEST_P(QualityTierTest, MemoryDecidesTheTierAndTheDrawDistance) {
    const Tier& tier = GetParam();
    EXPECT_EQ(QualitySetup::LowMemoryDevice(tier.memoryMb), tier.low);
    EXPECT_EQ(QualitySetup::StandardMemoryDevice(tier.memoryMb), tier.standard);
    EXPECT_EQ(QualitySetup::HighMemoryDevice(tier.memoryMb), tier.high);

    testing_support::SceneHarness harness(R"({"objects": [
      {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera", "farClipPlane": 1000}]}
    ]})",
                                          FixtureContent());
    engine::DeviceInfo& device = engine::DeviceInfo::Of(harness.runtime().services());
    device.memoryMb = tier.memoryMb;
    // Starts off, so that a true afterwards can only come from the setup.
    device.anisotropicFiltering = false;
    harness.scene().Instantiate("prefabs/QualitySetup");
    harness.Step();
    EXPECT_FLOAT_EQ(harness.Get<engine::Camera>("Camera").farClipPlane, tier.farClip);
    EXPECT_EQ(device.anisotropicFiltering, tier.high) << "only the high setup forces it on";
}

// The rows stand on the edges: 1024 is still low and 1025 standard, 3071 is still standard and
// 3072 high.
INSTANTIATE_TEST_SUITE_P(
    Tiers, QualityTierTest,
    testing::Values(Tier{512, true, false, false, 80}, Tier{1024, true, false, false, 80},
                    Tier{1025, false, true, false, 120}, Tier{3071, false, true, false, 120},
                    Tier{3072, false, false, true, 250}, Tier{4096, false, false, true, 250}));

TEST(QualitySetupTest, OldMaliChipsKeepTheScenesDefaults) {
    testing_support::SceneHarness harness(R"({"objects": [
      {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera", "farClipPlane": 1000}]},
      {"name": "ColorGrading"}
    ]})",
                                          FixtureContent());
    engine::DeviceInfo& device = engine::DeviceInfo::Of(harness.runtime().services());
    // 512 MB alone would give the low tier and a clip distance of 80. The chip's name has to win,
    // leaving the scene's 1000 and its ColorGrading object.
    device.memoryMb = 512;
    device.graphicsDeviceName = "Mali-400 MP";
    harness.scene().Instantiate("prefabs/QualitySetup");
    harness.Step();
    EXPECT_FLOAT_EQ(harness.Get<engine::Camera>("Camera").farClipPlane, 1000);
    EXPECT_NE(harness.scene().Find("ColorGrading"), nullptr);
}

}  // namespace
