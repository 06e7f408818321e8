#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingNames.h"
#include "engine/math/CachedEulerRotation.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The playback of one clip of an Animation component.
struct AnimationState {
    /// The clip's name.
    std::string name;
    /// Playback speed (0 pauses, negative plays backwards).
    float speed = 1;
    /// Seconds played.
    double time = 0;
    /// Blend weight from 0 to 1.
    float weight = 0;
    /// Whether it is playing.
    bool enabled = false;
    /// Seconds of the clip.
    float length = 0;
};

/// Plays named clips of keyframed transforms: plays, cross-fades and queues them, and reports
/// their lengths and whether they play.
class Animation : public Component {
public:
    static constexpr std::string_view TypeName = "Animation";
    /// The clips.
    std::vector<AnimationClip> clips;
    /// The clip played when the object awakes (empty: the first clip).
    std::string clip;
    /// Whether that clip starts by itself.
    bool playAutomatically = true;

    /// Prepares the clips' states and starts the default one.
    void Awake() override;
    /// Advances the playing clips, applies their poses and starts queued clips.
    void Update() override;

    /// Plays a clip from its start, stopping the others; false when there is no such clip.
    bool Play(std::string_view name);
    /// Fades a clip in and the others out over some seconds.
    void CrossFade(std::string_view name, float fadeLength = 0.3f);
    /// Plays a clip once the ones playing now have finished.
    void PlayQueued(std::string_view name);
    /// Cross-fades to a clip as the one playing now nears its end.
    void CrossFadeQueued(std::string_view name, float fadeLength = 0.3f);
    /// Stops every clip and forgets the queue.
    void Stop();
    /// Stops one clip.
    void Stop(std::string_view name);
    /// Whether a clip is playing.
    bool IsPlaying(std::string_view name) const;
    /// Whether any clip is playing.
    bool isPlaying() const;
    /// The playback of a clip, or nullptr (reported once) when there is no such clip.
    AnimationState* State(std::string_view name);
    /// Seconds of a clip (0 when there is no such clip).
    float GetClipLength(std::string_view name);
    /// Sets the playback speed of a clip.
    void SetSpeed(std::string_view name, float speed);
    /// Declares the fields and operations.
    static void Describe(TypeBuilder& builder);

private:
    struct Queued {
        std::string name;
        float fade = 0;
    };
    // The weighted sum of one property of one transform over the playing clips.
    struct Blend {
        Transform* target = nullptr;
        AnimatedProperty property = AnimatedProperty::Position;
        glm::vec3 sum{0, 0, 0};
        glm::quat rotation{0, 0, 0, 0};
        float weight = 0;
    };
    // What one track of one clip animates: the transform, found by path once and kept while it
    // stays under this object, and its last rotation turned into a quaternion (held poses and
    // flat stretches of a track sample the same angles frame after frame).
    struct TrackTarget {
        Handle<Transform> transform;
        CachedEulerRotation rotation;
    };

    int Index(std::string_view name) const;
    void Start(size_t index, float fade);
    void StartQueued();
    void ApplyPose();
    std::vector<TrackTarget>& TrackTargets(size_t clip);
    Transform* Target(Transform& self, const std::string& path, TrackTarget& known);
    void PlayOperation(std::string name) { Play(name); }
    void CrossFadeOperation(std::string name) { CrossFade(name); }

    std::vector<AnimationState> states_;
    std::vector<float> fadeRates_;  // weight change per second, per state
    std::deque<Queued> queue_;
    std::vector<std::vector<TrackTarget>> targets_;  // per clip, per track
    // Kept between frames so that a frame allocates nothing.
    std::vector<Blend> blends_;
    std::vector<size_t> ended_;
    mutable MissingNames missing_;
};

}  // namespace engine
