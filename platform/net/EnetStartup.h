#pragma once

namespace platform::net {

/// Starts ENet for this process, the first time with its allocations drawn from free lists kept
/// per thread and size (see EnetStartup.cpp); false when the library cannot start.
bool StartEnet();

}  // namespace platform::net
