/*
 * Exposes the click to scene data and sends the page chosen by the subclass's Url() to the shared
 * link opener.
 */
#include "game/frontend/StoreLinkButton.h"

#include "engine/core/SceneContext.h"
#include "engine/data/TypeBuilder.h"
#include "game/frontend/ShareUtil.h"

namespace game {

void StoreLinkButton::Describe(engine::TypeBuilder& b) {
    b.Operation("OnClick", &StoreLinkButton::OnClick);
}

void StoreLinkButton::OnClick() {
    ShareUtil::OpenUrl(context().services, Url());
}

}  // namespace game
