#pragma once

#include "game/people/PeopleBehavior.h"

namespace game {

/// A person who, startled, puts an item away (the item is hidden).
class RemoveItemBehavior : public PeopleBehavior {
public:
    static constexpr std::string_view TypeName = "RemoveItemBehavior";
    /// The item put away.
    engine::Handle<engine::GameObject> ItemToRemove;

    /// Hides the item.
    void HandleInteraction() override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
