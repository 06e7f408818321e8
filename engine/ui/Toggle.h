#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiAction.h"

#include <vector>

namespace engine {

/// An on/off switch; a click flips it, and a change calls its list with the new state.
class Toggle : public Selectable {
public:
    static constexpr std::string_view TypeName = "Toggle";
    /// Whether it is on.
    bool isOn = false;
    /// The object shown while on (optional).
    Handle<GameObject> checkmark;
    /// The operations a change calls (with the new state unless an action has its own argument).
    std::vector<UiAction> onValueChanged;

    /// Shows the checkmark for the starting state.
    void Start() override;
    /// Sets the state, calling the list when it changes.
    void SetIsOn(bool on);
    /// Declares the fields and operations.
    static void Describe(TypeBuilder& builder);

protected:
    void Click() override { SetIsOn(!isOn); }

private:
    void ShowCheckmark() const;
};

}  // namespace engine
