/*
 * Serializes values by appending their raw little-endian bytes to one growing buffer. Nearly
 * everything funnels into Raw, and variable-sized items put a 16-bit length or count in front. A
 * bound or finiteness check that fails records a reason and skips that item, but later writes
 * still append, so the bytes are only meaningful while Ok() holds. Limits passed in must fit 16
 * bits, because sizes are cast to that width.
 */
#include "platform/net/ByteWriter.h"

#include "platform/net/NameCheck.h"

#include "platform/net/NetLimits.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

namespace platform::net {

// Raw copies values as they lie in memory, so a 16-bit 300 (0x012C) goes out as 2C 01 only on a
// little-endian host.
static_assert(std::endian::native == std::endian::little, "the wire encoding is little-endian");

void ByteWriter::operator()(float value) {
    if (!std::isfinite(value)) return Fail("non-finite float");
    Raw(&value, sizeof value);
}

void ByteWriter::operator()(double value) {
    if (!std::isfinite(value)) return Fail("non-finite double");
    Raw(&value, sizeof value);
}

void ByteWriter::operator()(const glm::vec3& value) {
    (*this)(value.x);
    (*this)(value.y);
    (*this)(value.z);
}

void ByteWriter::operator()(const glm::quat& value) {
    (*this)(value.x);
    (*this)(value.y);
    (*this)(value.z);
    (*this)(value.w);
}

// The tag is the variant's index, so reordering the alternatives of NetValue changes the encoding.
void ByteWriter::operator()(const NetValue& value) {
    (*this)(static_cast<std::uint8_t>(value.index()));
    std::visit(
        [this](const auto& v) {
            // Strings need a limit and a length prefix, so they go through Text; the other
            // alternatives pick their own overload.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                Text(v, NetLimits::kMaxText);
            else
                (*this)(v);
        },
        value);
}

void ByteWriter::Text(const std::string& text, std::size_t maxBytes) {
    // Checked before the prefix is written, so a rejected text adds no bytes; "abc" becomes 03 00
    // 61 62 63.
    if (text.size() > maxBytes)
        return Fail(fmt::format("text of {} bytes exceeds {}", text.size(), maxBytes));
    (*this)(static_cast<std::uint16_t>(text.size()));
    Raw(text.data(), text.size());
}

void ByteWriter::Name(const std::string& name, std::size_t maxBytes) {
    const std::string fault = NameFault(name);
    if (!fault.empty()) return Fail(fault);
    Text(name, maxBytes);
}

void ByteWriter::Blob(const std::vector<std::uint8_t>& bytes, std::size_t maxBytes) {
    if (bytes.size() > maxBytes)
        return Fail(fmt::format("block of {} bytes exceeds {}", bytes.size(), maxBytes));
    (*this)(static_cast<std::uint16_t>(bytes.size()));
    Raw(bytes.data(), bytes.size());
}

void ByteWriter::Values(const std::vector<NetValue>& values, std::size_t maxCount) {
    if (!Count(values.size(), maxCount)) return;
    for (const NetValue& value : values) (*this)(value);
}

void ByteWriter::Properties(const NetProperties& properties, std::size_t maxCount) {
    if (!Count(properties.size(), maxCount)) return;
    for (const auto& [key, value] : properties) {
        Name(key, NetLimits::kMaxKey);
        (*this)(value);
    }
}

std::vector<std::uint8_t> ByteWriter::Take() {
    // Forgets the failure too, so Ok() or Error() must be read before this call.
    error_.clear();
    return std::exchange(bytes_, {});
}

void ByteWriter::Raw(const void* data, std::size_t size) {
    // Most messages are a few dozen bytes: one allocation instead of doubling from one byte.
    constexpr std::size_t kFirstCapacity = 128;
    if (bytes_.capacity() == 0) bytes_.reserve(std::max(kFirstCapacity, size));
    const auto* begin = static_cast<const std::uint8_t*>(data);
    bytes_.insert(bytes_.end(), begin, begin + size);
}

bool ByteWriter::Count(std::size_t count, std::size_t maxCount) {
    if (count > maxCount) {
        Fail(fmt::format("list of {} items exceeds {}", count, maxCount));
        return false;
    }
    (*this)(static_cast<std::uint16_t>(count));
    return true;
}

void ByteWriter::Fail(std::string reason) {
    // Keeps the first reason, since later failures may only follow from it.
    if (error_.empty()) error_ = std::move(reason);
}

}  // namespace platform::net
