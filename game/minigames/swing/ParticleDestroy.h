#pragma once

#include "engine/core/Component.h"

namespace game {

/// Removes a short-lived effect a few seconds after it starts.
class ParticleDestroy : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ParticleDestroy";
    /// Seconds the effect lives.
    float lifetime = 3;

    void Start() override;

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
