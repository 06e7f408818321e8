#pragma once

#include "common/RunOptions.h"

namespace engine {
class PreferenceStore;
class Runtime;
}  // namespace engine

/// Installs the outside services of a run on its engine, after the profile is open: web
/// requests, analytics, remote settings, adverts, rating prompt, share sheet and links,
/// leaderboard and localisation, keeping their state in the profile's settings; then starts
/// the advertising service.
void InstallPlatformServices(engine::Runtime& runtime, const RunOptions& options,
                             engine::PreferenceStore& store);
