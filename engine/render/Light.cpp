/*
 * Registers the light's six fields with the type builder, pairing each name with the member that
 * holds its value.
 */
#include "engine/render/Light.h"

namespace engine {

void Light::Describe(TypeBuilder& builder) {
    builder.Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("shadows", &Light::shadows);
}

}  // namespace engine
