/*
 * Builds small JSON scenes with two objects, Lamp and Switch, and passes each to SceneProblems,
 * which returns the complaints as strings. Every broken component in the table must give one
 * complaint that names Switch and the field. A last scene with a good reference must give none,
 * which shows that the reference is refused and not the scene around it.
 */
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Scene data that leaves a needed reference unset, or points it at nothing, is refused when the
// scene loads, with the object and the field named.
TEST(InteractionDataTest, MissingReferencesAreReportedByTheLoader) {
    struct Case {
        const char* component;
        const char* field;
    };
    // The first seven rows leave the field out. The eighth points at Lamp, which exists but has no
    // Animator, and the ninth gives a type without an object.
    const Case cases[] = {
        {R"({"type": "ActivateScriptInteraction"})", "Script"},
        {R"({"type": "DisableScriptInteraction"})", "Script"},
        {R"({"type": "EnableObjectInteraction"})", "Object"},
        {R"({"type": "EnableMultipleInteraction"})", "Interactions"},
        {R"({"type": "AnimationInteraction"})", "AnimationTarget"},
        {R"({"type": "EnableAnimatorInteraction"})", "AnimatorToEnable"},
        {R"({"type": "RemoveTriggerInteraction"})", "triggerCollider"},
        {R"({"type": "ActivateScriptInteraction", "Script": {"object": "Lamp", "type": "Animator"}})",
         "Script"},
        {R"({"type": "ActivateScriptInteraction", "Script": {"type": "Animator"}})", "Script"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        const std::string scene =
            std::string(R"({"objects": [{"name": "Lamp"}, {"name": "Switch", "components": [)") +
            c.component + "]}]}";
        const auto problems = testing_support::SceneProblems(scene);
        // This asserts because the next lines read problems[0]; a failure also skips the remaining
        // rows.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find("Switch"), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find(c.field), std::string::npos) << problems[0];
    }
    EXPECT_TRUE(testing_support::SceneProblems(
                    R"({"objects": [{"name": "Lamp", "components": [{"type": "Animator"}]},
                        {"name": "Switch", "components": [{"type": "ActivateScriptInteraction",
                         "Script": {"object": "Lamp", "type": "Animator"}}]}]})")
                    .empty());
}

}  // namespace
