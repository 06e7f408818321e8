#pragma once

namespace engine {

class ComponentRegistry;
class Runtime;

/// Registers the audio source.
void RegisterAudioComponents(ComponentRegistry& registry);
/// Installs the mixer at a starting loudness and the clip library, and with device the sound
/// card (silent when it cannot be opened, with a logged warning).
void InstallAudio(Runtime& runtime, bool device, float volume);

}  // namespace engine
