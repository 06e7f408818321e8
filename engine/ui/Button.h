#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiAction.h"

#include <string_view>
#include <vector>

namespace engine {

class Scene;

/// A push button whose click calls the operations of its list.
class Button : public Selectable {
public:
    static constexpr std::string_view TypeName = "Button";
    /// The operations a click calls, in order.
    std::vector<UiAction> onClick;

    /// Clicks the interactable button on the first active object with a name, as a tap does;
    /// false when there is no such button or it does not accept input.
    static bool Press(Scene& scene, std::string_view objectName);
    /// Declares the fields.
    static void Describe(TypeBuilder& builder);

protected:
    void Click() override { RunActions(onClick); }
};

}  // namespace engine
