#pragma once

#include "engine/data/TypeBuilder.h"
#include "game/frontend/ShareUtil.h"
#include "game/frontend/StoreLinkButton.h"

namespace game {

/// The button that opens the store page of an application, to rate it.
class RateButton : public StoreLinkButton {
public:
    static constexpr std::string_view TypeName = "RateButton";
    /// The application id whose page opens.
    std::string PackageName{ShareUtil::PackageName};

    /// Declares the fields and the click operation.
    static void Describe(engine::TypeBuilder& b) {
        StoreLinkButton::Describe(b);
        b.Field("PackageName", &RateButton::PackageName);
    }

protected:
    std::string Url() const override {
        return std::string(ShareUtil::StorePagePrefix) + PackageName;
    }
};

}  // namespace game
