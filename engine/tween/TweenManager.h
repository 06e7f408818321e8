#pragma once

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class GameObject;
class Time;
class Transform;
class TweenManager;

/// How a looping tween repeats.
enum class LoopType { Restart, PingPong };

/// A reference to a running tween for setting it up or stopping it; harmless once it has ended.
class TweenRef {
public:
    /// A reference to nothing.
    TweenRef() = default;
    /// A reference to a tween of a manager.
    TweenRef(TweenManager* manager, uint64_t id) : manager_(manager), id_(id) {}

    /// Sets the easing curve.
    TweenRef& SetEase(Ease ease);
    /// Waits game (or real) seconds before starting.
    TweenRef& SetDelay(float seconds);
    /// Plays count times in all (-1 for ever), repeating as given.
    TweenRef& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Runs on real time, ignoring the time scale.
    TweenRef& SetIgnoreTimeScale(bool ignore = true);
    /// Called when the tween ends (not when it is killed without completing).
    TweenRef& OnComplete(std::function<void()> callback);
    /// Stops the tween; with complete it jumps to its end and calls OnComplete.
    void Kill(bool complete = false);
    /// Whether the tween is still running.
    bool IsActive() const;
    /// The tween's id (0 for none).
    uint64_t id() const { return id_; }

private:
    TweenManager* manager_ = nullptr;
    uint64_t id_ = 0;
};

/// Runs the move, scale, rotate and value tweens of one scene, stepped by the frame loop.
/// A tween bound to an object ends silently when that object is destroyed.
class TweenManager {
public:
    /// A manager stepping on the given clock.
    explicit TweenManager(const Time& time) : time_(time) {}

    /// Moves a transform to a world position.
    TweenRef Move(Transform& target, glm::vec3 position, float duration);
    /// Moves a transform to a local position.
    TweenRef MoveLocal(Transform& target, glm::vec3 localPosition, float duration);
    /// Scales a transform to a local scale.
    TweenRef Scale(Transform& target, glm::vec3 localScale, float duration);
    /// Turns a transform to local Euler degrees.
    TweenRef Rotate(Transform& target, glm::vec3 localEulerDegrees, float duration);
    /// Turns a transform by Euler degrees relative to where it starts (can exceed a half turn).
    TweenRef RotateBy(Transform& target, glm::vec3 eulerDegrees, float duration);
    /// Runs a number from one value to another, calling onUpdate with each value.
    TweenRef Value(float from, float to, float duration, std::function<void(float)> onUpdate,
                   GameObject* owner = nullptr);
    /// Runs a vector from one value to another, calling onUpdate with each value.
    TweenRef Value(glm::vec3 from, glm::vec3 to, float duration,
                   std::function<void(glm::vec3)> onUpdate, GameObject* owner = nullptr);

    /// Stops every tween bound to an object.
    void KillAll(const GameObject& owner, bool complete = false);
    /// Whether any tween is bound to an object.
    bool IsTweening(const GameObject& owner) const;
    /// Advances every tween by the frame's time.
    void Step();
    /// Number of running tweens.
    size_t Count() const { return tweens_.size(); }

private:
    friend class TweenRef;

    struct Tween {
        uint64_t id = 0;
        Handle<GameObject> owner;
        bool bound = false;
        float duration = 0;
        float delay = 0;
        float elapsed = 0;
        Ease ease = Ease::Linear;
        int loopsLeft = 0;
        LoopType loopType = LoopType::Restart;
        bool ignoreTimeScale = false;
        bool started = false;
        bool reversed = false;
        bool killed = false;
        std::function<void()> begin;
        std::function<void(float)> apply;
        std::function<void()> onComplete;
    };

    TweenRef Add(GameObject* owner, float duration, std::function<void()> begin,
                 std::function<void(float)> apply);
    Tween* Find(uint64_t id);
    void Finish(Tween& tween, bool complete);
    void StepLoopOrFinish(Tween& tween, std::vector<std::function<void()>>& completed);

    const Time& time_;
    std::vector<Tween> tweens_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
