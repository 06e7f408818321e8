#pragma once

#include "platform/analytics/Analytics.h"

namespace platform {

/// Analytics that sends nothing and remembers every event, for tests.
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

}  // namespace platform
