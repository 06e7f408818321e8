/*
 * Splits an address text at its last colon and builds a ServerAddress only if both halves pass
 * their checks.
 */
#include "game/multiplayer/ServerAddress.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace game {

std::optional<ServerAddress> ServerAddress::Parse(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    const std::string_view host = text.substr(0, colon);
    const std::string_view portText = text.substr(colon + 1);
    // The casts are needed because isspace and iscntrl are undefined for negative char values.
    const bool hostUsable = std::none_of(host.begin(), host.end(), [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c));
    });
    unsigned port = 0;
    // Parsing stops at the first non-digit, so the end check rejects "80x"; 70000 fits the
    // unsigned and fails the range check instead of wrapping to 4464.
    const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    if (!hostUsable || portText.empty() || error != std::errc() ||
        end != portText.data() + portText.size() || port == 0 || port > 65535)
        return std::nullopt;
    return ServerAddress{std::string(host), static_cast<std::uint16_t>(port)};
}

}  // namespace game
