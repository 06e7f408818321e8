/*
 * Declares a panel's look as fields and its opening and closing as operations that can be called
 * by name.
 */
#include "engine/ui/Panel.h"

#include "engine/data/TypeBuilder.h"

namespace engine {

void Panel::Describe(TypeBuilder& builder) {
    builder.Field("color", &Panel::color)
        .Field("cornerRadius", &Panel::cornerRadius)
        .Field("outlineColor", &Panel::outlineColor)
        .Operation("Open", &Panel::Open)
        .Operation("Close", &Panel::Close)
        .Operation("Toggle", &Panel::Toggle);
}

}  // namespace engine
