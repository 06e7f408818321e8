#pragma once

#include "engine/core/GameObject.h"
#include "game/interactions/AIFollow.h"

namespace game {

/// The area an animal guards: anything inside makes it chase, leaving stops it.
class AnimalChaseArea : public engine::Component {
public:
    static constexpr std::string_view TypeName = "AnimalChaseArea";
    /// The animal that chases.
    engine::Handle<AIFollow> FollowingObject;

    /// Starts the chase.
    void OnTriggerEnter(engine::Collider&) override { SetFollowing(true); }
    /// Keeps the chase on.
    void OnTriggerStay(engine::Collider&) override { SetFollowing(true); }
    /// Stops the chase.
    void OnTriggerExit(engine::Collider&) override { SetFollowing(false); }
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("FollowingObject", &AnimalChaseArea::FollowingObject, engine::FieldFlags::Required);
    }

private:
    void SetFollowing(bool following);
};

}  // namespace game
