#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// The menu's "watch the last recording" button: it is only offered after the tutorial or the
/// loading scene (the handover's GameStarted) and removes its object otherwise.
class WatchLastRecordedVideo : public engine::Component {
public:
    static constexpr std::string_view TypeName = "WatchLastRecordedVideo";

    /// Removes the object when no recording can have been made.
    void Start() override;
    /// Logs the request (no recording service plays it).
    void OnClick();
    /// Declares the click operation.
    static void Describe(engine::TypeBuilder& b);
};

}  // namespace game
