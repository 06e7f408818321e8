/*
 * Passes StoreUrl to the share sheet service on a click, and does nothing when there is no such
 * service.
 */
#include "game/frontend/RedirectButton.h"

#include "engine/core/SceneContext.h"
#include "engine/core/Services.h"
#include "platform/share/ShareSheet.h"

namespace game {

void RedirectButton::OnClick() {
    if (StoreUrl.empty()) return;
    if (auto* links = context().services.Find<platform::ShareSheet>()) links->OpenUrl(StoreUrl);
}

}  // namespace game
