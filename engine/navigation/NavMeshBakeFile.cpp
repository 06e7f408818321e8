/*
 * Wraps mesh data in a header and gives it back only when every header field matches. Encode and
 * Decode rely on the same fixed field order, so a change to one needs the same change in the other
 * and a higher kVersion. Hash makes the data checksum here and also lets callers fold several
 * buffers into one value.
 */
#include "engine/navigation/NavMeshBakeFile.h"

#include <cstring>

namespace engine {
namespace {

constexpr char kMagic[8] = {'D', 'V', 'N', 'A', 'V', 'M', 'S', 'H'};
// The magic, version, ground hash, data hash and data size: 8 + 4 + 8 + 8 + 4 = 32 bytes.
constexpr size_t kHeaderSize = sizeof(kMagic) + 4 + 8 + 8 + 4;

void PutLittleEndian(std::vector<unsigned char>& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// Does not check bounds, so the caller must know that offset + count lies inside the bytes; Decode
// tests the header size first. The cast to unsigned char keeps a byte such as 0xFF from being
// sign-extended over the higher bits.
uint64_t GetLittleEndian(std::string_view bytes, size_t offset, int count) {
    uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= uint64_t(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return value;
}

}  // namespace

std::vector<unsigned char> NavMeshBakeFile::Encode(uint64_t groundHash,
                                                   const std::vector<unsigned char>& meshData) {
    std::vector<unsigned char> out(std::begin(kMagic), std::end(kMagic));
    out.reserve(kHeaderSize + meshData.size());
    PutLittleEndian(out, kVersion, 4);
    PutLittleEndian(out, groundHash, 8);
    PutLittleEndian(out, Hash(meshData.data(), meshData.size(), kHashSeed), 8);
    PutLittleEndian(out, meshData.size(), 4);
    out.insert(out.end(), meshData.begin(), meshData.end());
    return out;
}

std::optional<std::vector<unsigned char>> NavMeshBakeFile::Decode(std::string_view bytes,
                                                                  uint64_t expectedGroundHash,
                                                                  std::string& problem) {
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0) {
        problem = "is not a baked navigation mesh";
        return std::nullopt;
    }
    size_t offset = sizeof(kMagic);
    const uint64_t version = GetLittleEndian(bytes, offset, 4);
    const uint64_t groundHash = GetLittleEndian(bytes, offset + 4, 8);
    const uint64_t dataHash = GetLittleEndian(bytes, offset + 12, 8);
    const uint64_t dataSize = GetLittleEndian(bytes, offset + 20, 4);
    // Tested before the hashes, since another version may mean another layout.
    if (version != kVersion) {
        problem = "has format version " + std::to_string(version) + ", this game reads " +
                  std::to_string(kVersion);
        return std::nullopt;
    }
    if (groundHash != expectedGroundHash) {
        problem = "was baked from other ground or settings than the scene has now";
        return std::nullopt;
    }
    const std::string_view data = bytes.substr(kHeaderSize);
    // The size must match exactly, so surplus bytes are refused as well as missing ones.
    if (data.size() != dataSize || Hash(data.data(), data.size(), kHashSeed) != dataHash) {
        problem = "is truncated or damaged";
        return std::nullopt;
    }
    return std::vector<unsigned char>(data.begin(), data.end());
}

uint64_t NavMeshBakeFile::Hash(const void* bytes, size_t size, uint64_t hash) {
    // FNV-1a over eight bytes at a time (read little-endian, so every machine agrees), which is
    // quick enough to run over a large scene's ground at every start.
    constexpr uint64_t kPrime = 0x100000001b3ull;
    const auto* p = static_cast<const unsigned char*>(bytes);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word = 0;
        for (int b = 0; b < 8; ++b) word |= uint64_t(p[i + b]) << (8 * b);
        hash = (hash ^ word) * kPrime;
        // Multiplying carries a change only towards higher bits; the shift brings it back down to
        // the low ones.
        hash ^= hash >> 29;
    }
    for (; i < size; ++i) hash = (hash ^ p[i]) * kPrime;
    // The length closes each call: 20 bytes go in as two words, four single bytes and then 20.
    // Hashing two buffers in turn is therefore not the same as hashing them joined.
    return (hash ^ size) * kPrime;
}

}  // namespace engine
