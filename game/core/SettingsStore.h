#pragma once

#include "engine/calendar/DateTime.h"
#include "game/core/SettingKey.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {
class PreferenceStore;
}

namespace game {

/// The game's view of the settings store: plain typed values plus the game's encodings of
/// booleans, string arrays and dates. Works on the attached store, or on a process-wide
/// in-memory store while none is attached.
class SettingsStore {
public:
    /// Uses the store from now on (nullptr goes back to the in-memory store).
    static void Attach(engine::PreferenceStore* store);
    /// The store in use.
    static engine::PreferenceStore& Store();

    /// The integer under the key, or the default.
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    /// Stores an integer; false when the store refuses it.
    static bool SetInt(std::string_view key, std::int32_t value);
    /// The float under the key, or the default.
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    /// Stores a float; false when the store refuses it.
    static bool SetFloat(std::string_view key, float value);
    /// The string under the key, or the default.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    /// Stores a string; false when the store refuses it.
    static bool SetString(std::string_view key, std::string_view value);
    /// Whether the key holds a value.
    static bool HasKey(std::string_view key);
    /// Removes the key; false when it was absent.
    static bool DeleteKey(std::string_view key);
    /// Flushes the store to persistent storage; false (logged) on failure.
    static bool Save();

    /// True exactly when the stored integer is 1; the default when absent.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    /// Stores 1 or 0; false when the store refuses it.
    static bool SetBool(std::string_view key, bool value);

    /// Stores the entries as one string; false (logged, nothing stored) when one is too long.
    static bool SetStringArray(std::string_view key, std::span<const std::string> values);
    /// The entries under the key; empty (logged) when absent or corrupt.
    static std::vector<std::string> GetStringArray(std::string_view key);

    /// Stores a date in the encoding; false when the store refuses it.
    static bool SetDate(std::string_view key, DateEncoding encoding, const engine::DateTime& date);
    /// The date under the key: the fallback when absent, the minimum date (logged) when the
    /// text is not a date in the encoding.
    static engine::DateTime GetDate(std::string_view key, DateEncoding encoding,
                                    const engine::DateTime& fallback = {});

    /// The value of a typed key, or its default.
    template <class T, class Name>
    static auto Get(const SettingKey<T, Name>& key) {
        if constexpr (std::is_same_v<T, bool>)
            return GetBool(key.name, key.defaultValue);
        else if constexpr (std::is_same_v<T, std::int32_t>)
            return GetInt(key.name, key.defaultValue);
        else if constexpr (std::is_same_v<T, float>)
            return GetFloat(key.name, key.defaultValue);
        else
            return GetString(key.name, key.defaultValue);
    }
    /// Stores the value of a typed key.
    template <class T, class Name>
    static bool Set(const SettingKey<T, Name>& key, std::type_identity_t<T> value) {
        if constexpr (std::is_same_v<T, bool>)
            return SetBool(key.name, value);
        else if constexpr (std::is_same_v<T, std::int32_t>)
            return SetInt(key.name, value);
        else if constexpr (std::is_same_v<T, float>)
            return SetFloat(key.name, value);
        else
            return SetString(key.name, value);
    }
    /// Whether a typed key holds a value.
    template <class Key>
    static bool Has(const Key& key) {
        return HasKey(key.name);
    }
    /// Removes a typed key.
    template <class Key>
    static bool Delete(const Key& key) {
        return DeleteKey(key.name);
    }
    /// The entries of a string-array key.
    static std::vector<std::string> Get(const StringArrayKey& key) {
        return GetStringArray(key.name);
    }
    /// Stores the entries of a string-array key.
    static bool Set(const StringArrayKey& key, std::span<const std::string> values) {
        return SetStringArray(key.name, values);
    }
    /// The date of a date key (see GetDate).
    static engine::DateTime Get(const DateKey& key, const engine::DateTime& fallback = {}) {
        return GetDate(key.name, key.encoding, fallback);
    }
    /// Stores the date of a date key.
    static bool Set(const DateKey& key, const engine::DateTime& date) {
        return SetDate(key.name, key.encoding, date);
    }
};

}  // namespace game
