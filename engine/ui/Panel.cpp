#include "engine/ui/Panel.h"

#include "engine/data/TypeBuilder.h"

namespace engine {

void Panel::Describe(TypeBuilder& builder) {
    builder.Field("color", &Panel::color);
}

}  // namespace engine
