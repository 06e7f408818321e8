#pragma once

#include "engine/core/GameObject.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class VirtualCamera;
}

namespace game {

/// The tappable marker of a furnishing spot: a tap on its collider flies the camera to the
/// spot's view and opens the spot's furniture list once the flight is over.
class HouseCameraSwitcher : public engine::Component {
public:
    static constexpr std::string_view TypeName = "HouseCameraSwitcher";

    /// The view of this spot.
    engine::Handle<engine::VirtualCamera> virtualCamera;
    /// Objects hidden while the spot is viewed (walls in the way, the marker's sign).
    std::vector<engine::Handle<engine::GameObject>> HideObjects;

    /// Starts with the list waiting for the whole flight.
    void Start() override;
    /// Taps a finger's first touch that lands on the marker's collider.
    void Update() override;

    /// The marker was tapped: fly to the spot and open its list after the flight.
    void OnTap();
    /// Opens the furniture list of the spot in this marker's children.
    void ShowPurchaseItemsPanel();
    /// Hides the objects in the way and the marker; the list then opens at once on a re-tap.
    void HideSwitchObjects();
    /// Shows the hidden objects and the marker again; the next tap waits for a flight.
    void ShowSwitchObjects();
    /// Declares the fields and operations.
    static void Describe(engine::TypeBuilder& b);

private:
    bool PointerOnCollider(glm::vec2 pointer) const;
    void ShowObjects(bool show);

    float ShowPurchaseItemsPanelTime = 0;
};

}  // namespace game
