#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

/// The analytics service: named events with key-value data.
class Analytics {
public:
    /// The key-value data of one event.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~Analytics() = default;
    /// Records one event.
    virtual void RecordEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace platform
