#pragma once

#include "engine/core/GameObject.h"

#include <string_view>

namespace game {

/// The accessory holder of a pet model: hat, glasses and moustache points, and the scale each
/// kind of accessory gets on this pet.
class WearItems : public engine::Component {
public:
    static constexpr std::string_view TypeName = "WearItems";
    /// Tag of hats.
    static constexpr std::string_view HatTag = "WearItemHat";
    /// Tag of glasses.
    static constexpr std::string_view GlassesTag = "WearItemGlasses";
    /// Tag of moustaches.
    static constexpr std::string_view MoustacheTag = "WearItemMoustache";

    /// Where a hat goes.
    engine::Handle<engine::Transform> WearHatPoint;
    /// Where glasses go.
    engine::Handle<engine::Transform> WearGlassesPoint;
    /// Where a moustache goes.
    engine::Handle<engine::Transform> WearMoustachePoint;
    /// Uniform scale of a hat on this pet.
    float HatResizeRatio = 0;
    /// Uniform scale of glasses on this pet.
    float GlassesRatio = 0;
    /// Uniform scale of a moustache on this pet.
    float MoustacheRatio = 0;

    /// The last hat put on any pet (gone once its scene is).
    static engine::Handle<engine::GameObject>& CurrentHat();
    /// The last glasses put on any pet.
    static engine::Handle<engine::GameObject>& CurrentGlasses();
    /// The last moustache put on any pet.
    static engine::Handle<engine::GameObject>& CurrentMoustache();

    /// Puts an accessory on the point its tag names; other tags are ignored.
    void StartMenuWearItem(engine::Handle<engine::GameObject> item);
    /// The holder under a pet model's descendant "WearItems", with its points set to the
    /// model's descendants "HatPoint", "GlassesPoint" and "MoustachePoint"; nullptr if none.
    static WearItems* SetWearItems(engine::Transform& model);
    /// Clones the accessory "Accessories/<name>"; nullptr (logged) for a missing or unsafe name.
    static engine::GameObject* LoadAccessory(engine::Scene& scene, std::string_view name);
    /// Whether an accessory choice means no accessory (empty or "none" in any case).
    static bool IsNoAccessory(std::string_view name);
    /// Declares the fields and the dressing operation.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("WearHatPoint", &WearItems::WearHatPoint)
            .Field("WearGlassesPoint", &WearItems::WearGlassesPoint)
            .Field("WearMoustachePoint", &WearItems::WearMoustachePoint)
            .Field("HatResizeRatio", &WearItems::HatResizeRatio)
            .Field("GlassesRatio", &WearItems::GlassesRatio)
            .Field("MoustacheRatio", &WearItems::MoustacheRatio)
            .Operation("StartMenuWearItem", &WearItems::StartMenuWearItem);
    }
};

}  // namespace game
