/*
 * Decodes a packet in one direction: size limit first, then the kind byte, then the fields, and
 * finally a check that nothing is left over. The two public methods differ only in the variant and
 * size limit they pass to the shared template, and a failed step returns nothing and puts the
 * reason in error.
 */
#include "platform/net/MessageCodec.h"

#include <fmt/format.h>

#include <utility>

namespace platform::net {
namespace {

template <class Variant, std::size_t... I>
void DecodeAlternative(std::size_t kind, ByteReader& reader, Variant& out,
                       std::index_sequence<I...>) {
    (
        [&] {
            if (kind != I) return;
            auto& message = out.template emplace<I>();
            std::variant_alternative_t<I, Variant>::Fields(reader, message);
        }(),
        ...);
}

template <class Variant>
std::optional<Variant> Decode(std::span<const std::uint8_t> packet, std::size_t maxSize,
                              std::string& error, ByteReader::Fault* fault = nullptr) {
    // Set up front for the early returns below, which happen before a reader exists to name its
    // own fault.
    if (fault) *fault = ByteReader::Fault::Malformed;
    if (packet.empty()) {
        error = "empty packet";
        return std::nullopt;
    }
    if (packet.size() > maxSize) {
        error = fmt::format("packet of {} bytes exceeds {}", packet.size(), maxSize);
        return std::nullopt;
    }
    const std::size_t kind = packet[0];
    if (kind >= std::variant_size_v<Variant>) {
        error = fmt::format("unknown message kind {}", kind);
        return std::nullopt;
    }
    ByteReader reader(packet.subspan(1));
    Variant message;
    DecodeAlternative(kind, reader, message,
                      std::make_index_sequence<std::variant_size_v<Variant>>{});
    // Tested only while the reader is still good, so an earlier field error keeps its own reason.
    if (reader.Ok() && !reader.AtEnd()) reader.Fail("trailing bytes");
    if (!reader.Ok()) {
        if (fault) *fault = reader.GetFault();
        error = fmt::format("message kind {}: {}", kind, reader.Error());
        return std::nullopt;
    }
    if (fault) *fault = ByteReader::Fault::None;
    return message;
}

}  // namespace

std::optional<ClientMessage> MessageCodec::DecodeClient(std::span<const std::uint8_t> packet,
                                                        std::string& error,
                                                        ByteReader::Fault* fault) {
    return Decode<ClientMessage>(packet, NetLimits::kMaxClientPacket, error, fault);
}

std::optional<ServerMessage> MessageCodec::DecodeServer(std::span<const std::uint8_t> packet,
                                                        std::string& error) {
    return Decode<ServerMessage>(packet, NetLimits::kMaxServerPacket, error);
}

}  // namespace platform::net
