/*
 * Lists an action's members for scene data and sends the actions of a list to their targets as
 * messages.
 */
#include "engine/ui/UiAction.h"

#include "engine/core/GameObject.h"

namespace engine {

const std::vector<RecordMember<UiAction>>& UiAction::Members() {
    static const std::vector<RecordMember<UiAction>> members = {
        Member("target", &UiAction::target),
        Member("operation", &UiAction::operation),
        Member("argument", &UiAction::argument),
    };
    return members;
}

void RunActions(const std::vector<UiAction>& actions, const Variant& value) {
    // A called operation may change the list's owner, so walk a copy.
    std::vector<UiAction> current = actions;
    for (const UiAction& action : current) {
        GameObject* target = action.target.Get();
        // An entry with no target or no operation name is skipped; the later ones still run.
        if (!target || action.operation.empty()) continue;
        // A slider set to 0.5 sends 0.5, unless the action holds its own argument, such as 3,
        // which then wins.
        bool hasArgument = !std::holds_alternative<std::monostate>(action.argument);
        target->SendMessage(action.operation, hasArgument ? action.argument : value);
    }
}

}  // namespace engine
