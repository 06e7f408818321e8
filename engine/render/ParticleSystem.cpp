/*
 * Simulates particles that fly in straight lines, storing only where, how fast and when each was
 * emitted. Update advances the system's clock, drops expired particles and emits new ones;
 * particles() works out positions from the ages on request.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

// Particles already in flight stay, since only the emission state is reset.
void ParticleSystem::Play() {
    emitting_ = true;
    cycleTime_ = 0;
    pending_ = 0;
}

void ParticleSystem::Stop() {
    emitting_ = false;
}

void ParticleSystem::Update() {
    // With nothing to emit or age, the clock stands still too.
    if (!emitting_ && emitted_.empty()) return;
    float dt = time().deltaTime();
    clock_ += dt;
    // Ages grow towards the front, so the dead ones are a prefix.
    while (!emitted_.empty() && !(clock_ - emitted_.front().born < startLifetime))
        emitted_.pop_front();
    if (!emitting_) return;
    cycleTime_ += dt;
    if (emissionEnabled) {
        // The fraction left over carries to the next frame. At rate 10 and 0.016 s a frame, 0.16
        // is added each time; the seventh frame reaches 1.12, emits one and keeps 0.12.
        pending_ += emissionRate * dt;
        int whole = static_cast<int>(std::floor(pending_));
        pending_ -= static_cast<float>(whole);
        Emit(whole);
    }
    if (cycleTime_ >= duration) {
        // Keeps the overshoot: with duration 5, a time of 5.02 wraps to 0.02. The lower bound
        // avoids a remainder by zero.
        if (loop)
            cycleTime_ = std::fmod(cycleTime_, std::max(duration, 1e-3f));
        else
            emitting_ = false;
    }
}

// Works whether or not the system is playing; whatever exceeds maxParticles is discarded, not
// postponed.
void ParticleSystem::Emit(int count) {
    // Most frames of a steady rate emit nothing: they need no pose either.
    if (count <= 0 || particleCount() >= maxParticles) return;
    // Particles draw from their own generator so that effects never shift the game's random
    // sequence.
    std::uniform_real_distribution<float> spreadOf(-0.5f, 0.5f);
    glm::vec3 origin = transform().position();
    glm::vec3 up = transform().up();
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        glm::vec3 spread(spreadOf(random_), 0, spreadOf(random_));
        glm::vec3 direction = glm::normalize(up + transform().TransformDirection(spread));
        emitted_.push_back(Emitted{origin, direction * startSpeed, clock_});
    }
}

// The list is rebuilt on each call, so the returned reference shows the latest call's contents. A
// particle with speed 5 and age 0.5 lies 2.5 units from its origin.
const std::vector<ParticleSystem::Particle>& ParticleSystem::particles() const {
    particles_.clear();
    for (const Emitted& p : emitted_) {
        const float age = static_cast<float>(clock_ - p.born);
        particles_.push_back(Particle{p.origin + p.velocity * age, p.velocity, age});
    }
    return particles_;
}

void ParticleSystem::Describe(TypeBuilder& builder) {
    builder.Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop);
}

}  // namespace engine
