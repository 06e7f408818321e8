#pragma once

#include "platform/net/NetValue.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform::net {

/// Appends values in the wire encoding (little-endian, length-prefixed texts and lists). Writing
/// past a bound or a non-finite number marks the writer failed instead of producing a packet the
/// other side would reject.
class ByteWriter {
public:
    /// A writer into fresh storage.
    ByteWriter() = default;
    /// A writer that starts empty in the storage of reuse, so that a packet built again and
    /// again is not allocated each time.
    explicit ByteWriter(std::vector<std::uint8_t> reuse) : bytes_(std::move(reuse)) {
        bytes_.clear();
    }
    /// Appends one byte.
    void operator()(std::uint8_t value) { Raw(&value, sizeof value); }
    /// Appends a 16-bit unsigned integer.
    void operator()(std::uint16_t value) { Raw(&value, sizeof value); }
    /// Appends a 32-bit signed integer.
    void operator()(std::int32_t value) { Raw(&value, sizeof value); }
    /// Appends a 32-bit float (finite only).
    void operator()(float value);
    /// Appends a 64-bit float (finite only).
    void operator()(double value);
    /// Appends a flag as one byte.
    void operator()(bool value) { (*this)(static_cast<std::uint8_t>(value ? 1 : 0)); }
    /// Appends a vector as three floats.
    void operator()(const glm::vec3& value);
    /// Appends a rotation as four floats (x, y, z, w).
    void operator()(const glm::quat& value);
    /// Appends a tagged value.
    void operator()(const NetValue& value);
    /// Appends a text of at most maxBytes bytes.
    void Text(const std::string& text, std::size_t maxBytes);
    /// Appends a non-empty name of at most maxBytes bytes without control characters.
    void Name(const std::string& name, std::size_t maxBytes);
    /// Appends a byte block of at most maxBytes bytes.
    void Blob(const std::vector<std::uint8_t>& bytes, std::size_t maxBytes);
    /// Appends a list of at most maxCount values.
    void Values(const std::vector<NetValue>& values, std::size_t maxCount);
    /// Appends at most maxCount named values.
    void Properties(const NetProperties& properties, std::size_t maxCount);
    /// Appends a list of at most maxCount records that describe their own fields.
    template <class T>
    void List(const std::vector<T>& items, std::size_t maxCount) {
        if (!Count(items.size(), maxCount)) return;
        for (const T& item : items) T::Fields(*this, item);
    }

    /// Whether everything written so far was within bounds.
    bool Ok() const { return error_.empty(); }
    /// Why the writer failed, empty when it did not.
    const std::string& Error() const { return error_; }
    /// The bytes written so far.
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    /// Hands over the bytes written and starts afresh.
    std::vector<std::uint8_t> Take();

private:
    void Raw(const void* data, std::size_t size);
    bool Count(std::size_t count, std::size_t maxCount);
    void Fail(std::string reason);

    std::vector<std::uint8_t> bytes_;
    std::string error_;
};

}  // namespace platform::net
