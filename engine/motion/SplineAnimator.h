#pragma once

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"

#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <vector>

namespace engine {

/// What a path mover does at the end of its path.
enum class PathMode { Once, Loop, PingPong };

template <>
struct EnumNames<PathMode> {
    static constexpr std::array<std::string_view, 3> names = {"Once", "Loop", "PingPong"};
};

/// Moves its object along a smooth Catmull-Rom path through points over a duration while it is
/// enabled and playing; at the end it stops, starts again, or turns back.
class SplineAnimator : public Component {
public:
    static constexpr std::string_view TypeName = "SplineAnimator";
    /// The path's points in world space (used when path is not set).
    std::vector<glm::vec3> points;
    /// An object whose children are the points, in order (takes precedence over points).
    Handle<Transform> path;
    /// Seconds from one end to the other.
    float duration = 5;
    /// What happens at the end.
    PathMode mode = PathMode::Once;
    /// Whether the object turns to face where it goes.
    bool lookForward = true;
    /// Whether it plays from the start.
    bool playOnStart = true;

    /// Starts playing when set to.
    void Start() override;
    /// Moves along the path.
    void Update() override;
    /// Plays from where it is.
    void Play() { playing_ = true; }
    /// Stops where it is.
    void Stop() { playing_ = false; }
    /// Starts again from the beginning.
    void Restart();
    /// Whether it is moving.
    bool isPlaying() const { return playing_; }
    /// Position along the path from 0 to 1.
    float progress() const { return progress_; }
    /// Calls a function each time a path played once reaches its end; returns the subscription.
    int SubscribeCompleted(std::function<void()> listener);
    /// Ends a subscription (an unknown one does nothing).
    void UnsubscribeCompleted(int subscription);
    /// Declares the fields and operations.
    static void Describe(TypeBuilder& builder);

private:
    std::vector<glm::vec3> Points() const;
    void AnnounceCompleted();

    std::vector<std::pair<int, std::function<void()>>> completedListeners_;
    int lastSubscription_ = 0;

    bool playing_ = false;
    float progress_ = 0;
    float direction_ = 1;
};

}  // namespace engine
