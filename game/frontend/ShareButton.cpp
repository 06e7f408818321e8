/*
 * Hands a fixed title and a text ending in the Google Play link to the share sheet service. The
 * service is looked up at each click, and without it the click does nothing.
 */
#include "game/frontend/ShareButton.h"

#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "engine/data/TypeBuilder.h"
#include "game/frontend/ShareUtil.h"
#include "platform/share/ShareSheet.h"

namespace game {

void ShareButton::Describe(engine::TypeBuilder& b) {
    b.Operation("OnClick", &ShareButton::OnClick);
}

void ShareButton::OnClick() {
    if (platform::ShareSheet* sheet = context().services.Find<platform::ShareSheet>())
        sheet->Share("I'm playing Draventa.",
                     "You should play too! " + std::string(ShareUtil::GooglePlayLink));
}

}  // namespace game
