#pragma once

#include "platform/localisation/Localisation.h"

#include <map>
#include <string>

namespace engine {
class Resources;
}

namespace platform {

/// Localisation from the tables content/localisation/<language>.json ({"term": "text"}); the
/// English table is complete and fills every gap of the others.
class TableLocalisation : public Localisation {
public:
    /// The language every table falls back to.
    static constexpr std::string_view FallbackLanguage = "en";

    /// Loads the English table and the one of a language (a missing one is logged and skipped).
    TableLocalisation(const engine::Resources& resources, std::string_view language);
    /// The term's text.
    std::string Translate(std::string_view term) const override;

private:
    static std::map<std::string, std::string, std::less<>> LoadTable(
        const engine::Resources& resources, std::string_view language);

    std::map<std::string, std::string, std::less<>> language_;
    std::map<std::string, std::string, std::less<>> english_;
};

}  // namespace platform
