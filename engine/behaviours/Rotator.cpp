#include "engine/behaviours/Rotator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void Rotator::Update() {
    // As Rotate in the object's own space, with the turn converted once.
    const glm::quat turn = turn_.Of(DegreesPerSecond * time().deltaTime());
    transform().SetLocalRotation(transform().localRotation() * turn);
}

void Rotator::Describe(TypeBuilder& builder) {
    builder.Field("DegreesPerSecond", &Rotator::DegreesPerSecond);
}

}  // namespace engine
