#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

#include <map>
#include <string>

namespace physics_test {

/// Counts the contact callbacks its object receives, per kind and other object, and can destroy
/// its own object (or the other one) from inside a callback.
class ContactRecorder : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ContactRecorder";
    /// Destroys its own object on the first collision or trigger entry.
    bool DestroySelf = false;
    /// Destroys the other object on the first collision or trigger entry.
    bool DestroyOther = false;

    /// How many calls of a kind ("CollisionEnter", "TriggerExit", ...) arrived.
    int Count(const std::string& kind) const {
        auto it = counts.find(kind);
        return it == counts.end() ? 0 : it->second;
    }

    std::map<std::string, int> counts;
    engine::Collision lastEnter;

    void OnCollisionEnter(const engine::Collision& c) override {
        lastEnter = c;
        Hit("CollisionEnter", *c.gameObject);
    }
    void OnCollisionStay(const engine::Collision& c) override {
        Hit("CollisionStay", *c.gameObject);
    }
    void OnCollisionExit(const engine::Collision& c) override {
        Hit("CollisionExit", *c.gameObject);
    }
    void OnTriggerEnter(engine::Collider& c) override { Hit("TriggerEnter", c.gameObject()); }
    void OnTriggerStay(engine::Collider& c) override { Hit("TriggerStay", c.gameObject()); }
    void OnTriggerExit(engine::Collider& c) override { Hit("TriggerExit", c.gameObject()); }

    static void Describe(engine::TypeBuilder& b) {
        b.Field("DestroySelf", &ContactRecorder::DestroySelf)
            .Field("DestroyOther", &ContactRecorder::DestroyOther);
    }

private:
    void Hit(const std::string& kind, engine::GameObject& other) {
        ++counts[kind];
        if (kind.ends_with("Enter") && DestroySelf) scene().Destroy(gameObject());
        if (kind.ends_with("Enter") && DestroyOther) scene().Destroy(other);
    }
};

}  // namespace physics_test
