#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {
class GameObject;
}

namespace game {

/// Shows the text label of a scene object (a pet's name tag or talk bubble) on the screen over
/// the object: a twin label on the scene's canvas follows the object's screen position and
/// mirrors the text and its colour (on the twin's backing, sized to the text), and hides while the text is empty, inactive or behind the
/// camera. Like a text in the world it shrinks with distance, so labels stacked over a pet keep
/// clear of each other however far away the pet is.
class OverheadLabel : public engine::Component {
public:
    static constexpr std::string_view TypeName = "OverheadLabel";
    /// Resource path of the twin label put on the canvas.
    std::string LabelPrefab = "prefabs/OverheadLabel";
    /// Name of the canvas object the twin goes on.
    std::string CanvasName = "Canvas";
    /// Height of the letters in the world, in metres (0: the source label's font size).
    float WorldHeight = 0.2f;
    /// Smallest font size in canvas pixels, so far labels stay legible.
    int MinFontSize = 12;
    /// Largest font size in canvas pixels, so a pet next to the camera does not fill the view.
    int MaxFontSize = 32;
    /// A label this one stays above on the screen while both show (none: free).
    engine::Handle<OverheadLabel> Above;
    /// Canvas pixels kept between this label and the one it stays above.
    float Gap = 4;

    /// Where the twin goes this frame.
    struct Placement {
        /// Whether the twin shows.
        bool visible = false;
        /// Its centre in canvas pixels from the canvas's lower left.
        glm::vec2 position{0};
        /// Its font size in canvas pixels.
        int fontSize = 0;
    };
    /// The twin's placement for the object's current screen point.
    Placement Place() const;

    /// Puts the twin on the canvas.
    void Start() override;
    /// Moves the twin over the object and copies the text.
    void LateUpdate() override;
    /// Hides the twin while the object is inactive.
    void OnDisable() override;
    /// Takes the twin away.
    void OnDestroy() override;

    /// The twin label, or nullptr before it starts or without a canvas.
    engine::GameObject* twin() const { return twin_.Get(); }

    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    engine::Handle<engine::GameObject> twin_;
};

}  // namespace game
