/*
 * Finds JSON resources under a root folder, parses them and keeps the documents. LoadJson asks the
 * cache first, then goes through Locate, ReadFile and ParseJson, and stops at the first step that
 * fails. Only parsed documents are cached, so a failed path is tried again on the next call, while
 * a cached one is not read from disk again.
 */
#include "engine/data/Resources.h"

#include "engine/data/JsonProblem.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace engine {
namespace {

bool IsSafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    std::filesystem::path relative(path);
    // Compares whole path parts, so "a/../b" is refused but "a..b" is accepted.
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

}  // namespace

std::optional<std::filesystem::path> Resources::Locate(std::string_view path) const {
    if (!IsSafeRelative(path)) return std::nullopt;
    // Passing an error code keeps is_regular_file from throwing; a failed check counts as no file.
    std::error_code ignored;
    std::filesystem::path exact = root_ / path;
    if (std::filesystem::is_regular_file(exact, ignored)) return exact;
    // Tried only when the exact name is no regular file: "levels/one" can then find
    // "levels/one.json".
    std::filesystem::path withJson = root_ / (std::string(path) + ".json");
    if (std::filesystem::is_regular_file(withJson, ignored)) return withJson;
    return std::nullopt;
}

const nlohmann::json* Resources::LoadJson(std::string_view path, std::string* error) const {
    // The key is the path as requested, so "a" and "a.json" can hold separate copies of one file's
    // document.
    if (auto it = cache_.find(path); it != cache_.end()) return &it->second;
    std::optional<std::filesystem::path> file = Locate(path);
    if (!file) {
        if (error) *error = fmt::format("no resource '{}' under {}", path, root_.string());
        return nullptr;
    }
    std::optional<std::string> text = ReadFile(*file);
    if (!text) {
        if (error) *error = fmt::format("{}: cannot be read", file->string());
        return nullptr;
    }
    std::optional<nlohmann::json> document = ParseJson(*text, file->string(), error);
    if (!document) return nullptr;
    // The returned pointer refers to the cache's entry, so the caller does not own it.
    return &cache_.emplace(std::string(path), std::move(*document)).first->second;
}

std::optional<nlohmann::json> Resources::ParseJson(const std::string& text,
                                                   const std::string& fileName,
                                                   std::string* error, int firstLine) {
    // Parsing without exceptions gives a discarded value for any problem: syntax, a number out
    // of range or bytes after the value. Only then is the text walked again to say where.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_discarded()) return document;
    if (error) {
        *error = JsonProblem::Describe(text, fileName, firstLine);
        if (error->empty()) *error = fileName + ": malformed JSON";
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(const std::filesystem::path& file) {
    // Binary mode leaves line endings untranslated, so byte positions in messages match the file.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    // An empty file gives an empty string rather than nullopt, and is then rejected by ParseJson
    // as malformed.
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

}  // namespace engine
