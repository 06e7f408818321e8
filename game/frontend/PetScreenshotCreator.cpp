/*
 * Photographs pets wearing accessories and writes each picture as a PNG. Start launches
 * CaptureIcons as a routine, which seats a pet, puts on one accessory, lets the frame end, takes
 * the picture and moves the accessory aside before the next one. The routine spreads this work
 * over many frames, and finished_ turns true only after both loops have run.
 */
#include "game/frontend/PetScreenshotCreator.h"

#include "engine/core/Log.h"
#include "engine/core/SceneContext.h"
#include "engine/data/TypeBuilder.h"
#include "game/frontend/PanelPhoto.h"
#include "game/frontend/WearItems.h"

#include <filesystem>

namespace game {
namespace {

constexpr glm::vec3 kAside{100, 100, 100};

}  // namespace

void PetScreenshotCreator::Describe(engine::TypeBuilder& b) {
    b.Field("Pets", &PetScreenshotCreator::Pets)
        .Field("Accessories", &PetScreenshotCreator::Accessories)
        .Field("PetSitPoint", &PetScreenshotCreator::PetSitPoint)
        .Field("OutputFolder", &PetScreenshotCreator::OutputFolder);
}

void PetScreenshotCreator::Start() {
    StartRoutine(CaptureIcons());
}

engine::Routine PetScreenshotCreator::CaptureIcons() {
    std::error_code error;
    // The error_code overload reports a failure through its argument instead of throwing.
    std::filesystem::create_directories(OutputFolder, error);
    for (const auto& petHandle : Pets) {
        engine::GameObject* pet = petHandle.Get();
        engine::Transform* seat = PetSitPoint.Get();
        if (!pet || !seat) continue;
        pet->transform().SetParent(seat, false);
        pet->transform().SetLocalPosition(glm::vec3(0));
        WearItems* wear = WearItems::SetWearItems(pet->transform());
        for (const auto& accessoryHandle : Accessories) {
            engine::GameObject* accessory = accessoryHandle.Get();
            if (!accessory) continue;
            if (wear) wear->StartMenuWearItem(accessoryHandle);
            co_await engine::EndOfFrame();
            // A pet named "Cat" with an accessory named "Hat" gives Cat_Hat.png, so pairs with
            // equal names share one file.
            const std::filesystem::path file =
                std::filesystem::path(OutputFolder) / (pet->name + "_" + accessory->name + ".png");
            std::string problem;
            if (!PanelPhoto::Take(context().services, glm::vec4(0), file, problem))
                engine::Log::Warningf("Icon {} not written: {}", file.string(), problem);
            co_await engine::WaitForSeconds(0.25f);
            // The handle is looked up again because the object may have been destroyed during the
            // wait.
            if (accessoryHandle.Get()) accessory->transform().SetLocalPosition(kAside);
        }
        if (petHandle.Get()) pet->transform().SetLocalPosition(kAside);
    }
    finished_ = true;
}

}  // namespace game
