#pragma once

#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace game {

/// The laser toy: a dot on the floor follows the finger and the cat chases it, pouncing when
/// it gets close; boxes drop into the room now and then.
class CatLaser : public engine::Component {
public:
    static constexpr std::string_view TypeName = "CatLaser";

    /// The laser dot.
    engine::Handle<engine::GameObject> LaserParticle;
    /// Height of the dot above the floor.
    float VerticalOffset = 0.1f;
    /// The cat pounces within this distance of the dot.
    float StopDistance = 1;
    /// Where boxes drop.
    std::vector<engine::Handle<engine::GameObject>> LaserDropPoints;
    /// Prefabs of the boxes.
    std::vector<std::string> DropItems;
    /// Seconds between box drops.
    float DropItemSpawnTime = 10;
    /// Layers the finger's ray hits (the floor).
    int LayerMask = 1 << 28;

    /// Shows the dot and starts the box drops.
    void Start() override;
    /// Moves the dot and the cat with the touches.
    void Update() override;
    /// Stops the drops and hides the boxes.
    void Cleanup();
    /// Whether the cat is pouncing on the dot.
    bool interactingWithLaser() const { return interactingWithLaser_; }
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    void DropBox();
    void EndPounce();
    void PointAt(glm::vec2 screenPoint);
    bool goingHome_ = false;
    bool interactingWithLaser_ = false;
};

}  // namespace game
