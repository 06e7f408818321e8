/*
 * Steers an enemy each frame: AIState picks the goal, Update turns toward it, sets the motor's
 * wanted velocity and decides whether to strike, and MeleeDamage delivers the strike. The mode
 * chosen in Update from the distance to the quarry is read by AIState on the next frame. Two
 * distances are in play: distance is the horizontal one to the goal, TargetDistance the full one
 * to the quarry. Taking damage and dying are inherited from DamageManager.
 */
#include "game/combat/Enemy.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/DamagePack.h"
#include "game/combat/EnemyCharacterMotor.h"
#include "game/combat/FacingTest.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <vector>

namespace game {
namespace {

constexpr float kTurnRate = 2;
constexpr float kStuckDistance = 0.1f;
constexpr float kFallenBelow = -300;
constexpr float kStrikePush = 500;
// Integer draws leave out the upper bound, so Range(0, 10) above 5 means 6 to 9, four chances in
// ten.
constexpr int kHeadForTargetAbove = 5;
constexpr int kMinDecisionFrames = 50;
constexpr int kMaxDecisionFrames = 300;

}  // namespace

void Enemy::Describe(engine::TypeBuilder& b) {
    // Adds the inherited hit point fields, so that enemy data can set them as well.
    DamageManager::Describe(b);
    b.Field("Target", &Enemy::Target)
        .Field("TargetTag", &Enemy::TargetTag)
        .Field("Speed", &Enemy::Speed)
        .Field("reconLength", &Enemy::reconLength)
        .Field("AttackEngageDistance", &Enemy::AttackEngageDistance)
        .Field("AttackDistance", &Enemy::AttackDistance)
        .Field("AttackTime", &Enemy::AttackTime)
        .Field("AttackDamage", &Enemy::AttackDamage);
}

void Enemy::Start() {
    attackTimeTemp = time().time();
    PickWanderPoint();
    // A tagged object replaces a Target set in the data; when none is found, that Target stays.
    if (engine::GameObject* quarry = scene().FindWithTag(TargetTag)) Target = &quarry->transform();
    if (engine::Transform* target = Target.Get()) PositionTarget = target->position();
    motor = gameObject().GetComponent<EnemyCharacterMotor>();
    Init();
}

void Enemy::PickWanderPoint() {
    engine::Random& random = context().random;
    // The square is centred on where the enemy stands now, so successive wander points can carry
    // it far from its start. A reconLength of 300 gives offsets from -300 to 299.
    const int a = random.Range(-reconLength, reconLength);
    const int b = random.Range(-reconLength, reconLength);
    PositionTarget = transform().position() + glm::vec3(a, 0, b);
}

void Enemy::AIState() {
    engine::Transform* target = Target.Get();
    if (AItypes == AItype::Attacker) {
        if (target)
            PositionTarget = target->position();
        else
            AItypes = AItype::Recon;
        return;
    }
    // Counts frames, not seconds. aiTime starts at 0, so the first wandering frame decides at
    // once; a draw of 50 then puts the next decision 50 wandering frames later. Pursuit leaves the
    // count untouched.
    if (--aiTime > 0) return;
    engine::Random& random = context().random;
    if (target && random.Range(0, 10) > kHeadForTargetAbove)
        PositionTarget = target->position();
    else
        PickWanderPoint();
    aiTime = random.Range(kMinDecisionFrames, kMaxDecisionFrames);
}

void Enemy::Update() {
    IsMoving = false;
    AIState();
    const glm::vec3 position = transform().position();
    const float moved = glm::distance(position, lastPos);
    // Levelling the goal keeps the enemy upright while it turns and makes distance horizontal.
    PositionTarget.y = position.y;
    const glm::vec3 toGoal = PositionTarget - position;
    // A zero vector gives no direction to look in, so the rotation is kept when the enemy stands
    // on its goal.
    if (glm::length(toGoal) > 0) {
        // The cap stops a long frame from turning past the goal: 0.6 s times 2 would be 1.2 and
        // becomes 1.
        const float share = std::min(time().deltaTime() * kTurnRate, 1.0f);
        transform().SetRotation(
            glm::slerp(transform().rotation(), engine::LookRotation(toGoal), share));
    }
    distance = glm::length(toGoal);
    engine::Transform* target = Target.Get();
    if (!target) {
        // Stored on this early exit too, so that moved spans a single frame when a quarry is
        // present again.
        lastPos = position;
        return;
    }
    TargetDistance = glm::distance(position, target->position());
    AItypes = TargetDistance < AttackEngageDistance ? AItype::Attacker : AItype::Recon;
    SetVelocityParameter(1);
    EnemyCharacterMotor* walker = motor.Get();
    if (distance > AttackDistance && walker) {
        // The push follows the current facing, not the line to the goal, so the enemy walks in a
        // curve while it is still turning.
        walker->inputMoveDirection = transform().forward() * static_cast<float>(Speed);
        IsMoving = true;
    }
    const bool walking = TargetDistance > AttackDistance;
    if (walker) walker->SetEnabled(walking);
    SetVelocityParameter(walking ? 1.0f : 0.0f);
    const float now = time().time();
    // During pursuit the goal is the quarry, so distance is within reach whenever TargetDistance
    // is. On the frame the mode switches, the goal may still be a wander point, and then the
    // strike needs an enemy that has barely moved. With the default distances, Attacker mode
    // begins below 10, so strikes do too, although the reach is 20.
    if ((moved < kStuckDistance || distance <= AttackDistance) && AItypes == AItype::Attacker &&
        TargetDistance <= AttackDistance && now - attackTimeTemp >= AttackTime) {
        if (engine::Animator* animator = AnimationModel.Get()) animator->SetTrigger("Attack");
        MeleeDamage();
        attackTimeTemp = now;
    }
    lastPos = position;
    if (position.y < kFallenBelow) scene().Destroy(gameObject());
}

void Enemy::MeleeDamage() {
    const glm::vec3 position = transform().position();
    const glm::vec3 facing = transform().forward();
    // A body with several colliders (the pet's body and its reach volume) takes one strike.
    std::vector<const engine::GameObject*> struckAlready;
    for (engine::Collider* collider :
         engine::Physics::OverlapSphere(scene(), position, AttackDistance)) {
        engine::GameObject& struck = collider->gameObject();
        if (!struck.CompareTag(TargetTag) || !InFront(position, facing, struck)) continue;
        if (std::find(struckAlready.begin(), struckAlready.end(), &struck) != struckAlready.end())
            continue;
        struckAlready.push_back(&struck);
        engine::Log::Info("MeleeDamage");
        SendHit(struck, DamagePack{static_cast<float>(AttackDamage), facing, facing});
        if (auto* body = struck.GetComponent<engine::Rigidbody>())
            body->AddForce(facing * kStrikePush);
    }
}

void Enemy::SetVelocityParameter(float value) {
    if (engine::Animator* animator = AnimationModel.Get()) animator->SetFloat("Velocity", value);
}

}  // namespace game
