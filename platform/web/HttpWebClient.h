#pragma once

#include "platform/web/WebClient.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace platform {

/// Limits of the web requests.
struct WebLimits {
    /// Seconds to wait for the connection.
    float connectSeconds = 3;
    /// Seconds to wait for each read.
    float readSeconds = 5;
    /// Largest body accepted, in bytes.
    std::size_t maxBodyBytes = 64 * 1024;
};

/// When a request runs: on a worker thread while the game plays on (a player's game), or at once
/// inside the call that starts it, so a headless run at a fixed step gets its answer in the same
/// frame every time.
enum class WebDelivery { Background, Inline };

/// Web requests over HTTP to one base address ("http://host:port", a setting; none means
/// offline, and every request fails quietly). Requests run one at a time on a worker thread,
/// with time-outs and a body cap, and redirects are not followed, so an answer never comes
/// from another host.
class HttpWebClient : public WebClient {
public:
    /// A client of a base address (empty: offline).
    explicit HttpWebClient(std::string baseUrl, WebLimits limits = {},
                           WebDelivery delivery = WebDelivery::Background);
    /// Ends the worker after the request it is running.
    ~HttpWebClient() override;
    HttpWebClient(const HttpWebClient&) = delete;
    HttpWebClient& operator=(const HttpWebClient&) = delete;

    /// Queues a request of a path; it fails at once when offline or the path is not a plain
    /// absolute path.
    std::shared_ptr<WebRequest> Get(std::string_view path) override;
    /// Whether a text is a base address the client accepts ("http://host[:port]").
    static bool IsBaseAddress(std::string_view url);
    /// Whether a base address was set and understood.
    bool online() const { return !host_.empty(); }

private:
    void WorkLoop();
    void Fetch(const std::string& path, WebRequest& request) const;

    std::string scheme_;
    std::string host_;
    int port_ = 80;
    WebLimits limits_;
    WebDelivery delivery_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<std::string, std::shared_ptr<WebRequest>>> queue_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace platform
