/*
 * Plays animation clips on a transform and its children, mixing clips that overlap by their
 * weights. Awake makes one state per clip, and clips, states_, fadeRates_ and targets_ share the
 * same index, so the clip list must keep its order and size afterwards. Play, CrossFade and the
 * queue all start a clip through Start. Each Update then moves the enabled states on, fires their
 * events, writes the blended pose, switches off what has ended and last looks at the queue.
 */
#include "engine/animation/Animation.h"

#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"

#include <algorithm>

namespace engine {

void Animation::Awake() {
    states_.clear();
    for (const AnimationClip& c : clips)
        states_.push_back(AnimationState{c.name, 1, 0, 0, false, c.Length()});
    fadeRates_.assign(states_.size(), 0);
    // Needs the states built above, since Play looks the name up in them. With no clip named, the
    // first one plays.
    if (playAutomatically && !clips.empty()) Play(clip.empty() ? clips.front().name : clip);
}

void Animation::Update() {
    float dt = time().deltaTime();
    ended_.clear();
    for (size_t i = 0; i < states_.size(); ++i) {
        AnimationState& state = states_[i];
        if (!state.enabled) continue;
        const AnimationClip& c = clips[i];
        // Kept so that FireEvents gets the whole span of time this frame covered.
        double before = state.time;
        // The time is not wrapped here: a looping state runs on past its length, and ApplyPose
        // folds it back into the clip.
        state.time += static_cast<double>(dt) * state.speed;
        bool loops = c.wrapMode == WrapMode::Loop || c.wrapMode == WrapMode::PingPong;
        FireEvents(c.events, before, state.time, state.length, loops, gameObject());
        // Fade rates are weight per second: a fade of 0.25 s has rate 4, which adds 0.08 in a
        // frame of 0.02 s.
        state.weight = Clamp01(state.weight + fadeRates_[i] * dt);
        // Only Once clips end by themselves. The tolerance covers summed frame times that land a
        // hair short of the length.
        bool finished =
            c.wrapMode == WrapMode::Once && state.time + kAnimationTimeEpsilon >= state.length;
        if (finished || (fadeRates_[i] < 0 && state.weight <= 0)) ended_.push_back(i);
    }
    ApplyPose();  // a clip that ended this frame still shows its last pose
    for (size_t i : ended_) {
        states_[i].enabled = false;
        states_[i].weight = 0;
        fadeRates_[i] = 0;
    }
    StartQueued();
}

bool Animation::Play(std::string_view name) {
    int index = Index(name);
    // An unknown name changes nothing: the playing clip and the queue stay as they are.
    if (index < 0) return false;
    queue_.clear();
    Start(static_cast<size_t>(index), 0);
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
    if (int index = Index(name); index >= 0) {
        queue_.clear();
        Start(static_cast<size_t>(index), fadeLength);
    }
}

void Animation::PlayQueued(std::string_view name) {
    // Only known names enter the queue, which StartQueued relies on. If nothing is playing, the
    // clip starts within this call.
    if (Index(name) >= 0) queue_.push_back(Queued{std::string(name), 0});
    StartQueued();
}

void Animation::CrossFadeQueued(std::string_view name, float fadeLength) {
    if (Index(name) >= 0) queue_.push_back(Queued{std::string(name), std::max(fadeLength, 0.0f)});
    StartQueued();
}

void Animation::Stop() {
    queue_.clear();
    for (AnimationState& state : states_) {
        state.enabled = false;
        state.weight = 0;
        state.time = 0;
    }
    std::fill(fadeRates_.begin(), fadeRates_.end(), 0.0f);
}

// Leaves the queue alone, so if nothing else is playing, the next queued clip starts in the coming
// Update.
void Animation::Stop(std::string_view name) {
    if (int index = Index(name); index >= 0) {
        states_[static_cast<size_t>(index)].enabled = false;
        states_[static_cast<size_t>(index)].weight = 0;
    }
}

bool Animation::IsPlaying(std::string_view name) const {
    int index = Index(name);
    return index >= 0 && states_[static_cast<size_t>(index)].enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(),
                       [](const AnimationState& s) { return s.enabled; });
}

// The pointer leads into states_ and goes stale when Awake builds the list again.
AnimationState* Animation::State(std::string_view name) {
    int index = Index(name);
    return index < 0 ? nullptr : &states_[static_cast<size_t>(index)];
}

float Animation::GetClipLength(std::string_view name) {
    AnimationState* state = State(name);
    return state ? state->length : 0;
}

void Animation::SetSpeed(std::string_view name, float speed) {
    if (AnimationState* state = State(name)) state->speed = speed;
}

// When two clips share a name, the first one wins.
int Animation::Index(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    missing_.Warn(*this, "clip", name);
    return -1;
}

void Animation::Start(size_t index, float fade) {
    for (size_t i = 0; i < states_.size(); ++i) {
        AnimationState& state = states_[i];
        if (i == index) {
            // A clip that is still playing keeps its weight, so fading to it again does not make
            // it drop out first.
            if (!state.enabled) state.weight = 0;
            state.enabled = true;
            state.time = 0;
            fadeRates_[i] = fade > 0 ? 1 / fade : 0;
            if (fade <= 0) state.weight = 1;
        } else if (state.enabled) {
            fadeRates_[i] = fade > 0 ? -1 / fade : 0;
            if (fade <= 0) {
                state.enabled = false;
                state.weight = 0;
            }
        }
    }
}

void Animation::StartQueued() {
    while (!queue_.empty()) {
        const Queued& next = queue_.front();
        // Every playing clip has to agree. With length 2, speed 2 and a fade of 0.25, a queued
        // cross-fade starts at clip time 1.5, which is 0.25 s before the end. A plain queued clip
        // waits for as long as a looping clip is enabled.
        bool ready = true;
        for (const AnimationState& state : states_) {
            if (!state.enabled) continue;
            // Plain queued clips wait for the others to finish; cross-faded ones start the fade
            // so that it ends with the clip playing now.
            ready = next.fade > 0 && state.speed > 0 &&
                    state.time + kAnimationTimeEpsilon >= state.length - next.fade * state.speed;
            if (!ready) break;
        }
        if (!ready) return;
        Start(static_cast<size_t>(Index(next.name)), next.fade);
        // Removed only after Start, because next refers to this entry.
        queue_.pop_front();
    }
}

// Sizes the remembered targets on first use and again when the number of clips or tracks has
// changed.
std::vector<Animation::TrackTarget>& Animation::TrackTargets(size_t clip) {
    if (targets_.size() != clips.size()) targets_.resize(clips.size());
    std::vector<TrackTarget>& known = targets_[clip];
    if (known.size() != clips[clip].tracks.size()) known.assign(clips[clip].tracks.size(), {});
    return known;
}

Transform* Animation::Target(Transform& self, const std::string& path, TrackTarget& known) {
    if (path.empty()) return &self;
    // A remembered child is used again while it still lies somewhere below self, even if its path
    // has changed. If it is gone or was moved out, the path is searched again.
    if (Transform* kept = known.transform.Get()) {
        for (Transform* up = kept->parent(); up; up = up->parent())
            if (up == &self) return kept;
    }
    Transform* found = self.Find(path);
    known.transform = found;
    return found;
}

void Animation::ApplyPose() {
    // A member rather than a local, so its memory is reused from frame to frame.
    std::vector<Blend>& blends = blends_;
    blends.clear();
    Transform& self = transform();
    for (size_t i = 0; i < states_.size(); ++i) {
        const AnimationState& state = states_[i];
        if (!state.enabled || state.weight <= 0) continue;
        float at = clips[i].WrapTime(state.time);
        std::vector<TrackTarget>& known = TrackTargets(i);
        for (size_t k = 0; k < clips[i].tracks.size(); ++k) {
            const AnimationTrack& track = clips[i].tracks[k];
            Transform* target = Target(self, track.path, known[k]);
            if (!target) {
                missing_.Warn(*this, "animated child", track.path);
                continue;
            }
            // Tracks of different clips that drive the same property of the same transform add up
            // in one entry.
            auto blend = std::find_if(blends.begin(), blends.end(), [&](const Blend& b) {
                return b.target == target && b.property == track.property;
            });
            if (blend == blends.end())
                blend = blends.insert(blends.end(), Blend{target, track.property});
            glm::vec3 value = track.Sample(at);
            if (track.property == AnimatedProperty::Rotation) {
                glm::quat q = known[k].rotation.Of(value);
                // q and -q are the same rotation, but adding them with opposite signs would cancel
                // out, so q is turned to the side of the sum.
                if (glm::dot(q, blend->rotation) < 0) q = -q;
                blend->rotation += q * state.weight;
            } else {
                blend->sum += value * state.weight;
            }
            blend->weight += state.weight;
        }
    }
    // Dividing by the total weight gives a true average: x = 0 at weight 0.25 and x = 4 at 0.75
    // give 3. A lone clip fading in therefore shows its full pose from the start. Rotations need
    // no division, as normalising removes the scale.
    for (const Blend& b : blends) {
        switch (b.property) {
            case AnimatedProperty::Position:
                b.target->SetLocalPosition(b.sum / b.weight);
                break;
            case AnimatedProperty::Scale:
                b.target->SetLocalScale(b.sum / b.weight);
                break;
            case AnimatedProperty::Rotation:
                b.target->SetLocalRotation(glm::normalize(b.rotation));
                break;
        }
    }
}

void Animation::Describe(TypeBuilder& builder) {
    // Stop is overloaded, so the cast picks the version without a name.
    builder.Field("clips", &Animation::clips)
        .Field("clip", &Animation::clip)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Operation("Play", &Animation::PlayOperation)
        .Operation("CrossFade", &Animation::CrossFadeOperation)
        .Operation("Stop", static_cast<void (Animation::*)()>(&Animation::Stop));
}

}  // namespace engine
