#pragma once

#include "platform/net/ByteReader.h"
#include "platform/net/ByteWriter.h"
#include "platform/net/Messages.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::net {

/// Turns protocol messages into packets and checked packets back into messages.
class MessageCodec {
public:
    /// Encodes one message of ClientMessage or ServerMessage; empty when a field is out of bounds
    /// (the reason goes to error when given).
    template <class Variant, class M>
    static std::vector<std::uint8_t> Encode(const M& message, std::string* error = nullptr) {
        std::vector<std::uint8_t> packet;
        EncodeInto<Variant>(message, packet, error);
        return packet;
    }
    /// Encodes one message of ClientMessage or ServerMessage into packet, reusing its storage;
    /// packet is left empty when a field is out of bounds (the reason goes to error when given).
    template <class Variant, class M>
    static void EncodeInto(const M& message, std::vector<std::uint8_t>& packet,
                           std::string* error = nullptr) {
        ByteWriter writer(std::move(packet));
        writer(static_cast<std::uint8_t>(IndexOf<M, Variant>()));
        M::Fields(writer, message);
        const bool ok = writer.Ok();
        if (!ok && error) *error = writer.Error();
        packet = writer.Take();
        if (!ok) packet.clear();
    }
    /// Encodes a message a client sends.
    template <class M>
    static std::vector<std::uint8_t> EncodeClient(const M& message, std::string* error = nullptr) {
        return Encode<ClientMessage>(message, error);
    }
    /// Encodes a message the server sends.
    template <class M>
    static std::vector<std::uint8_t> EncodeServer(const M& message, std::string* error = nullptr) {
        return Encode<ServerMessage>(message, error);
    }

    /// The kind byte of message M in the direction Variant.
    template <class Variant, class M>
    static constexpr std::size_t KindOf() {
        return IndexOf<M, Variant>();
    }

    /// Decodes a client packet; nothing, with the reason in error (and its kind in fault when
    /// given), when it is malformed.
    static std::optional<ClientMessage> DecodeClient(std::span<const std::uint8_t> packet,
                                                     std::string& error,
                                                     ByteReader::Fault* fault = nullptr);
    /// Decodes a server packet; nothing, with the reason in error, when it is malformed.
    static std::optional<ServerMessage> DecodeServer(std::span<const std::uint8_t> packet,
                                                     std::string& error);

private:
    template <class M, class Variant, std::size_t I = 0>
    static constexpr std::size_t IndexOf() {
        static_assert(I < std::variant_size_v<Variant>, "not a message of this direction");
        if constexpr (std::is_same_v<std::variant_alternative_t<I, Variant>, M>)
            return I;
        else
            return IndexOf<M, Variant, I + 1>();
    }
};

}  // namespace platform::net
