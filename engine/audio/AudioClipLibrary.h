#pragma once

#include "engine/audio/AudioClip.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Resources;
struct SceneContext;

/// Sound clips by reference, made or loaded once: "tone:FREQUENCY:SECONDS" (a sine tone),
/// "silence:SECONDS", or the resource path of a .wav file under content/.
class AudioClipLibrary {
public:
    /// A library reading files through resources.
    explicit AudioClipLibrary(const Resources& resources) : resources_(resources) {}
    /// The clip a reference names; nullptr with the problem in error when there is none.
    std::shared_ptr<const AudioClip> Get(std::string_view reference, std::string* error);
    /// The library of a scene's process (made on first use).
    static AudioClipLibrary& Of(SceneContext& context);

private:
    std::shared_ptr<const AudioClip> Generate(std::string_view reference, std::string* error) const;

    const Resources& resources_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace engine
