/*
 * Passes event lines from the calling thread to one writer thread through a queue guarded by a
 * mutex. RecordEvent builds the line and wakes WriteLoop, which takes lines in order and appends
 * them with the mutex released. A write failure travels back through an atomic flag, to be logged
 * by the next RecordEvent.
 */
#include "platform/analytics/JsonLinesAnalytics.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>

namespace platform {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path folder, std::uintmax_t rotateBytes)
    : file_(folder / "analytics.jsonl"),
      rotated_(folder / "analytics.1.jsonl"),
      rotateBytes_(rotateBytes),
      writer_([this] { WriteLoop(); }) {}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    writer_.join();
}

void JsonLinesAnalytics::RecordEvent(const std::string& name, const Parameters& parameters) {
    // The writer cannot log from its thread; the game's thread says it once.
    if (writeFailed_ && !warned_) {
        warned_ = true;
        engine::Log::Warningf("analytics: cannot write {}; events are dropped", file_.string());
    }
    nlohmann::json data = nlohmann::json::object();
    for (const auto& [key, value] : parameters) data[key] = value;
    const auto now = std::chrono::system_clock::now();
    const double seconds = std::chrono::duration<double>(now.time_since_epoch()).count();
    nlohmann::json line = {{"time", seconds}, {"name", name}, {"data", std::move(data)}};
    {
        std::lock_guard lock(mutex_);
        // Invalid UTF-8 is replaced, since the default handling would throw.
        queue_.push_back(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    wake_.notify_one();
}

void JsonLinesAnalytics::Drain() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the last line may be popped but still being written, which
    // writing_ tells.
    drained_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

void JsonLinesAnalytics::WriteLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // The queue is tested rather than stopping_, so lines queued before destruction are still
        // written.
        if (queue_.empty()) return;  // stopping with nothing left to write
        std::string line = std::move(queue_.front());
        queue_.pop_front();
        writing_ = true;
        lock.unlock();
        Append(line);
        lock.lock();
        writing_ = false;
        if (queue_.empty()) drained_.notify_all();
    }
}

void JsonLinesAnalytics::Append(const std::string& line) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file_, error);
    // With a cap of 100 and 90 bytes present, a 9-byte line fits exactly and a 10-byte one rotates
    // first. An empty file is not rotated, so an oversized line gets a file to itself.
    if (!error && size + line.size() + 1 > rotateBytes_ && size > 0)
        std::filesystem::rename(file_, rotated_, error);
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line << '\n';
    if (!out) writeFailed_ = true;
}

}  // namespace platform
