/*
 * Serves settings from an in-memory table and passes changes to a backend on request. Setters go
 * through Store, which updates the table and notes the key as dirty; a deleted key is noted the
 * same way. Save looks up each dirty key's present value, so several changes to one key become one
 * change. The dirty set and the clear flag are reset only after the backend reports success.
 */
#include "engine/settings/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/settings/MemoryPreferenceBackend.h"
#include "engine/settings/SqlitePreferenceBackend.h"

#include <cmath>
#include <vector>

namespace engine {

PreferenceStore::PreferenceStore(std::unique_ptr<PreferenceBackend> backend)
    : backend_(std::move(backend)) {
    // Loaded entries bypass Store, so a freshly opened store has no unsaved changes.
    for (auto& [key, value] : backend_->LoadAll()) values_.insert_or_assign(key, std::move(value));
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenFile(const std::filesystem::path& path) {
    std::unique_ptr<SqlitePreferenceBackend> file = SqlitePreferenceBackend::Open(path);
    // The backend has logged why the file cannot be used; the run goes on in memory.
    if (!file->IsOpen()) return InMemory();
    return std::make_unique<PreferenceStore>(std::move(file));
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
    return std::make_unique<PreferenceStore>(std::make_unique<MemoryPreferenceBackend>());
}

// Gives null both for a missing key and for a value of another kind, with no conversion: an
// integer 3 read through GetFloat yields the default. The pointer refers into the table, so
// callers copy the value out at once.
template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = Find<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    return Store(key, value);
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
    // SQLite keeps NaN as NULL, so it could not be read back as a float.
    if (std::isnan(value)) {
        Log::Warningf("Settings refused a NaN value for \"{}\"", key);
        return false;
    }
    return Store(key, value);
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (value.size() > MaxStringBytes) {
        // The key's length is checked only later, in Store, so the log shows at most its first 64
        // bytes.
        Log::Warningf("Settings refused a {}-byte value for \"{}\" (limit {} bytes)", value.size(),
                      key.substr(0, 64), MaxStringBytes);
        return false;
    }
    return Store(key, std::string(value));
}

// Every setter ends here, so the key limits hold for all kinds. A new value may change the key's
// kind, and writing an equal value still marks the key dirty.
bool PreferenceStore::Store(std::string_view key, PreferenceValue value) {
    if (key.empty() || key.size() > MaxKeyBytes) {
        Log::Warningf("Settings refused a key of {} bytes (allowed 1 to {})", key.size(),
                      MaxKeyBytes);
        return false;
    }
    auto found = values_.find(key);
    if (found == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        found->second = std::move(value);
    MarkDirty(key);
    return true;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

bool PreferenceStore::DeleteKey(std::string_view key) {
    auto found = values_.find(key);
    if (found == values_.end()) return false;
    values_.erase(found);
    MarkDirty(key);
    return true;
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    // The clear on save covers earlier changes, so their keys need no entry. Keys set afterwards
    // become dirty again and are written after the clear.
    dirty_.clear();
    clearOnSave_ = true;
}

void PreferenceStore::MarkDirty(std::string_view key) {
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

// Builds changes that only point into dirty_ and values_, so neither may be altered until Commit
// returns. A key that is dirty but no longer in the table goes out with a null value, meaning
// delete: setting "a" and then deleting it sends one deletion.
bool PreferenceStore::Save() {
    if (!HasUnsavedChanges()) return true;
    std::vector<PreferenceChange> changes;
    changes.reserve(dirty_.size());
    for (const std::string& key : dirty_) {
        auto found = values_.find(key);
        changes.push_back({key, found == values_.end() ? nullptr : &found->second});
    }
    if (!backend_->Commit(clearOnSave_, changes)) {
        Log::Errorf("Could not save {} changed settings to {}; they stay unsaved", changes.size(),
                    backend_->Describe());
        return false;
    }
    dirty_.clear();
    clearOnSave_ = false;
    return true;
}

}  // namespace engine
