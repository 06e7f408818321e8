#pragma once

#include "game/services/Analytics.h"

namespace game {

/// Analytics that sends nothing and remembers every event, for tests and headless runs.
class RecordingAnalytics : public Analytics {
public:
    /// One recorded event.
    struct Event {
        std::string name;
        Parameters parameters;
    };
    /// The events in order.
    std::vector<Event> events;

    /// Records the event.
    void RecordEvent(const std::string& name, const Parameters& parameters) override {
        events.push_back({name, parameters});
    }
};

}  // namespace game
