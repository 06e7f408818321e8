#pragma once

#include "engine/settings/PreferenceBackend.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace engine {

/// The persistent key-value settings of one profile. Reads and writes work on an in-memory
/// table; Save() commits exactly the keys changed since the last successful save, all at once.
class PreferenceStore {
public:
    /// Longest key accepted, in bytes.
    static constexpr std::size_t MaxKeyBytes = 1024;
    /// Longest string value accepted, in bytes.
    static constexpr std::size_t MaxStringBytes = 1024 * 1024;

    /// Opens a store over the backend and loads everything it holds.
    explicit PreferenceStore(std::unique_ptr<PreferenceBackend> backend);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// A store kept in an SQLite file (for example <profile dir>/settings.db); a corrupt file is
    /// moved aside and a fresh store started. A file that cannot be used for any other reason
    /// (read-only or missing folder, locked file) is left untouched and the run keeps its
    /// settings in memory.
    static std::unique_ptr<PreferenceStore> OpenFile(const std::filesystem::path& path);
    /// A store that keeps its saved entries in memory only.
    static std::unique_ptr<PreferenceStore> InMemory();

    /// The integer under the key, or the default when absent or of another kind.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    /// The float under the key, or the default when absent or of another kind.
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    /// The string under the key, or the default when absent or of another kind.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    /// Stores an integer; false (nothing stored) for an empty or oversized key.
    bool SetInt(std::string_view key, std::int32_t value);
    /// Stores a float; false (nothing stored) for a bad key or a NaN value.
    bool SetFloat(std::string_view key, float value);
    /// Stores a string; false (nothing stored) for a bad key or a value over MaxStringBytes.
    bool SetString(std::string_view key, std::string_view value);

    /// Whether the key holds a value of any kind.
    bool HasKey(std::string_view key) const;
    /// Removes the key; false when it was absent.
    bool DeleteKey(std::string_view key);
    /// Removes every key.
    void DeleteAll();
    /// Commits the unsaved changes; false (logged, changes kept for the next try) on failure.
    bool Save();
    /// Whether any change waits for Save().
    bool HasUnsavedChanges() const { return clearOnSave_ || !dirty_.empty(); }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    using Table = std::unordered_map<std::string, PreferenceValue, KeyHash, std::equal_to<>>;
    using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

    template <class T>
    const T* Find(std::string_view key) const;
    bool Store(std::string_view key, PreferenceValue value);
    void MarkDirty(std::string_view key);

    std::unique_ptr<PreferenceBackend> backend_;
    Table values_;
    KeySet dirty_;
    bool clearOnSave_ = false;
};

}  // namespace engine
