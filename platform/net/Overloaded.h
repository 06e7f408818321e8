#pragma once

namespace platform::net {

/// Combines lambdas into one visitor for std::visit, one overload per message kind.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

}  // namespace platform::net
