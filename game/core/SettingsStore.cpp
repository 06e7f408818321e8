/*
 * Static access to one current preference store: every read and write goes through Store(), which
 * picks the attached store or, without one, the in-memory store of the process state. Booleans are
 * layered on the integer calls, string arrays and dates on the string calls, so those types exist
 * only as conventions of this code and must be read back the way they were written.
 */
#include "game/core/SettingsStore.h"

#include "engine/calendar/DateTimeFormat.h"
#include "engine/core/Log.h"
#include "engine/settings/PreferenceStore.h"
#include "game/core/GameProcessState.h"
#include "game/core/StringArrayCodec.h"

#include <charconv>
#include <memory>
#include <optional>

namespace game {
namespace {

// Accepts the text only when all of it is one decimal number: "123" parses, while "", "12a", " 12"
// and a value too large for 64 bits give nullopt.
std::optional<engine::DateTime> ParseTicks(std::string_view text) {
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return engine::DateTime::FromTicks(ticks);
}

std::optional<engine::DateTime> ParseDate(std::string_view text, DateEncoding encoding) {
    switch (encoding) {
        case DateEncoding::Ticks:
            return ParseTicks(text);
        case DateEncoding::RoundTrip:
            return engine::DateTimeFormat::ParseRoundTrip(text);
        case DateEncoding::DefaultText:
            return engine::DateTimeFormat::ParseDefault(text);
    }
    // Reached only by a value that is none of the enumerators.
    return std::nullopt;
}

std::string FormatDate(const engine::DateTime& date, DateEncoding encoding) {
    switch (encoding) {
        case DateEncoding::Ticks:
            return std::to_string(date.Ticks());
        case DateEncoding::RoundTrip:
            return engine::DateTimeFormat::ToRoundTrip(date);
        case DateEncoding::DefaultText:
            return engine::DateTimeFormat::ToDefault(date);
    }
    return {};
}

}  // namespace

// Keeps the raw pointer without owning it, so the store must be detached or replaced here before
// it is destroyed.
void SettingsStore::Attach(engine::PreferenceStore* store) {
    GameProcessState::Get().attachedStore = store;
}

engine::PreferenceStore& SettingsStore::Store() {
    GameProcessState& state = GameProcessState::Get();
    // Nothing is copied between the two stores when the attachment changes, so values written to
    // memory before Attach are not seen through the attached store.
    return state.attachedStore ? *state.attachedStore : *state.memoryStore;
}

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}

bool SettingsStore::SetInt(std::string_view key, std::int32_t value) {
    return Store().SetInt(key, value);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

bool SettingsStore::SetFloat(std::string_view key, float value) {
    return Store().SetFloat(key, value);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
    return Store().SetString(key, value);
}

bool SettingsStore::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

bool SettingsStore::DeleteKey(std::string_view key) {
    return Store().DeleteKey(key);
}

bool SettingsStore::Save() {
    return Store().Save();
}

bool SettingsStore::GetBool(std::string_view key, bool defaultValue) {
    // Only 1 reads as true: a stored 0, 2 or -1 gives false even when the default is true.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

bool SettingsStore::SetBool(std::string_view key, bool value) {
    return SetInt(key, value ? 1 : 0);
}

bool SettingsStore::SetStringArray(std::string_view key, std::span<const std::string> values) {
    const auto stored = StringArrayCodec::Encode(values);
    // Encoding happens before anything is written, so a list that is refused leaves the key's
    // former value in place.
    if (!stored) {
        engine::Log::Error(
            fmt::format("Strings cannot be longer than 255 characters when setting {}", key));
        return false;
    }
    return SetString(key, *stored);
}

std::vector<std::string> SettingsStore::GetStringArray(std::string_view key) {
    // An absent key gives an empty list without reaching the decoder, and so without an error in
    // the log.
    if (!HasKey(key)) return {};
    StringArrayCodec::Decoded decoded = StringArrayCodec::Decode(GetString(key));
    switch (decoded.problem) {
        case StringArrayCodec::Problem::None:
            break;
        case StringArrayCodec::Problem::Corrupt:
            engine::Log::Error(fmt::format("Corrupt preference file for {}", key));
            break;
        case StringArrayCodec::Problem::NotStringArray:
            engine::Log::Error(fmt::format("{} is not a string array", key));
            break;
    }
    // A decoding problem is logged but not returned: the caller gets whatever entries the decoder
    // left. The explicit move avoids a copy, since a member of a local is not moved implicitly.
    return std::move(decoded.entries);
}

bool SettingsStore::SetDate(std::string_view key, DateEncoding encoding,
                            const engine::DateTime& date) {
    // The encoding is not recorded with the text, so GetDate has to be given the same one.
    return SetString(key, FormatDate(date, encoding));
}

engine::DateTime SettingsStore::GetDate(std::string_view key, DateEncoding encoding,
                                        const engine::DateTime& fallback) {
    // The fallback serves only an absent key; text that is present but unreadable yields a default
    // DateTime instead, so callers can meet a date that is neither stored nor their fallback.
    if (!HasKey(key)) return fallback;
    const std::string text = GetString(key);
    if (auto date = ParseDate(text, encoding)) return *date;
    engine::Log::Warningf(
        "Settings key {} holds \"{}\", which is not a date; reading it as the "
        "minimum date",
        key, text);
    return {};
}

}  // namespace game
