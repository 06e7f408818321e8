#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// A sleeping puppy that wakes up and barks while the pet is within its trigger volume, turns to
/// watch it, and goes back to sleep when it leaves.
class PuppyFriend : public engine::Component {
public:
    static constexpr std::string_view TypeName = "PuppyFriend";
    /// The achievement reported each time the pet wakes it.
    static constexpr std::string_view kAchievement = "achievementAnnoyTheDog";

    /// Falls asleep.
    void Start() override;
    /// Wakes up and barks when the pet comes in.
    void OnTriggerEnter(engine::Collider& other) override;
    /// Stays awake and watches the pet while it is near.
    void OnTriggerStay(engine::Collider& other) override;
    /// Falls asleep again and stops barking.
    void OnTriggerExit(engine::Collider& other) override;
    /// Declares the type.
    static void Describe(engine::TypeBuilder&) {}

private:
    void WatchPet(const engine::Collider& pet);
};

}  // namespace game
