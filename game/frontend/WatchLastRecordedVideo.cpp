/*
 * Keeps or removes the button once, at start, from the handover's GameStarted state, so a later
 * change of that state does not bring it back.
 */
#include "game/frontend/WatchLastRecordedVideo.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeBuilder.h"
#include "game/frontend/MenuHandover.h"

namespace game {

void WatchLastRecordedVideo::Describe(engine::TypeBuilder& b) {
    b.Operation("OnClick", &WatchLastRecordedVideo::OnClick);
}

void WatchLastRecordedVideo::Start() {
    if (!MenuHandover::GameStarted()) scene().Destroy(gameObject());
}

void WatchLastRecordedVideo::OnClick() {
    engine::Log::Info("WatchLastRecordedVideo");
}

}  // namespace game
