/*
 * Fetches small files by path from one plain HTTP host and reports each outcome through a shared
 * WebRequest. Get fails a request at once when offline or when the path is not plain. Otherwise it
 * fetches on the calling thread with inline delivery, or queues the request for a single worker
 * thread. The mutex guards the queue and the stop flag, and the condition variable wakes the
 * worker when either changes.
 */
#include "platform/web/HttpWebClient.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

// Splits "http://host[:port]" (nothing after the port but an optional "/").
bool ParseBase(std::string_view url, std::string& scheme, std::string& host, int& port) {
    const size_t mark = url.find("://");
    if (mark == std::string_view::npos) return false;
    scheme = std::string(url.substr(0, mark));
    if (scheme != "http") return false;
    std::string_view rest = url.substr(mark + 3);
    if (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
    const size_t colon = rest.rfind(':');
    // Without a colon the position is npos, and substr then takes the whole rest.
    std::string_view hostPart = rest.substr(0, colon);
    port = 80;
    if (colon != std::string_view::npos) {
        std::string_view digits = rest.substr(colon + 1);
        auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
        // The number must use up all the digits, so "8080x" and an empty port are both refused.
        if (problem != std::errc() || end != digits.data() + digits.size() || port <= 0 ||
            port > 65535)
            return false;
    }
    // Allowing only these characters also refuses an address with a path, a user name or a
    // bracketed IPv6 host.
    const bool plainHost =
        !hostPart.empty() && std::all_of(hostPart.begin(), hostPart.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
        });
    if (!plainHost) return false;
    // The host is written last: a refused address leaves it untouched, though scheme and port may
    // already have changed.
    host = std::string(hostPart);
    return true;
}

// Besides the character set, a path must start with a slash, stay within 512 characters and hold
// no two dots in a row, so "/a..b" is refused as well; queries and percent escapes do not pass.
bool IsPlainPath(std::string_view path) {
    return !path.empty() && path.front() == '/' && path.size() <= 512 &&
           std::all_of(path.begin(), path.end(),
                       [](char c) {
                           return std::isalnum(static_cast<unsigned char>(c)) || c == '/' ||
                                  c == '_' || c == '-' || c == '.';
                       }) &&
           path.find("..") == std::string_view::npos;
}

// Splits seconds into whole seconds and microseconds: 2.5 becomes 2 and 500000.
void SetTimeout(float seconds, const std::function<void(time_t, time_t)>& set) {
    const double whole = std::floor(seconds);
    set(static_cast<time_t>(whole), static_cast<time_t>((seconds - whole) * 1e6));
}

}  // namespace

bool HttpWebClient::IsBaseAddress(std::string_view url) {
    std::string scheme, host;
    int port = 0;
    return ParseBase(url, scheme, host, port);
}

HttpWebClient::HttpWebClient(std::string baseUrl, WebLimits limits, WebDelivery delivery)
    : limits_(limits), delivery_(delivery) {
    if (!baseUrl.empty() && !ParseBase(baseUrl, scheme_, host_, port_)) {
        engine::Log::Warningf("web: '{}' is not an http://host[:port] address; staying offline",
                              baseUrl);
        host_.clear();
    }
    if (online() && delivery_ == WebDelivery::Background)
        worker_ = std::thread([this] { WorkLoop(); });
}

HttpWebClient::~HttpWebClient() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so the worker cannot miss the change between testing its condition
        // and going to sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    // Waits for a fetch in progress to end, so closing can take as long as that request; without a
    // worker there is nothing to join.
    if (worker_.joinable()) worker_.join();
}

std::shared_ptr<WebRequest> HttpWebClient::Get(std::string_view path) {
    auto request = std::make_shared<WebRequest>();
    if (!online()) {
        request->Fail("offline: no web base address");
        return request;
    }
    if (!IsPlainPath(path)) {
        request->Fail(fmt::format("'{}' is not a plain path", path));
        return request;
    }
    if (delivery_ == WebDelivery::Inline) {
        // The request is already finished when it is returned.
        Fetch(std::string(path), *request);
        return request;
    }
    {
        std::lock_guard lock(mutex_);
        // The queue shares ownership, so the request stays alive even if the caller drops its
        // pointer.
        queue_.emplace_back(std::string(path), request);
    }
    wake_.notify_one();
    return request;
}

void HttpWebClient::WorkLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Stopping is tested before the queue, so waiting requests are failed instead of fetched.
        if (stopping_) {
            for (auto& [path, request] : queue_) request->Fail("the game is closing");
            return;
        }
        // The entry is moved out while the lock is still held, since Get may change the queue as
        // soon as it is released.
        auto [path, request] = std::move(queue_.front());
        queue_.pop_front();
        // The lock is released during the fetch so that Get and the destructor do not wait on the
        // network for it.
        lock.unlock();
        Fetch(path, *request);
        lock.lock();
    }
}

void HttpWebClient::Fetch(const std::string& path, WebRequest& request) const {
    httplib::Client client(host_, port_);
    SetTimeout(limits_.connectSeconds,
               [&](time_t s, time_t us) { client.set_connection_timeout(s, us); });
    SetTimeout(limits_.readSeconds, [&](time_t s, time_t us) { client.set_read_timeout(s, us); });
    // A redirect is therefore not followed and ends as a failure in the status check below.
    client.set_follow_location(false);
    std::string body;
    bool tooLarge = false;
    httplib::Result result = client.Get(path.c_str(), [&](const char* data, size_t length) {
        // Tested before appending, so the body never grows past the limit; returning false cancels
        // the transfer.
        if (body.size() + length > limits_.maxBodyBytes) {
            tooLarge = true;
            return false;
        }
        body.append(data, length);
        return true;
    });
    // Comes first because a cancelled transfer also gives an error result, which would hide the
    // real reason.
    if (tooLarge) return request.Fail(fmt::format("answer over {} bytes", limits_.maxBodyBytes));
    if (!result) return request.Fail("request failed: " + httplib::to_string(result.error()));
    if (result->status != 200) return request.Fail(fmt::format("HTTP status {}", result->status));
    request.Succeed(std::move(body));
}

}  // namespace platform
