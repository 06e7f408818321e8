#pragma once

#include "platform/net/NetValue.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform::net {

/// Reads values in the wire encoding from a byte block, checking every length and bound. The
/// first fault marks the reader failed; later reads then yield defaults, so a caller checks Ok()
/// once at the end.
class ByteReader {
public:
    /// What kind of fault failed the reader first.
    enum class Fault : std::uint8_t {
        None,       ///< no fault
        Malformed,  ///< truncated, out of range or otherwise not the encoding
        TooLong,    ///< a text over its limit
        BadName,    ///< a name that is empty, not valid UTF-8 or holds a control character
    };

    /// Reads from bytes, which must outlive the reader.
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    /// Reads one byte.
    void operator()(std::uint8_t& value) { Raw(&value, sizeof value); }
    /// Reads a 16-bit unsigned integer.
    void operator()(std::uint16_t& value) { Raw(&value, sizeof value); }
    /// Reads a 32-bit signed integer.
    void operator()(std::int32_t& value) { Raw(&value, sizeof value); }
    /// Reads a finite 32-bit float.
    void operator()(float& value);
    /// Reads a finite 64-bit float.
    void operator()(double& value);
    /// Reads a flag (0 or 1).
    void operator()(bool& value);
    /// Reads a vector.
    void operator()(glm::vec3& value);
    /// Reads a rotation.
    void operator()(glm::quat& value);
    /// Reads a tagged value.
    void operator()(NetValue& value);
    /// Reads a text of at most maxBytes bytes.
    void Text(std::string& text, std::size_t maxBytes);
    /// Reads a non-empty name of at most maxBytes bytes of UTF-8 without control characters.
    void Name(std::string& name, std::size_t maxBytes);
    /// Reads a byte block of at most maxBytes bytes.
    void Blob(std::vector<std::uint8_t>& bytes, std::size_t maxBytes);
    /// Reads a list of at most maxCount values.
    void Values(std::vector<NetValue>& values, std::size_t maxCount);
    /// Reads at most maxCount named values; a repeated key is a fault.
    void Properties(NetProperties& properties, std::size_t maxCount);
    /// Reads a list of at most maxCount records that describe their own fields.
    template <class T>
    void List(std::vector<T>& items, std::size_t maxCount) {
        items.clear();
        const std::size_t count = Count(maxCount);
        for (std::size_t i = 0; i < count && Ok(); ++i) T::Fields(*this, items.emplace_back());
    }

    /// Whether every read so far succeeded.
    bool Ok() const { return error_.empty(); }
    /// Whether every byte has been read.
    bool AtEnd() const { return offset_ == bytes_.size(); }
    /// What went wrong first, with the byte offset; empty when nothing did.
    const std::string& Error() const { return error_; }
    /// The kind of the first fault.
    Fault GetFault() const { return fault_; }
    /// Marks the reader failed with a reason (keeps the first one).
    void Fail(const std::string& reason);

private:
    void FailAs(Fault fault, const std::string& reason);
    void Raw(void* data, std::size_t size);
    std::size_t Count(std::size_t maxCount);

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
    std::string error_;
    Fault fault_ = Fault::None;
};

}  // namespace platform::net
