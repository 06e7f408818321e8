#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

/// A .gltf document repacked as a binary glTF container: its one base64 buffer decoded, the
/// rest of the document left as it is.
struct RepackedGltf {
    /// The container's bytes (.glb layout).
    std::string container;
    /// The length the payload decoded to: a reader of the container that finds another buffer
    /// length, or more than one buffer, was handed a document this repacking does not fit.
    size_t bufferBytes = 0;
};

/// Repacks a .gltf text whose only data URI is a buffer's base64 payload, decoding it in one
/// pass; nullopt for any other text or a payload that is not strict base64, which is then read
/// as it stands.
std::optional<RepackedGltf> RepackEmbeddedBuffer(const std::string& text);

}  // namespace engine
