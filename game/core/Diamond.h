#pragma once

#include "game/core/Collectable.h"

namespace game {

/// A diamond lying in a place (always one diamond before the bonus).
class Diamond : public Collectable {
public:
    static constexpr std::string_view TypeName = "Diamond";

protected:
    void AddToWallet() override;
};

}  // namespace game
