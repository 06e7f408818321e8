#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// Removes its object as soon as it starts (a leftover of the scene's making), or when asked.
class RemoveInSeconds : public engine::Component {
public:
    static constexpr std::string_view TypeName = "RemoveInSeconds";
    /// Kept from the scene data; the removal does not wait.
    float SecondsToRemove = 3;

    /// Removes the object.
    void Start() override { Remove(); }
    /// Removes the object.
    void Remove();
    /// Declares the field and the operation.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("SecondsToRemove", &RemoveInSeconds::SecondsToRemove)
            .Operation("Remove", &RemoveInSeconds::Remove);
    }
};

}  // namespace game
