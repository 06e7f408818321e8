#pragma once

#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace game {

/// A throw toy: spawns one throwable item at a time for the finger to swipe.
class SpawnThrowItem : public engine::Component {
public:
    /// Prefabs of the items, one chosen at random per spawn.
    std::vector<std::string> ItemsToSpawn;

    /// The scene's active spawner (the last one started), or nullptr.
    static SpawnThrowItem* Instance(const engine::Scene& scene);
    /// Becomes the active spawner and starts the toy.
    void Start() override;
    /// Spawns the next item; the cat's head follows it.
    void Spawn();
    /// Puts the items away and finishes the toy.
    void Cleanup();
    /// Starts the toy.
    virtual void GameStart() = 0;
    /// Finishes the toy.
    virtual void GameFinish() = 0;
    /// Declares the fields shared by the throw toys.
    static void Describe(engine::TypeBuilder& b);

protected:
    /// Makes this the scene's active spawner.
    void BecomeActive();

private:
    bool active_ = false;
};

}  // namespace game
