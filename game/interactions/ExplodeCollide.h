#pragma once

#include "engine/core/GameObject.h"

namespace engine {
class MeshExploder;
}

namespace game {

/// A breakable prop: once armed, the first hit by something with the tag (in any letter case)
/// breaks it into pieces with the scene's mesh exploder.
class ExplodeCollide : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ExplodeCollide";
    /// Tag of what breaks it.
    std::string CollisionTag = "Floor";

    /// Finds the exploder and arms the prop.
    void Start() override;
    /// Arms the prop.
    void MakeBreakable() { started_ = true; }
    /// Breaks it at the first hit by a tagged object.
    void OnCollisionEnter(const engine::Collision& collision) override;
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("CollisionTag", &ExplodeCollide::CollisionTag)
            .Operation("MakeBreakable", &ExplodeCollide::MakeBreakable);
    }

private:
    engine::Handle<engine::MeshExploder> exploder_;
    bool collided_ = false;
    bool started_ = false;
    float armingDelay_ = 0;
};

}  // namespace game
