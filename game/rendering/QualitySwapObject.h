#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <string_view>

namespace game {

/// Replaces its object's contents by a simpler template on the memory tiers it is marked for.
class QualitySwapObject : public engine::Component {
public:
    static constexpr std::string_view TypeName = "QualitySwapObject";
    /// The simpler object cloned in place of the children.
    engine::Handle<engine::GameObject> SwapObject;
    /// Swapped on devices of at most 1024 megabytes.
    bool CullForLowMemory = false;
    /// Swapped on devices above 1024 and below 3072 megabytes.
    bool CullForStandardMemory = false;
    /// Swapped on devices of at least 3072 megabytes.
    bool CullForHighMemory = false;
    /// Local scale of the clone.
    glm::vec3 SwapObjectScale{1, 1, 1};

    /// Swaps when the device's tier is marked.
    void Awake() override;
    /// Destroys the children and the collider and puts a clone of the template in their place.
    void SwapOutObject();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("SwapObject", &QualitySwapObject::SwapObject)
            .Field("CullForLowMemory", &QualitySwapObject::CullForLowMemory)
            .Field("CullForStandardMemory", &QualitySwapObject::CullForStandardMemory)
            .Field("CullForHighMemory", &QualitySwapObject::CullForHighMemory)
            .Field("SwapObjectScale", &QualitySwapObject::SwapObjectScale)
            .Operation("SwapOutObject", &QualitySwapObject::SwapOutObject);
    }
};

}  // namespace game
