#pragma once

#include "platform/analytics/Analytics.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

namespace platform {

/// Analytics kept on the player's disk: each event is one JSON line {"time", "name", "data"} in
/// analytics.jsonl of the profile folder. A writer thread does the file work so a frame never
/// waits for the disk; a file that reaches its size cap is moved to analytics.1.jsonl (the one
/// before it is dropped) and a new one started.
class JsonLinesAnalytics : public Analytics {
public:
    /// Size at which the file is rotated.
    static constexpr std::uintmax_t DefaultRotateBytes = 1024 * 1024;

    /// Writes into the file of a folder, rotating at a size.
    explicit JsonLinesAnalytics(std::filesystem::path folder,
                                std::uintmax_t rotateBytes = DefaultRotateBytes);
    /// Writes what is queued, then stops the writer.
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    /// Queues the event's line.
    void RecordEvent(const std::string& name, const Parameters& parameters) override;
    /// Waits until every queued line is on disk.
    void Drain();
    /// The file written.
    const std::filesystem::path& file() const { return file_; }

private:
    void WriteLoop();
    void Append(const std::string& line);

    std::filesystem::path file_;
    std::filesystem::path rotated_;
    std::uintmax_t rotateBytes_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable drained_;
    std::deque<std::string> queue_;
    bool writing_ = false;
    bool stopping_ = false;
    std::atomic<bool> writeFailed_ = false;
    bool warned_ = false;
    std::thread writer_;
};

}  // namespace platform
