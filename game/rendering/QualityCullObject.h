#pragma once

#include "engine/core/GameObject.h"

#include <string_view>

namespace game {

/// Removes its object on the memory tiers it is marked for, so small devices carry less.
class QualityCullObject : public engine::Component {
public:
    static constexpr std::string_view TypeName = "QualityCullObject";
    /// Removed on devices of at most 1024 megabytes.
    bool CullForLowMemory = false;
    /// Removed on devices above 1024 and below 3072 megabytes.
    bool CullForStandardMemory = false;
    /// Removed on devices of at least 3072 megabytes.
    bool CullForHighMemory = false;

    /// Removes the object when the device's tier is marked.
    void Awake() override;
    /// Destroys the object.
    void CullObject();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("CullForLowMemory", &QualityCullObject::CullForLowMemory)
            .Field("CullForStandardMemory", &QualityCullObject::CullForStandardMemory)
            .Field("CullForHighMemory", &QualityCullObject::CullForHighMemory)
            .Operation("CullObject", &QualityCullObject::CullObject);
    }
};

}  // namespace game
