/*
 * Turns the parser's first failure into a single message with a place in the text. Describe runs
 * ProblemFinder over the text; its callbacks return true to keep the parse going and track the
 * open keys, until parse_error stores position, message and field. Describe then counts newlines
 * up to that position to get the line and column.
 */
#include "engine/data/JsonProblem.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

using Json = nlohmann::json;

// Follows a parse without building anything, keeping the field being read, and stops at the
// first problem with the parser's byte position.
class ProblemFinder {
public:
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t) { return true; }
    bool number_unsigned(Json::number_unsigned_t) { return true; }
    bool number_float(Json::number_float_t, const Json::string_t&) { return true; }
    bool string(Json::string_t&) { return true; }
    bool binary(Json::binary_t&) { return true; }
    bool start_object(std::size_t) {
        // Each open object has one slot, empty until its first key. Arrays add none, so an error
        // among array elements is put down to the key that holds the array.
        keys_.emplace_back();
        return true;
    }
    bool key(Json::string_t& name) {
        if (!keys_.empty()) keys_.back() = name;
        return true;
    }
    bool end_object() {
        if (!keys_.empty()) keys_.pop_back();
        return true;
    }
    bool start_array(std::size_t) { return true; }
    bool end_array() { return true; }
    // Positions count from 1: at position 10 with the last token "abc", the token starts at 8.
    // Returning false ends the parse.
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& ex) {
        // The parser stands after the offending token; point at its start.
        position_ = position > lastToken.size() ? position - lastToken.size() + 1 : position;
        message_ = ex.what();
        // Searches from the innermost object outwards, since an object that has no key yet leaves
        // an empty slot: the text {"a": {x reports field a.
        for (auto it = keys_.rbegin(); it != keys_.rend() && field_.empty(); ++it) field_ = *it;
        return false;
    }

    std::size_t position() const { return position_; }
    const std::string& field() const { return field_; }
    // The library's text without its "[json.exception...]" and "parse error at ...:" prefixes.
    std::string message() const {
        std::string text = message_;
        if (size_t bracket = text.find("] "); bracket != std::string::npos)
            text = text.substr(bracket + 2);
        if (text.starts_with("parse error"))
            if (size_t colon = text.find(": "); colon != std::string::npos)
                text = text.substr(colon + 2);
        return text;
    }

private:
    std::vector<std::string> keys_;
    std::size_t position_ = 0;
    std::string message_;
    std::string field_;
};

}  // namespace

std::string JsonProblem::Describe(const std::string& text, const std::string& fileName,
                                  int firstLine) {
    ProblemFinder finder;
    if (Json::sax_parse(text, &finder)) return {};
    // Converts the 1-based position to the number of bytes before it, capped so that the loop
    // below stays inside the text.
    const size_t offset = std::min<size_t>(finder.position() > 0 ? finder.position() - 1 : 0,
                                           text.size());
    size_t line = static_cast<size_t>(std::max(firstLine, 1));
    size_t column = 1;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    const std::string field =
        finder.field().empty() ? std::string() : fmt::format("field '{}': ", finder.field());
    return fmt::format("{}:{}:{}: {}malformed JSON: {}", fileName, line, column, field,
                       finder.message());
}

}  // namespace engine
