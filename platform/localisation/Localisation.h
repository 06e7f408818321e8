#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Texts of the player's language looked up by term.
class Localisation {
public:
    virtual ~Localisation() = default;
    /// The text of a term in the current language, else in English, else the term itself.
    virtual std::string Translate(std::string_view term) const = 0;
};

}  // namespace platform
