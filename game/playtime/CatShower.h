#pragma once

#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace engine {
class AudioSource;
class HeadLookAt;
}  // namespace engine

namespace game {

/// The shower toy: the finger soaps the cat's bubbles on, then rinses them off, each bubble
/// paying coins both times; a clean cat gets a short pause and a fresh wash.
class CatShower : public engine::Component {
public:
    static constexpr std::string_view TypeName = "CatShower";

    /// The bubbles, each with a renderer and a collider on the bubble layer.
    std::vector<engine::Handle<engine::GameObject>> Bubbles;
    /// The soap that floats under the finger.
    engine::Handle<engine::GameObject> Soap;
    /// The shower head that floats under the finger.
    engine::Handle<engine::GameObject> Showerhead;
    /// The "clean" message.
    engine::Handle<engine::GameObject> CleanText;
    /// What the cat looks at while it is washed.
    engine::Handle<engine::Transform> HeadLookAtPoint;
    /// The cat's head look-at solver.
    engine::Handle<engine::HeadLookAt> lookAtIK;
    /// Coins per soaped or rinsed bubble, before the bonus.
    int CoinsReward = 25;
    /// Sound of a bubble.
    std::string PopSound;
    /// Layers the finger's ray hits (the bubbles).
    int LayerMask = 1 << 10;

    /// Starts counting the bubbles and sets up the wash.
    void Start() override;
    /// Soaps or rinses under the fingers.
    void Update() override;
    /// A fresh wash: no bubbles, soap in hand, the cat looking up.
    void Init();
    /// Stops looking and clears the bubbles.
    void Cleanup();
    /// Whether the soap phase runs (else the rinse).
    bool showingSoap() const { return showingSoap_; }
    /// Bubbles shown at the last count.
    int numBubblesShown() const { return numBubblesShown_; }
    /// Declares the fields.
    static void Describe(engine::TypeBuilder& b);

private:
    void CountBubbles();
    void StopWanderingCat();
    void RestartLevel();
    void ShowAllBubbles(bool shown);
    void Soaping();
    void Rinsing();
    float ShareShown() const;
    engine::GameObject* BubbleUnder(glm::vec2 screenPoint) const;
    void Pop(engine::GameObject& bubble, bool show);
    bool showingSoap_ = true;
    int numBubblesShown_ = 0;
};

}  // namespace game
