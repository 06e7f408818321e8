#pragma once

#include "engine/core/Component.h"

#include <string>

namespace game {

/// Collects a gem when the cat's body enters its trigger: one gem counted, the gem hidden and
/// removed a second later.
class TriggerDetector : public engine::Component {
public:
    static constexpr std::string_view TypeName = "TriggerDetector";
    /// Sound clip of the collection.
    std::string itemCollect;

    void OnTriggerEnter(engine::Collider& other) override;

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    bool collected_ = false;
};

}  // namespace game
