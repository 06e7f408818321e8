#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

namespace {

using testing_support::SceneHarness;

// In its first update it removes its object's sound and then itself, as an interaction that ends
// its sound and retires does.
class SoundRemover : public engine::Component {
public:
    static constexpr std::string_view TypeName = "SoundRemover";
    void Update() override {
        if (auto* source = gameObject().GetComponent<engine::AudioSource>())
            scene().Destroy(*source);
        scene().Destroy(*this);
    }
};

// Two components of one object destroyed in the same frame both go, and the object keeps the
// rest.
TEST(ComponentDestroyTest, TwoComponentsOfOneObjectGoInTheSameFrame) {
    SceneHarness::Options options = SceneHarness::EngineOnly();
    options.registerTypes = [](engine::ComponentRegistry& registry) {
        registry.Register<SoundRemover>();
    };
    SceneHarness harness(R"({"objects": [{"name": "A", "components": [
        {"type": "AudioSource"}, {"type": "SoundRemover"}, {"type": "BoxCollider"}]}]})",
                         options);
    harness.Step(2);
    const engine::GameObject& object = harness.Object("A");
    ASSERT_EQ(object.components().size(), 1u);
    EXPECT_NE(object.GetComponent<engine::BoxCollider>(), nullptr);
}

}  // namespace
