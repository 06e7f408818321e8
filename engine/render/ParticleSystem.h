#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

#include <glm/glm.hpp>

#include <deque>
#include <random>
#include <vector>

namespace engine {

/// A particle effect: while playing it emits particles at a rate for its duration (again and
/// again when looping); each flies off and dies after its lifetime. Headless it keeps the
/// particles' count, ages and positions for tests and the desktop renderer.
class ParticleSystem : public Component {
public:
    static constexpr std::string_view TypeName = "ParticleSystem";
    /// Seconds of one emission cycle.
    float duration = 5;
    /// Whether the cycle repeats.
    bool loop = true;
    /// Whether it starts playing when the object awakes.
    bool playOnAwake = true;
    /// Whether emission is on (particles already alive keep going either way).
    bool emissionEnabled = true;
    /// Particles per second.
    float emissionRate = 10;
    /// Seconds a particle lives.
    float startLifetime = 1;
    /// Starting speed of a particle in units per second.
    float startSpeed = 5;
    /// Starting size of a particle.
    float startSize = 1;
    /// Starting colour of a particle.
    Color startColor;
    /// Most particles alive at once.
    int maxParticles = 1000;

    /// One live particle.
    struct Particle {
        /// World position.
        glm::vec3 position{0, 0, 0};
        /// Velocity in units per second.
        glm::vec3 velocity{0, 0, 0};
        /// Seconds since it was emitted.
        float age = 0;
    };

    /// Starts playing when set to.
    void Awake() override;
    /// Emits and ages particles.
    void Update() override;
    /// Starts (or restarts) the emission cycle.
    void Play();
    /// Stops emitting; live particles fade out on their own.
    void Stop();
    /// Removes every live particle.
    void Clear() { emitted_.clear(); }
    /// Emits a number of particles at once.
    void Emit(int count);
    /// Whether it is emitting or has live particles.
    bool isPlaying() const { return emitting_ || !emitted_.empty(); }
    /// Whether it is emitting.
    bool isEmitting() const { return emitting_; }
    /// Number of live particles.
    int particleCount() const { return static_cast<int>(emitted_.size()); }
    /// The live particles, placed where they have flown by now.
    const std::vector<Particle>& particles() const;
    /// Declares the fields and operations.
    static void Describe(TypeBuilder& builder);

private:
    // A particle as emitted: where it flies follows from its age, so a frame only drops the
    // oldest and adds new ones, and positions are worked out when someone looks.
    struct Emitted {
        glm::vec3 origin;
        glm::vec3 velocity;
        double born = 0;
    };

    std::deque<Emitted> emitted_;  // oldest first
    mutable std::vector<Particle> particles_;
    double clock_ = 0;  // seconds this system has run
    bool emitting_ = false;
    float cycleTime_ = 0;
    float pending_ = 0;
    std::minstd_rand random_{7};
};

}  // namespace engine
