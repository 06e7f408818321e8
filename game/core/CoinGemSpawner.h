#pragma once

#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace game {

/// Places coins and diamonds on a random selection of marked points when a place starts.
class CoinGemSpawner : public engine::Component {
public:
    static constexpr std::string_view TypeName = "CoinGemSpawner";
    /// Prefab of a coin.
    std::string CoinPrefab;
    /// Prefab of a diamond.
    std::string DiamondPrefab;
    /// Its direct children are the coin points.
    engine::Handle<engine::Transform> CoinSpawnPointsParent;
    /// Its direct children are the diamond points (optional).
    engine::Handle<engine::Transform> DiamondSpawnPointsParent;
    /// Coins to place (lowered to the number of points).
    int NumCoinsToSpawn = 20;
    /// Diamonds to place (lowered to the number of points).
    int NumDiamondsToSpawn = 4;

    /// Places the collectables.
    void Start() override;
    /// The points in a random order: each index in turn swaps with a random later-or-same one.
    static std::vector<engine::Transform*> Shuffled(const engine::Transform& parent,
                                                    engine::Random& random);
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("CoinPrefab", &CoinGemSpawner::CoinPrefab)
            .Field("DiamondPrefab", &CoinGemSpawner::DiamondPrefab)
            .Field("CoinSpawnPointsParent", &CoinGemSpawner::CoinSpawnPointsParent)
            .Field("DiamondSpawnPointsParent", &CoinGemSpawner::DiamondSpawnPointsParent)
            .Field("NumCoinsToSpawn", &CoinGemSpawner::NumCoinsToSpawn)
            .Field("NumDiamondsToSpawn", &CoinGemSpawner::NumDiamondsToSpawn);
    }

private:
    void Spawn(const engine::Handle<engine::Transform>& parent, int& count,
               const std::string& prefab);
};

}  // namespace game
