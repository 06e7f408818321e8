/*
 * Keeps tweens in one vector and advances them once per Step. Each factory reduces its animation
 * to two closures, begin to note the start value and apply to write the value for an eased
 * fraction, so the stepping code knows nothing of transforms. A TweenRef holds an id and looks the
 * tween up on each call, because entries move when the vector grows or is compacted. Ending a
 * tween only sets its killed flag; Step erases the flagged entries after its loop, so callbacks
 * can add and kill tweens while a loop is running.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"

#include <algorithm>
#include <memory>

namespace engine {

TweenRef& TweenRef::SetEase(Ease ease) {
    // An empty reference or an ended tween makes this a no-op, and the chain of setters still
    // continues.
    if (auto* tween = manager_ ? manager_->Find(id_) : nullptr) tween->ease = ease;
    return *this;
}

TweenRef& TweenRef::SetDelay(float seconds) {
    // Step checks the delay before anything else, so setting one on a tween that has already
    // started pauses it.
    if (auto* tween = manager_ ? manager_->Find(id_) : nullptr)
        tween->delay = std::max(0.0f, seconds);
    return *this;
}

TweenRef& TweenRef::SetLoops(int count, LoopType type) {
    if (auto* tween = manager_ ? manager_->Find(id_) : nullptr) {
        // Counts the repeats after the current play: 3 becomes 2, while 0 and 1 both become 0 and
        // play once.
        tween->loopsLeft = count < 0 ? -1 : std::max(0, count - 1);
        tween->loopType = type;
    }
    return *this;
}

TweenRef& TweenRef::SetIgnoreTimeScale(bool ignore) {
    if (auto* tween = manager_ ? manager_->Find(id_) : nullptr) tween->ignoreTimeScale = ignore;
    return *this;
}

TweenRef& TweenRef::OnComplete(std::function<void()> callback) {
    if (auto* tween = manager_ ? manager_->Find(id_) : nullptr)
        tween->onComplete = std::move(callback);
    return *this;
}

void TweenRef::Kill(bool complete) {
    if (auto* tween = manager_ ? manager_->Find(id_) : nullptr) manager_->Finish(*tween, complete);
}

bool TweenRef::IsActive() const {
    return manager_ && manager_->Find(id_) != nullptr;
}

TweenRef TweenManager::Add(GameObject* owner, float duration, std::function<void()> begin,
                           std::function<void(float)> apply) {
    Tween tween;
    // Ids start at 1 and are not reused, so 0 can mean none and an old reference cannot reach a
    // later tween.
    tween.id = nextId_++;
    tween.owner = owner;
    // Tells a tween whose owner was destroyed, which must end, from one that never had an owner,
    // which must go on.
    tween.bound = owner != nullptr;
    tween.duration = std::max(0.0f, duration);
    tween.begin = std::move(begin);
    tween.apply = std::move(apply);
    tweens_.push_back(std::move(tween));
    return TweenRef(this, tweens_.back().id);
}

namespace {

// Start and end of a transform tween, filled in when the tween starts (after its delay).
template <class V>
struct Span {
    V from{};
    V to{};
};

}  // namespace

TweenRef TweenManager::Move(Transform& target, glm::vec3 position, float duration) {
    // Shared because begin writes the span and apply reads it, and copies of either closure must
    // see the same values.
    auto span = std::make_shared<Span<glm::vec3>>();
    Handle<Transform> t = target;
    return Add(
        &target.gameObject(), duration,
        [=] {
            span->from = t->position();
            span->to = position;
        },
        [=](float k) { t->SetPosition(glm::mix(span->from, span->to, k)); });
}

TweenRef TweenManager::MoveLocal(Transform& target, glm::vec3 localPosition, float duration) {
    auto span = std::make_shared<Span<glm::vec3>>();
    Handle<Transform> t = target;
    return Add(
        &target.gameObject(), duration,
        [=] {
            span->from = t->localPosition();
            span->to = localPosition;
        },
        [=](float k) { t->SetLocalPosition(glm::mix(span->from, span->to, k)); });
}

TweenRef TweenManager::Scale(Transform& target, glm::vec3 localScale, float duration) {
    auto span = std::make_shared<Span<glm::vec3>>();
    Handle<Transform> t = target;
    return Add(
        &target.gameObject(), duration,
        [=] {
            span->from = t->localScale();
            span->to = localScale;
        },
        [=](float k) { t->SetLocalScale(glm::mix(span->from, span->to, k)); });
}

// Slerp takes the shorter way round, so a target 270 degrees away is reached by turning 90 degrees
// the other way; RotateBy makes the long turn.
TweenRef TweenManager::Rotate(Transform& target, glm::vec3 localEulerDegrees, float duration) {
    auto span = std::make_shared<Span<glm::quat>>();
    Handle<Transform> t = target;
    return Add(
        &target.gameObject(), duration,
        [=] {
            span->from = t->localRotation();
            span->to = QuatFromEuler(localEulerDegrees);
        },
        [=](float k) { t->SetLocalRotation(glm::slerp(span->from, span->to, k)); });
}

TweenRef TweenManager::RotateBy(Transform& target, glm::vec3 eulerDegrees, float duration) {
    auto span = std::make_shared<Span<glm::quat>>();
    Handle<Transform> t = target;
    // Scaling the angles before building the quaternion keeps full turns: 720 degrees at k = 0.5
    // is a whole turn.
    return Add(
        &target.gameObject(), duration, [=] { span->from = t->localRotation(); },
        [=](float k) { t->SetLocalRotation(span->from * QuatFromEuler(eulerDegrees * k)); });
}

TweenRef TweenManager::Value(float from, float to, float duration,
                             std::function<void(float)> onUpdate, GameObject* owner) {
    // The start value is already known, but begin must still be callable because Step calls it
    // without a test.
    return Add(
        owner, duration, [] {}, [=](float k) { onUpdate(from + (to - from) * k); });
}

TweenRef TweenManager::Value(glm::vec3 from, glm::vec3 to, float duration,
                             std::function<void(glm::vec3)> onUpdate, GameObject* owner) {
    return Add(
        owner, duration, [] {}, [=](float k) { onUpdate(glm::mix(from, to, k)); });
}

void TweenManager::KillAll(const GameObject& owner, bool complete) {
    // Walks by index and rereads the size because completion callbacks may add tweens and move the
    // vector.
    for (size_t i = 0; i < tweens_.size(); ++i)
        if (tweens_[i].bound && tweens_[i].owner.Get() == &owner) Finish(tweens_[i], complete);
}

bool TweenManager::IsTweening(const GameObject& owner) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) {
        // Killed tweens stay in the list until the next Step, so they must be skipped here.
        return !t.killed && t.bound && t.owner.Get() == &owner;
    });
}

// The pointer holds only until the list next changes, so callers use it at once and do not store
// it.
TweenManager::Tween* TweenManager::Find(uint64_t id) {
    for (Tween& tween : tweens_)
        if (tween.id == id && !tween.killed) return &tween;
    return nullptr;
}

void TweenManager::Finish(Tween& tween, bool complete) {
    if (tween.killed) return;
    // Set before the callbacks run, so one that kills this same tween returns at the check above
    // instead of completing it twice.
    tween.killed = true;
    if (!complete) return;
    // The callbacks may start tweens and move the list, so nothing of the tween is read after
    // the first one runs.
    const bool started = tween.started;
    const float end = Evaluate(tween.ease, 1);
    auto begin = tween.begin;
    auto apply = tween.apply;
    auto onComplete = tween.onComplete;
    // A tween completed during its delay has not filled its span yet; without begin, apply would
    // write default values.
    if (!started && begin) begin();
    if (apply) apply(end);
    if (onComplete) onComplete();
}

void TweenManager::Step() {
    // Completion callbacks wait until the loop and the erase are done, so they see a list without
    // the ended tweens.
    std::vector<std::function<void()>> completed;
    // The count is taken once, so tweens added by callbacks during this pass wait for the next
    // Step.
    for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
        Tween& tween = tweens_[i];
        if (tween.killed) continue;
        if (tween.bound && !tween.owner) {
            tween.killed = true;
            continue;
        }
        float dt = tween.ignoreTimeScale ? time_.unscaledDeltaTime() : time_.deltaTime();
        // Small tolerances keep float sums of frame times from costing a tween a whole frame.
        constexpr float kSlack = 1e-5f;
        if (tween.delay > 0) {
            tween.delay -= dt;
            if (tween.delay > kSlack) continue;
            // Time left over from the delay goes into the tween: a delay of 0.01 with a frame of
            // 0.03 leaves 0.02.
            dt = std::max(0.0f, -tween.delay);
            tween.delay = 0;
        }
        if (!tween.started) {
            tween.started = true;
            tween.begin();
        }
        tween.elapsed += dt;
        // A zero duration goes straight to 1, which also avoids dividing by zero.
        float progress = tween.duration > 0 && tween.elapsed + kSlack < tween.duration
                             ? tween.elapsed / tween.duration
                             : 1.0f;
        auto apply = tween.apply;  // an update callback may add tweens and move the vector
        apply(Evaluate(tween.ease, tween.reversed ? 1 - progress : progress));
        if (progress < 1) continue;
        // Indexed again because apply may have moved the vector and left the reference above
        // dangling.
        StepLoopOrFinish(tweens_[i], completed);
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.killed; });
    for (auto& callback : completed) callback();
}

void TweenManager::StepLoopOrFinish(Tween& tween, std::vector<std::function<void()>>& completed) {
    // The update callback may have killed the tween, which must then neither loop nor complete.
    if (tween.killed) return;
    if (tween.loopsLeft != 0) {
        if (tween.loopsLeft > 0) --tween.loopsLeft;
        // Keeps the overshoot so that loops do not drift: 1.02 of a 1 second tween carries on at
        // 0.02.
        tween.elapsed = tween.duration > 0 ? tween.elapsed - tween.duration : 0;
        if (tween.loopType == LoopType::PingPong) tween.reversed = !tween.reversed;
        return;
    }
    tween.killed = true;
    if (tween.onComplete) completed.push_back(std::move(tween.onComplete));
}

}  // namespace engine
