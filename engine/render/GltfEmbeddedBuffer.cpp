#include "engine/render/GltfEmbeddedBuffer.h"

#include "engine/data/Base64.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
namespace {

// The generic glTF reader decodes base64 one character at a time through string searches and
// parses the long payload as a JSON string; cutting the payload out first and decoding it by
// table leaves the reader only the small document and a ready buffer.

constexpr std::string_view kDataUri = "\"data:";
constexpr std::string_view kBufferMediaTypes[] = {"application/octet-stream;base64,",
                                                  "application/gltf-buffer;base64,"};
// The length of a media type the payload starts with, or 0.
size_t BufferMediaTypeLength(std::string_view afterData) {
    for (std::string_view type : kBufferMediaTypes)
        if (afterData.starts_with(type)) return type.size();
    return 0;
}

size_t SkipSpaceBack(const std::string& text, size_t end) {
    while (end > 0 && std::string_view(" \t\r\n").find(text[end - 1]) != std::string_view::npos)
        --end;
    return end;
}

size_t SkipSpace(const std::string& text, size_t at) {
    while (at < text.size() && std::string_view(" \t\r\n").find(text[at]) != std::string_view::npos)
        ++at;
    return at;
}

// The span of the member "uri": <the string starting at quote>, with the comma that joins it to
// its neighbours, so that cutting it leaves valid JSON; nullopt when the string is not a "uri"
// member.
std::optional<std::pair<size_t, size_t>> UriMember(const std::string& text, size_t quote,
                                                   size_t valueEnd) {
    size_t colon = SkipSpaceBack(text, quote);
    if (colon == 0 || text[colon - 1] != ':') return std::nullopt;
    const size_t keyEnd = SkipSpaceBack(text, colon - 1);
    constexpr std::string_view key = "\"uri\"";
    if (keyEnd < key.size() ||
        std::string_view(text).substr(keyEnd - key.size(), key.size()) != key)
        return std::nullopt;
    const size_t start = keyEnd - key.size();
    const size_t before = SkipSpaceBack(text, start);
    const size_t after = SkipSpace(text, valueEnd);
    if (before > 0 && text[before - 1] == ',') return std::pair(before - 1, valueEnd);
    if (after < text.size() && text[after] == ',') return std::pair(start, after + 1);
    return std::pair(start, valueEnd);
}

void AppendWord(std::string& out, uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>(word >> shift & 0xff));
}

void PadTo4(std::string& chunk, char fill) {
    chunk.append((4 - chunk.size() % 4) % 4, fill);
}

std::string Container(std::string json, std::string bin) {
    PadTo4(json, ' ');
    PadTo4(bin, '\0');
    constexpr uint32_t kMagic = 0x46546C67;  // "glTF"
    constexpr uint32_t kJsonChunk = 0x4E4F534A;
    constexpr uint32_t kBinChunk = 0x004E4942;
    std::string out;
    out.reserve(28 + json.size() + bin.size());
    AppendWord(out, kMagic);
    AppendWord(out, 2);
    AppendWord(out, static_cast<uint32_t>(28 + json.size() + bin.size()));
    AppendWord(out, static_cast<uint32_t>(json.size()));
    AppendWord(out, kJsonChunk);
    out += json;
    AppendWord(out, static_cast<uint32_t>(bin.size()));
    AppendWord(out, kBinChunk);
    out += bin;
    return out;
}

}  // namespace

std::optional<RepackedGltf> RepackEmbeddedBuffer(const std::string& text) {
    const size_t quote = text.find(kDataUri);
    if (quote == std::string::npos || text.find(kDataUri, quote + 1) != std::string::npos)
        return std::nullopt;
    const size_t typeStart = quote + kDataUri.size();
    const size_t typeLength = BufferMediaTypeLength(std::string_view(text).substr(typeStart));
    const size_t closing = text.find('"', typeStart);
    if (typeLength == 0 || closing == std::string::npos) return std::nullopt;
    const std::optional<std::pair<size_t, size_t>> member = UriMember(text, quote, closing + 1);
    if (!member) return std::nullopt;
    // An escape in the payload is not base64, so the string ends at the first quote.
    const size_t payload = typeStart + typeLength;
    const std::optional<std::vector<uint8_t>> bin =
        Base64::Decode(std::string_view(text).substr(payload, closing - payload));
    if (!bin || bin->empty()) return std::nullopt;
    std::string json;
    json.reserve(text.size() - (member->second - member->first));
    json.append(text, 0, member->first).append(text, member->second);
    const size_t bytes = bin->size();
    return RepackedGltf{Container(std::move(json), std::string(bin->begin(), bin->end())), bytes};
}

}  // namespace engine
