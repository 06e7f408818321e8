/*
 * Each time the component is enabled, it schedules the barrel's own "Crushing" operation by name,
 * one second ahead.
 */
#include "game/interactions/BarrelExploder.h"

#include "engine/core/Log.h"
#include "engine/motion/DestructibleBarrel.h"

namespace game {

void BarrelExploder::OnEnable() {
    engine::Log::Info("BarrelExploder Crushing");
    if (engine::DestructibleBarrel* barrel = Barrel.Get()) barrel->Invoke("Crushing", 1);
}

}  // namespace game
