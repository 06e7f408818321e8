#pragma once

#include "game/interactions/Interaction.h"

#include <glm/glm.hpp>

#include <vector>

namespace game {

/// Grows (or shrinks) its object and others to a size, switching on the components of some
/// objects meanwhile, and retires once grown; leaving its trigger volume switches them off again.
class ScaleInteraction : public Interaction {
public:
    static constexpr std::string_view TypeName = "ScaleInteraction";
    /// The size reached.
    glm::vec3 ScaleTo{1};
    /// Seconds of the growth.
    float Time = 0;
    /// Objects whose components are on only while it runs.
    std::vector<engine::Handle<engine::GameObject>> EnabledObjects;
    /// Whether the object's mesh renderers stay hidden until it runs.
    bool HideRenderers = false;
    /// Whether the object grows from nothing.
    bool ScaleFromZero = false;
    /// Where the camera looks meanwhile (optional).
    engine::Handle<engine::GameObject> AutoCamPoint;
    /// Other objects that grow to the same size.
    std::vector<engine::Handle<engine::GameObject>> ScaleObjects;

    /// Switches the components off and hides the renderers when set to.
    void Start() override;
    /// Starts the growth.
    void HandleInteraction() override;
    /// Ends it: camera back, sound off, remove self, hand over.
    void Remove();
    /// Switches the components of the objects off again.
    void OnTriggerExit(engine::Collider& other) override;
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    void SetEnabledObjects(bool enabled);
    void SetRenderers(bool enabled);
};

}  // namespace game
