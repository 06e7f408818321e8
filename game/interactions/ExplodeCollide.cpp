/*
 * Turns a collision into a one-time break. Start looks up the scene's exploder and schedules the
 * arming; OnCollisionEnter then lets the first matching hit through, breaks the object, triggers
 * the emote and plays the clip. The flags started_ and collided_ only go from false to true, so a
 * prop reacts at most once.
 */
#include "game/interactions/ExplodeCollide.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/motion/MeshExploder.h"
#include "engine/physics/Collision.h"
#include "game/core/Game.h"
#include "game/interactions/InteractionSteps.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void ExplodeCollide::Start() {
    exploder_ = scene().FindObjectOfType<engine::MeshExploder>(true);
    Invoke("MakeBreakable", armingDelay_);
}

void ExplodeCollide::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject) return;
    const std::string otherTag = Lower(collision.gameObject->tag);
    engine::Log::Info("ExplodeCollide " + otherTag);
    if (!started_ || collided_ || otherTag != Lower(CollisionTag)) return;
    engine::Log::Info("ExplodeCollide Do Explode True");
    if (engine::MeshExploder* exploder = exploder_.Get()) exploder->ExplodeObject(gameObject());
    InteractionSteps::Emote(gameObject());
    collided_ = true;
    if (auto* source = gameObject().GetComponent<engine::AudioSource>())
        if (Game* game = Game::Instance()) game->PlayAudioClip(source->clip);
}

}  // namespace game
