/*
 * Decodes values from a byte buffer, moving offset_ forward as each one is read. Fixed-size values
 * go through Raw, while texts, blocks and lists first read a 16-bit length that is checked against
 * a limit and, for texts and blocks, against the bytes left. The first fault is kept and later
 * reads do nothing or give zeros, so a caller can read a whole message and check Ok() once at the
 * end. Outputs may be partly filled after a fault.
 */
#include "platform/net/ByteReader.h"

#include "platform/net/NameCheck.h"
#include "platform/net/NetLimits.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>

namespace platform::net {

void ByteReader::operator()(float& value) {
    Raw(&value, sizeof value);
    // A read that failed in Raw left zero here, which is finite, so no second fault arises.
    if (!std::isfinite(value)) {
        Fail("non-finite float");
        value = 0.0f;
    }
}

void ByteReader::operator()(double& value) {
    Raw(&value, sizeof value);
    if (!std::isfinite(value)) {
        Fail("non-finite double");
        value = 0.0;
    }
}

void ByteReader::operator()(bool& value) {
    std::uint8_t byte = 0;
    (*this)(byte);
    // Only 0 and 1 are accepted; a byte of 2 is a fault and yields false.
    if (byte > 1) Fail(fmt::format("flag byte {}", byte));
    value = byte == 1;
}

void ByteReader::operator()(glm::vec3& value) {
    (*this)(value.x);
    (*this)(value.y);
    (*this)(value.z);
}

void ByteReader::operator()(glm::quat& value) {
    (*this)(value.x);
    (*this)(value.y);
    (*this)(value.z);
    (*this)(value.w);
}

namespace {

// Turns the run-time tag into a compile-time index: the fold tries each index and only the
// matching one emplaces and reads. The tag is the alternative's position in NetValue, so
// reordering the alternatives changes the data format.
template <std::size_t... I>
void ReadAlternative(ByteReader& reader, std::size_t tag, NetValue& value,
                     std::index_sequence<I...>) {
    (
        [&] {
            if (tag != I) return;
            auto& v = value.emplace<I>();
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                reader.Text(v, NetLimits::kMaxText);
            else
                reader(v);
        }(),
        ...);
}

}  // namespace

void ByteReader::operator()(NetValue& value) {
    std::uint8_t tag = 0;
    (*this)(tag);
    if (!Ok()) return;
    // Without this check no index would match and the value would silently keep its old content.
    if (tag >= std::variant_size_v<NetValue>)
        return Fail(fmt::format("unknown value type {}", tag));
    ReadAlternative(*this, tag, value, std::make_index_sequence<std::variant_size_v<NetValue>>{});
}

void ByteReader::Text(std::string& text, std::size_t maxBytes) {
    std::uint16_t size = 0;
    (*this)(size);
    if (!Ok()) return;
    if (size > maxBytes)
        return FailAs(Fault::TooLong, fmt::format("text of {} bytes exceeds {}", size, maxBytes));
    // Comparing with the bytes left avoids adding to the offset: at offset 10 of 15, a size of 6
    // exceeds 5 and fails. The subtraction cannot wrap while offset_ stays within the buffer.
    if (size > bytes_.size() - offset_)
        return Fail(fmt::format("text truncated at byte {}", offset_));
    text.assign(reinterpret_cast<const char*>(bytes_.data() + offset_), size);
    offset_ += size;
}

void ByteReader::Name(std::string& name, std::size_t maxBytes) {
    Text(name, maxBytes);
    if (!Ok()) return;
    const std::string fault = NameFault(name);
    // The rejected text is already in name, so callers must check Ok() before using it.
    if (!fault.empty()) FailAs(Fault::BadName, fault);
}

void ByteReader::Blob(std::vector<std::uint8_t>& bytes, std::size_t maxBytes) {
    std::uint16_t size = 0;
    (*this)(size);
    if (!Ok()) return;
    if (size > maxBytes)
        return FailAs(Fault::TooLong, fmt::format("block of {} bytes exceeds {}", size, maxBytes));
    if (size > bytes_.size() - offset_)
        return Fail(fmt::format("block truncated at byte {}", offset_));
    bytes.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(offset_),
                 bytes_.begin() + static_cast<std::ptrdiff_t>(offset_ + size));
    offset_ += size;
}

void ByteReader::Values(std::vector<NetValue>& values, std::size_t maxCount) {
    values.clear();
    const std::size_t count = Count(maxCount);
    // The loop stops at the first fault but keeps the element being read: if the second of three
    // fails, the list holds two.
    for (std::size_t i = 0; i < count && Ok(); ++i) (*this)(values.emplace_back());
}

void ByteReader::Properties(NetProperties& properties, std::size_t maxCount) {
    properties.clear();
    const std::size_t count = Count(maxCount);
    for (std::size_t i = 0; i < count && Ok(); ++i) {
        std::string key;
        NetValue value;
        Name(key, NetLimits::kMaxKey);
        (*this)(value);
        // A repeated key keeps its first value and fails the whole read.
        if (Ok() && !properties.emplace(std::move(key), std::move(value)).second)
            Fail("repeated property key");
    }
}

void ByteReader::Fail(const std::string& reason) {
    FailAs(Fault::Malformed, reason);
}

void ByteReader::FailAs(Fault fault, const std::string& reason) {
    // Later faults tend to follow from the first, so only that one is kept.
    if (!error_.empty()) return;
    error_ = fmt::format("{} (byte {})", reason, offset_);
    fault_ = fault;
}

void ByteReader::Raw(void* data, std::size_t size) {
    if (!Ok()) {
        std::memset(data, 0, size);
        return;
    }
    if (size > bytes_.size() - offset_) {
        // Zeroing gives the caller a defined value even when the bytes run out.
        std::memset(data, 0, size);
        return Fail("truncated");
    }
    std::memcpy(data, bytes_.data() + offset_, size);
    offset_ += size;
}

std::size_t ByteReader::Count(std::size_t maxCount) {
    std::uint16_t count = 0;
    (*this)(count);
    if (!Ok()) return 0;
    if (count > maxCount) {
        Fail(fmt::format("list of {} items exceeds {}", count, maxCount));
        // Returning zero on a fault means the callers' loops never start.
        return 0;
    }
    return count;
}

}  // namespace platform::net
