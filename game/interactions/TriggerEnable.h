#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// An inside/outside switch: while something with the tag is in the volume the inside object
/// shows instead of the outside one. Entries are not counted: the first leave switches back.
class TriggerEnable : public engine::Component {
public:
    static constexpr std::string_view TypeName = "TriggerEnable";
    /// Tag of what switches it.
    std::string TriggerTag;
    /// Shown while nothing is inside.
    engine::Handle<engine::GameObject> TriggerOut;
    /// Shown while something is inside.
    engine::Handle<engine::GameObject> TriggerIn;

    /// Shows the outside object.
    void Start() override { Show(false); }
    /// Shows the inside object when a tagged collider enters.
    void OnTriggerEnter(engine::Collider& other) override;
    /// Shows the outside object when a tagged collider leaves.
    void OnTriggerExit(engine::Collider& other) override;
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("TriggerTag", &TriggerEnable::TriggerTag)
            .Field("TriggerOut", &TriggerEnable::TriggerOut)
            .Field("TriggerIn", &TriggerEnable::TriggerIn);
    }

private:
    void Show(bool inside);
};

}  // namespace game
