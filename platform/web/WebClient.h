#pragma once

#include "platform/web/WebRequest.h"

#include <memory>
#include <string_view>

namespace platform {

/// Plain web requests for the small files on the game maker's server.
class WebClient {
public:
    virtual ~WebClient() = default;
    /// Starts fetching a path ("/apps/...") of the maker's server.
    virtual std::shared_ptr<WebRequest> Get(std::string_view path) = 0;
};

}  // namespace platform
