/*
 * Opens the settings store, on disk or in memory, and ties it to the run: the runtime's services
 * share ownership of it, the static settings facade points at it, and a flush listener and a scene
 * system save it through weak references.
 */
#include "game/core/Profile.h"

#include "engine/runtime/Runtime.h"
#include "engine/settings/PreferenceStore.h"
#include "game/core/SettingsFlushPacer.h"
#include "game/core/SettingsStore.h"
#include "game/services/PersistentDataFolder.h"

#include <fmt/format.h>

namespace game {
namespace {

// Keeps the settings facade attached to a store for as long as the run's services hold it.
struct AttachedStore {
    std::shared_ptr<engine::PreferenceStore> store;
    explicit AttachedStore(std::shared_ptr<engine::PreferenceStore> attached)
        : store(std::move(attached)) {
        SettingsStore::Attach(store.get());
    }
    ~AttachedStore() {
        // Detaches only while the facade still points at this store, so one attached later is left
        // in place.
        if (&SettingsStore::Store() == store.get()) SettingsStore::Attach(nullptr);
    }
    // A copy's destructor would detach the store while the original still holds it.
    AttachedStore(const AttachedStore&) = delete;
    AttachedStore& operator=(const AttachedStore&) = delete;
};

}  // namespace

std::shared_ptr<engine::PreferenceStore> Profile::Open(
    engine::Runtime& runtime, const std::optional<std::filesystem::path>& folder,
    std::string& problem) {
    std::shared_ptr<engine::PreferenceStore> store;
    if (folder) {
        std::error_code error;
        std::filesystem::create_directories(*folder, error);
        if (error || !std::filesystem::is_directory(*folder)) {
            problem = fmt::format("profile folder {} cannot be made: {}", folder->string(),
                                  error.message());
            return nullptr;
        }
        store = engine::PreferenceStore::OpenFile(*folder / "settings.db");
        runtime.services().Set(
            std::make_shared<PersistentDataFolder>(PersistentDataFolder{*folder}));
    } else {
        store = engine::PreferenceStore::InMemory();
    }
    runtime.services().Set(store);
    // The facade keeps only a raw pointer, so this service holds a share of the store for as long
    // as it is attached.
    runtime.services().Set(std::make_shared<AttachedStore>(store));
    // Weak, so the callbacks below do not prolong the store's life; once it is gone they do
    // nothing.
    const std::weak_ptr<engine::PreferenceStore> weak = store;
    runtime.AddFlushListener([weak] {
        if (auto live = weak.lock()) live->Save();
    });
    runtime.AddSystemFactory(
        [weak](engine::Scene&) { return std::make_unique<SettingsFlushPacer>(weak); });
    return store;
}

}  // namespace game
