/*
 * Hides the props at start and, on the first activation, runs one routine that reveals them in
 * order. Each revealed prop gets its own hiding routine.
 */
#include "game/frontend/EnableProps.h"

#include "engine/core/Log.h"
#include "engine/core/SceneContext.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void EnableProps::Describe(engine::TypeBuilder& b) {
    b.Field("Props", &EnableProps::Props)
        .Field("DoEnable", &EnableProps::DoEnable)
        .Operation("ActivateProps", &EnableProps::ActivateProps);
}

void EnableProps::Start() {
    for (const auto& prop : Props)
        if (engine::GameObject* object = prop.Get(); object && !object->CompareTag(NoHideTag))
            object->SetActive(false);
}

void EnableProps::ActivateProps() {
    engine::Log::Info(gameObject().name + " ActivateProps");
    if (!activated_) StartRoutine(ShowProps());
    activated_ = true;
}

engine::Routine EnableProps::ShowProps() {
    bool first = true;
    for (const auto& prop : Props) {
        // DoEnable is read on every pass, and a skipped prop costs no waiting time.
        if (!DoEnable) continue;
        // The first prop appears without delay. The wait precedes the handle check, so an empty
        // slot still takes its pause.
        if (!first) co_await engine::WaitForSeconds(context().random.Range(1.0f, 3.0f));
        first = false;
        engine::GameObject* object = prop.Get();
        if (!object) continue;
        object->SetActive(true);
        if (auto* body = object->GetComponentInChildren<engine::Rigidbody>(true))
            body->UseGravity = true;
        // Not awaited, so the next prop can appear while this one is still visible.
        StartRoutine(HideLater(prop));
    }
}

engine::Routine EnableProps::HideLater(engine::Handle<engine::GameObject> prop) {
    co_await engine::WaitForSeconds(4);
    if (engine::GameObject* object = prop.Get()) object->SetActive(false);
}

}  // namespace game
