#include "engine/behaviours/Rotator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void Rotator::Update() {
    // The turn is converted from Euler degrees only when the frame's share changes.
    transform().Rotate(turn_.Of(DegreesPerSecond * time().deltaTime()));
}

void Rotator::Describe(TypeBuilder& builder) {
    builder.Field("DegreesPerSecond", &Rotator::DegreesPerSecond);
}

}  // namespace engine
