#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace game {

/// A mission on an object: firing it gives a diamond the first time in a visit, records the
/// achievement and adds progress points.
class AchievementHandler : public engine::Component {
public:
    static constexpr std::string_view TypeName = "AchievementHandler";
    /// Achievement name without prefix; empty means the handler only counts progress.
    std::string AchivementName;
    /// Handlers and interactions of one group count once toward the place's progress.
    std::string AchievementGroup;

    /// Reports the mission.
    void HandleAchivement();
    /// Declares the fields and the firing operation.
    static void Describe(engine::TypeBuilder& b) {
        b.Field("AchivementName", &AchievementHandler::AchivementName)
            .Field("AchievementGroup", &AchievementHandler::AchievementGroup)
            .Operation("HandleAchivement", &AchievementHandler::HandleAchivement);
    }
};

}  // namespace game
