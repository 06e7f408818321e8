/*
 * Checks the text and transform helpers of GameExtensions, the first on plain strings and the
 * other two on small object trees built from JSON.
 */
#include "engine/core/GameExtensions.h"

#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

namespace {

using engine::GameExtensions;

TEST(GameExtensions, SpaceBeforeCapitals) {
    // A space goes before a new word, whose first letter turns to lower case, while the rest of a
    // capital run stays: "ABCDef" splits at D, and "XL" becomes "xL". A digit in last place gets
    // no space, but one with text after it does.
    const std::pair<const char*, const char*> cases[] = {
        {"CatHat", "Cat hat"},
        {"ABCDef", "ABC def"},
        {"Glasses2", "Glasses2"},
        {"Hat12Big", "Hat 12 big"},
        {"none", "none"},
        {"A", "A"},
        {"SunGlassesXL", "Sun glasses xL"},
        {"Pet2b", "Pet 2b"},
        {"", ""},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(GameExtensions::SpaceBeforeCapitals(input), expected) << input;
}

TEST(GameExtensions, FindChildByNameSearchesEachSubtreeBeforeTheNextChild) {
    testing_support::SceneHarness harness(R"({"objects": [{"name": "Root", "children": [
        {"name": "A", "children": [{"name": "Deep", "children": [{"name": "Target", "position": [1, 0, 0]}]}]},
        {"name": "Target", "position": [2, 0, 0]}]}]})");
    engine::Transform& root = harness.Object("Root").transform();
    // The search includes the starting transform itself.
    EXPECT_EQ(GameExtensions::FindChildByName(root, "Root"), &root);
    // The deep Target at x = 1 wins over the direct child at x = 2, because A's subtree comes
    // first.
    EXPECT_EQ(GameExtensions::FindChildByName(root, "Target")->localPosition().x, 1);
    EXPECT_EQ(GameExtensions::FindChildByName(root, "target"), nullptr);
}

TEST(GameExtensions, ResetTransformationZeroesWorldPosition) {
    testing_support::SceneHarness harness(
        R"({"objects": [{"name": "P", "position": [3, 0, 0], "rotation": [0, 90, 0],
        "children": [{"name": "C", "position": [1, 2, 3], "rotation": [10, 0, 0], "scale": [2, 2, 2]}]}]})");
    engine::Transform& child = harness.Object("P/C").transform();
    GameExtensions::ResetTransformation(child);
    EXPECT_NEAR(glm::length(child.position()), 0, 1e-5);
    EXPECT_EQ(child.localScale(), glm::vec3(1));
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(child.localRotation(), glm::quat(1, 0, 0, 0))), 1, 1e-6);
}

}  // namespace
