#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// Base of the pick-ups: the pet (an object tagged "Player") entering the trigger volume
/// collects it, and it is gone.
class Collectable : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Collectable";

    /// Collected when the object is the pet; other objects are ignored.
    void Collect(engine::GameObject& by);
    /// Something entered the trigger volume.
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    /// Adds the pick-up to the wallet.
    virtual void AddToWallet() = 0;
};

}  // namespace game
