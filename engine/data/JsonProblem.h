#pragma once

#include <string>

namespace engine {

/// Describes why a JSON text does not parse: a syntax error, a number out of range or bytes after
/// the value, with the file, line and column and the field it was in.
class JsonProblem {
public:
    /// "file:line:column: field 'name': what is wrong" (no field part at the top level), counting
    /// lines from firstLine (for a text taken from inside a file); empty when the text parses.
    static std::string Describe(const std::string& text, const std::string& fileName,
                                int firstLine = 1);
};

}  // namespace engine
