/*
 * Makes the label's fields and its SetText operation available by name through the type builder.
 */
#include "engine/ui/Text.h"

#include "engine/data/TypeBuilder.h"

namespace engine {

void Text::Describe(TypeBuilder& builder) {
    builder.Field("text", &Text::text)
        .Field("color", &Text::color)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Operation("SetText", &Text::SetText);
}

}  // namespace engine
