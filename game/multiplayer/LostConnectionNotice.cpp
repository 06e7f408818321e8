/*
 * Moves the reason for a lost connection from NetSession to the label at Start, then blanks the
 * label through a timed call of Hide.
 */
#include "game/multiplayer/LostConnectionNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/multiplayer/NetSession.h"

namespace game {

void LostConnectionNotice::Describe(engine::TypeBuilder& b) {
    b.Field("ShowSeconds", &LostConnectionNotice::ShowSeconds)
        .Operation("Hide", &LostConnectionNotice::Hide);
}

void LostConnectionNotice::Start() {
    auto* net = context().services.Find<NetSession>();
    auto* text = gameObject().GetComponent<engine::Text>();
    if (!net || !text || net->lostMessage().empty()) {
        Hide();
        return;
    }
    text->SetText(net->lostMessage());
    // The session is a runtime service and outlives this scene, so an uncleared message would show
    // again on the next visit.
    net->ClearLostMessage();
    Invoke("Hide", ShowSeconds);
}

void LostConnectionNotice::Hide() {
    if (auto* text = gameObject().GetComponent<engine::Text>()) text->SetText("");
}

}  // namespace game
