/*
 * Builds the share text with its three store links and hands it to the share sheet found in the
 * given services. ShowShare only forwards to KavorlyShare, so a change to the text there reaches
 * callers of both. Without a share sheet, nothing happens.
 */
#include "game/frontend/ShareUtil.h"

#include "engine/core/Services.h"
#include "platform/share/ShareSheet.h"

#include <fmt/format.h>

namespace game {

void ShareUtil::ShowShare(engine::Services& services) {
    KavorlyShare(services);
}

void ShareUtil::KavorlyShare(engine::Services& services) {
    platform::ShareSheet* sheet = services.Find<platform::ShareSheet>();
    if (!sheet) return;
    sheet->Share("I'm playing Kavorly",
                 fmt::format("It's super fun! You should play too! #draventa\nGoogle Play: {}\n"
                             "iPhone/iPad: {}\nAmazon: {}",
                             GooglePlayLink, AppStoreLink, AmazonLink));
}

void ShareUtil::OpenUrl(engine::Services& services, std::string_view url) {
    if (platform::ShareSheet* sheet = services.Find<platform::ShareSheet>())
        sheet->OpenUrl(std::string(url));
}

}  // namespace game
