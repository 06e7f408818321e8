#include "engine/behaviours/Rotator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void Rotator::Update() {
    transform().Rotate(DegreesPerSecond * time().deltaTime());
}

void Rotator::Describe(TypeBuilder& builder) {
    builder.Field("DegreesPerSecond", &Rotator::DegreesPerSecond);
}

}  // namespace engine
