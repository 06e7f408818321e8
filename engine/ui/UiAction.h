#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Variant.h"
#include "engine/data/RecordCodec.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;

/// One entry of a widget's event list: a named operation called on a target object.
struct UiAction {
    /// The object whose components receive the operation.
    Handle<GameObject> target;
    /// The operation's name.
    std::string operation;
    /// The argument; none means the widget's own value (a toggle's state, a slider's value).
    Variant argument;

    /// The members in scene data.
    static const std::vector<RecordMember<UiAction>>& Members();
};

/// Calls every action of a list in order, passing value where an action has no argument.
void RunActions(const std::vector<UiAction>& actions, const Variant& value = {});

}  // namespace engine
