/*
 * Runs small combat scenes and checks hit points, strikes, death, clean-up and patrolling. JSON
 * builders make the bodies, and strikes arrive by direct call, by a message to a hit box or from
 * an attacker's own component, ending as a change in a damage manager's Hp. Much of the behaviour
 * depends on time, so the tests run the scene to just before and just after a limit. Fields left
 * out of the JSON keep their defaults, and many expected numbers rest on a default of 100 hit
 * points.
 */
#include "engine/core/Time.h"
#include "game/combat/DamageManager.h"
#include "game/combat/Enemy.h"
#include "game/combat/HitBox.h"
#include "game/combat/NavmeshPatrol.h"
#include "game/combat/PlayerAttack.h"
#include "tests/support/SceneHarness.h"

#include <nlohmann/json.hpp>

namespace {

using testing_support::SceneHarness;

// A body with hit points and a hit box on a child that doubles the damage.
std::string Body(const nlohmann::json& hitPoints) {
    nlohmann::json manager = {{"type", "DamageManager"}};
    // Body({}) passes a JSON null, and update throws on anything but an object, so the defaults
    // are then left as they are.
    if (hitPoints.is_object()) manager.update(hitPoints);
    return nlohmann::json{
        {"objects",
         {{{"name", "Body"},
           {"components", {manager, {{"type", "EnemyCleanup"}, {"CleanUpTime", 2}}}},
           {"children",
            {{{"name", "Head"},
              {"components", {{{"type", "HitBox"}, {"damageMult", 2}}}}}}}}}}}
        .dump();
}

TEST(Damage, TheMaximumIsSettledAtStart) {
    struct Case {
        float hp, hpmax, expected;
    };
    // The larger of the two values wins: 0 becomes 100, and 100 is raised to 150, but 50 hit
    // points leave the maximum at 100.
    for (const Case& c : {Case{100, 0, 100}, Case{150, 100, 150}, Case{50, 100, 100}}) {
        SceneHarness h(Body({{"Hp", c.hp}, {"Hpmax", c.hpmax}}));
        // The maximum is settled when the component starts, so a frame has to run first.
        h.Step();
        EXPECT_FLOAT_EQ(h.Get<game::DamageManager>("Body").Hpmax, c.expected) << c.hp;
    }
}

TEST(Damage, TwoStrikesOfSixtyKillAndAThirdIsIgnored) {
    SceneHarness h(Body({}));
    auto& body = h.Get<game::DamageManager>("Body");
    body.ApplyDamage(60, glm::vec3(0));
    EXPECT_FLOAT_EQ(body.Hp, 40);
    body.ApplyDamage(60, glm::vec3(0));
    EXPECT_TRUE(body.Dead());
    body.ApplyDamage(60, glm::vec3(0));
    // 100 - 60 - 60 = -20: Hp is not held at zero, and a third strike that counted would make it
    // -80.
    EXPECT_FLOAT_EQ(body.Hp, -20) << "damage to the dead is ignored";
    h.Step();
    // A killed body is gone after one frame and does not wait for the two seconds of its clean-up.
    EXPECT_EQ(h.scene().FindByPath("Body"), nullptr);
}

TEST(Damage, AHitBoxPassesOnItsShareOfAStrike) {
    SceneHarness h(Body({}));
    h.Step();
    // The box on the child doubles the 15 and takes it from the parent's hit points: 100 - 30 =
    // 70.
    h.Object("Body/Head").SendMessage("Hit", 15.0f);
    EXPECT_FLOAT_EQ(h.Get<game::DamageManager>("Body").Hp, 70);
}

TEST(Damage, RegenerationComesOnceASecondUpToTheMaximum) {
    SceneHarness h(Body({{"Hp", 95}, {"Hpregen", 2}}));
    auto& body = h.Get<game::DamageManager>("Body");
    // One whole second has passed, so one step of 2 is added; at 1.6 s there is still only one.
    // Later steps would lead from 99 to 101, which the maximum holds at 100.
    h.RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(body.Hp, 97);
    h.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(body.Hp, 97);
    h.RunSeconds(5);
    EXPECT_FLOAT_EQ(body.Hp, 100);
}

TEST(Damage, ALifeTimeEndsTheObject) {
    SceneHarness h(Body({{"LifeTime", 1.5}}));
    // The lifetime of 1.5 s falls between the checks at 1 s and 2 s.
    h.RunSeconds(1);
    EXPECT_NE(h.scene().FindByPath("Body"), nullptr);
    h.RunSeconds(1);
    EXPECT_EQ(h.scene().FindByPath("Body"), nullptr);
}

// An enemy at the origin facing +Z and a quarry tagged "Player" with hit points of its own and
// two colliders (its body and its reach volume), which take one strike between them.
std::string Duel(glm::vec3 quarryAt) {
    return nlohmann::json{
        {"objects",
         {{{"name", "Monster"},
           {"tag", "monster"},
           {"components",
            {{{"type", "SphereCollider"}, {"Radius", 0.5}}, {{"type", "Enemy"}}}}},
          {{"name", "Pet"},
           {"tag", "Player"},
           {"position", {quarryAt.x, quarryAt.y, quarryAt.z}},
           {"components",
            {{{"type", "SphereCollider"}, {"Radius", 0.5}},
             {{"type", "SphereCollider"}, {"Radius", 1}, {"IsTrigger", true}},
             {{"type", "DamageManager"}},
             {{"type", "HitBox"}}}}}}}}
        .dump();
}

TEST(Enemy, StrikesAnEngagedQuarryOncePerSecondForTwo) {
    struct Case {
        glm::vec3 quarry;
        float hpAfterThreeSeconds;
        const char* why;
    };
    // Three strikes of 2 take 100 to 94. If each of the quarry's two colliders took the strike, it
    // would be 88.
    for (const Case& c : {Case{{0, 0, 5}, 94, "in front: one strike of 2 a second"},
                          Case{{0, 0, 15}, 100, "beyond the engaging distance"}}) {
        SceneHarness h(Duel(c.quarry));
        // The extra 0.05 s leaves room for the third strike without reaching a fourth.
        h.RunSeconds(3.05f);
        EXPECT_FLOAT_EQ(h.Get<game::DamageManager>("Pet").Hp, c.hpAfterThreeSeconds) << c.why;
    }
}

// A monster with hit points that a punch can reach.
nlohmann::json Monster(const std::string& name, glm::vec3 at) {
    return {{"name", name},
            {"tag", "monster"},
            {"position", {at.x, at.y, at.z}},
            {"components",
             {{{"type", "SphereCollider"}, {"Radius", 0.5}},
              {{"type", "DamageManager"}},
              {{"type", "HitBox"}}}}};
}

TEST(PlayerAttack, APunchHitsOneMonsterInFrontAndWaitsItsAttackTime) {
    SceneHarness h(nlohmann::json{
        {"objects",
         {{{"name", "Pet"}, {"components", {{{"type", "PlayerAttack"}, {"AttackDamage", 10}}}}},
          Monster("A", {0, 0, 3}),
          Monster("B", {1, 0, 3}),
          Monster("Behind", {0, 0, -2})}}}
                       .dump());
    auto& punch = h.Get<game::PlayerAttack>("Pet");
    // Either A or B may be the one hit, so the damage is summed over both: 200 is their full hit
    // points together, and a rise of 10 means that just one of them was struck.
    auto hurt = [&h] {
        return 200 - h.Get<game::DamageManager>("A").Hp - h.Get<game::DamageManager>("B").Hp;
    };
    punch.Punch();
    EXPECT_FLOAT_EQ(hurt(), 0) << "the attack time runs from the start";
    // Just over the attack time, so the next punch counts.
    h.RunSeconds(1.1f);
    punch.Punch();
    EXPECT_FLOAT_EQ(hurt(), 10);
    punch.Punch();
    EXPECT_FLOAT_EQ(hurt(), 10) << "a punch within the attack time hits nothing";
    h.RunSeconds(1.1f);
    punch.Punch();
    EXPECT_FLOAT_EQ(hurt(), 20);
    EXPECT_FLOAT_EQ(h.Get<game::DamageManager>("Behind").Hp, 100) << "behind the pet";
}

TEST(Cleanup, TheBodyGoesOnItsDeathAndTheCleanUpDoesNotOutliveIt) {
    SceneHarness h(Body({{"Hp", 10}}));
    // No damage is dealt: the message alone starts the clean-up, whose 2 s end between the checks
    // at 1 s and 2.1 s.
    h.Object("Body").SendMessage("OnAfterDead", 10.0f);
    h.RunSeconds(1);
    EXPECT_NE(h.scene().FindByPath("Body"), nullptr);
    h.RunSeconds(1.1f);
    EXPECT_EQ(h.scene().FindByPath("Body"), nullptr);
}

TEST(NavmeshPatrol, VisitsItsPointsInALoop) {
    SceneHarness h(nlohmann::json{
        {"objects",
         {{{"name", "P0"}, {"position", {2, 0, 0}}},
          {{"name", "P1"}, {"position", {2, 0, 2}}},
          {{"name", "P2"}, {"position", {0, 0, 2}}},
          {{"name", "Walker"},
           {"components",
            {{{"type", "NavMeshAgent"}}, {{"type", "NavmeshPatrol"}, {"points", {"P0", "P1", "P2"}}}}}}}}}
                       .dump());
    auto& patrol = h.Get<game::NavmeshPatrol>("Walker");
    // Lets the patrol start before its target is first recorded.
    h.Step();
    // Without a mesh the agent has no way left to go, so every frame it heads for the next.
    std::vector<int> next;
    for (int i = 0; i < 4; ++i) {
        next.push_back(patrol.destPoint());
        h.Step();
    }
    // Each target is compared with the one before it, so the starting point does not matter. Four
    // samples of three points take in the wrap from 2 to 0, as in 1, 2, 0, 1.
    for (size_t i = 1; i < next.size(); ++i) EXPECT_EQ(next[i], (next[i - 1] + 1) % 3) << i;
}

}  // namespace
