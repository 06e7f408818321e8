/*
 * Looks through the target's component types for an operation of the message's name and sends only
 * when one is found; otherwise the call ends silently.
 */
#include "game/core/OptionalMessage.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

#include <algorithm>

namespace game {

void SendOptionalMessage(const engine::GameObject& target, std::string_view message,
                         const engine::Variant& argument) {
    const auto& components = target.components();
    // An object without components gives false here, so nothing is sent.
    const bool answered = std::any_of(components.begin(), components.end(), [&](const auto& c) {
        return c->type().FindOperation(message) != nullptr;
    });
    if (answered) target.SendMessage(message, argument);
}

}  // namespace game
