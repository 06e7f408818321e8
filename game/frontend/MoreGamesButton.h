#pragma once

#include "game/frontend/ShareUtil.h"
#include "game/frontend/StoreLinkButton.h"

namespace game {

/// The button that opens the maker's page of apps.
class MoreGamesButton : public StoreLinkButton {
public:
    static constexpr std::string_view TypeName = "MoreGamesButton";

protected:
    std::string Url() const override { return std::string(ShareUtil::MoreGamesLink); }
};

}  // namespace game
