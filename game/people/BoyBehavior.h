#pragma once

#include "game/people/PeopleBehavior.h"

#include <glm/glm.hpp>

namespace game {

/// A boy who either drives his toy tank by remote control or reads a book on his chair; the pet
/// makes him put the book away or drop the remote, which stops the tank.
class BoyBehavior : public PeopleBehavior {
public:
    static constexpr std::string_view TypeName = "BoyBehavior";
    /// What he does.
    enum class BoyActivity { RemoteControlTank = 0, ReadingBook = 1 };

    /// The remote control in his hand.
    engine::Handle<engine::GameObject> RemoteControl;
    /// The book he reads.
    engine::Handle<engine::GameObject> Book;
    /// The toy tank, which drives its route on its spline animator.
    engine::Handle<engine::GameObject> Tank;
    /// The chair he reads on.
    engine::Handle<engine::Transform> Chair;
    /// Local position of the chair while he reads.
    glm::vec3 ChairPosition{0};
    /// Rotation of the chair while he reads, as Euler degrees.
    glm::vec3 ChainAngles{0};

    /// Chooses and sets up an activity.
    void OnEnable() override;
    /// Puts the book away, or drops the remote and stops the tank.
    void HandleInteraction() override;
    /// The activity chosen last.
    BoyActivity currentActivity() const { return currentActivity_; }
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    void StartReading();
    void StartDriving();
    void SetTankDriving(bool driving) const;

    BoyActivity currentActivity_ = BoyActivity::RemoteControlTank;
};

}  // namespace game
