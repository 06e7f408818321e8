#pragma once

#include "engine/core/GameObject.h"
#include "engine/motion/DestructibleBarrel.h"

namespace game {

/// Bursts a barrel a second after its object is shown.
class BarrelExploder : public engine::Component {
public:
    static constexpr std::string_view TypeName = "BarrelExploder";
    /// The barrel burst.
    engine::Handle<engine::DestructibleBarrel> Barrel;

    /// Schedules the barrel's burst.
    void OnEnable() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("Barrel", &BarrelExploder::Barrel, engine::FieldFlags::Required);
    }
};

}  // namespace game
