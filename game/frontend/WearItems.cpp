/*
 * Puts hats, glasses and moustaches on a pet model and loads accessory models by name.
 * SetWearItems must first find the attachment points on the model; StartMenuWearItem then hangs an
 * item on the point that matches its tag. The worn items are kept in GameProcessState, so all
 * WearItems components share them.
 */
#include "game/frontend/WearItems.h"

#include "engine/core/GameExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/AsciiText.h"
#include "game/core/GameProcessState.h"

namespace game {

void WearItems::StartMenuWearItem(engine::Handle<engine::GameObject> item) {
    engine::GameObject* accessory = item.Get();
    if (!accessory) return;
    engine::Log::Info("WearItem " + accessory->name);
    struct Slot {
        std::string_view tag;
        // A reference, so assigning to it changes the handle in GameProcessState itself.
        engine::Handle<engine::GameObject>& current;
        const engine::Handle<engine::Transform>& point;
        float scale;
    };
    const Slot slots[] = {{HatTag, CurrentHat(), WearHatPoint, HatResizeRatio},
                          {GlassesTag, CurrentGlasses(), WearGlassesPoint, GlassesRatio},
                          {MoustacheTag, CurrentMoustache(), WearMoustachePoint, MoustacheRatio}};
    for (const Slot& slot : slots) {
        // An item with none of the three tags falls out of the loop and is left unchanged.
        if (!accessory->CompareTag(slot.tag)) continue;
        slot.current = item;
        engine::Transform* point = slot.point.Get();
        if (!point) {
            engine::Log::Warningf("WearItem {}: the pet has no point for {}", accessory->name,
                                  slot.tag);
            return;
        }
        engine::Transform& t = accessory->transform();
        // Parenting comes first because the local scale, position and angles below are relative to
        // the point.
        t.SetParent(point, false);
        t.SetLocalScale(glm::vec3(slot.scale));
        t.SetLocalPosition(glm::vec3(0));
        t.SetLocalEulerAngles(glm::vec3(0));
        return;
    }
}

// Returns null when the model has no "WearItems" child with this component. A point that is not
// found does not fail here; it shows up as the warning in StartMenuWearItem.
WearItems* WearItems::SetWearItems(engine::Transform& model) {
    engine::Transform* holder = engine::GameExtensions::FindChildByName(model, "WearItems");
    WearItems* wearItems = holder ? holder->gameObject().GetComponent<WearItems>() : nullptr;
    if (!wearItems) return nullptr;
    wearItems->WearHatPoint = engine::GameExtensions::FindChildByName(model, "HatPoint");
    wearItems->WearGlassesPoint = engine::GameExtensions::FindChildByName(model, "GlassesPoint");
    wearItems->WearMoustachePoint =
        engine::GameExtensions::FindChildByName(model, "MoustachePoint");
    return wearItems;
}

engine::GameObject* WearItems::LoadAccessory(engine::Scene& scene, std::string_view name) {
    // The name comes from the saved settings: it may only name a file inside the folder.
    if (name.find_first_of("/\\") != std::string_view::npos || name.find("..") != name.npos) {
        engine::Log::Errorf("Accessory name '{}' is not a plain resource name", name);
        return nullptr;
    }
    // A name of "cap" loads "Accessories/cap".
    return scene.Instantiate(fmt::format("{}/{}", "Accessories", name));
}

bool WearItems::IsNoAccessory(std::string_view name) {
    // "None" and "NONE" count as no accessory too, since the name is lowered before comparing.
    return name.empty() || AsciiText::Lower(name) == "none";
}

engine::Handle<engine::GameObject>& WearItems::CurrentHat() {
    return GameProcessState::Get().currentHat;
}

engine::Handle<engine::GameObject>& WearItems::CurrentGlasses() {
    return GameProcessState::Get().currentGlasses;
}

engine::Handle<engine::GameObject>& WearItems::CurrentMoustache() {
    return GameProcessState::Get().currentMoustache;
}

}  // namespace game
