/*
 * Loads up to two term tables at construction and answers lookups from them without touching the
 * resources again. LoadTable returns an empty table on a bad code or document, so a failed
 * language simply falls through to English in Translate, and then to the term itself.
 */
#include "platform/localisation/TableLocalisation.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"

#include <algorithm>

namespace platform {
namespace {

// The code becomes part of a resource path, so dots and slashes are refused: "pt-br" passes,
// "pt-BR" and "../en" do not. The empty case needs its own test because all_of accepts an empty
// range.
bool IsLanguageCode(std::string_view language) {
    return !language.empty() && language.size() <= 8 &&
           std::all_of(language.begin(), language.end(), [](char c) {
               return std::islower(static_cast<unsigned char>(c)) || c == '-';
           });
}

}  // namespace

TableLocalisation::TableLocalisation(const engine::Resources& resources, std::string_view language)
    : english_(LoadTable(resources, FallbackLanguage)) {
    // For English the second table stays empty, which avoids loading the same document twice.
    if (language != FallbackLanguage) language_ = LoadTable(resources, language);
}

std::map<std::string, std::string, std::less<>> TableLocalisation::LoadTable(
    const engine::Resources& resources, std::string_view language) {
    std::map<std::string, std::string, std::less<>> table;
    if (!IsLanguageCode(language)) {
        engine::Log::Warningf("localisation: '{}' is not a language code", language);
        return table;
    }
    std::string problem;
    const nlohmann::json* document =
        resources.LoadJson("localisation/" + std::string(language), &problem);
    if (!document || !document->is_object()) {
        engine::Log::Warning(problem.empty() ? "localisation: a table is not an object" : problem);
        return table;
    }
    for (const auto& [term, text] : document->items())
        if (text.is_string()) table.emplace(term, text.get<std::string>());
    return table;
}

std::string TableLocalisation::Translate(std::string_view term) const {
    if (auto it = language_.find(term); it != language_.end()) return it->second;
    if (auto it = english_.find(term); it != english_.end()) return it->second;
    return std::string(term);
}

}  // namespace platform
