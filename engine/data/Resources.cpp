#include "engine/data/Resources.h"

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
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

}  // namespace

std::optional<std::filesystem::path> Resources::Locate(std::string_view path) const {
    if (!IsSafeRelative(path)) return std::nullopt;
    std::error_code ignored;
    std::filesystem::path exact = root_ / path;
    if (std::filesystem::is_regular_file(exact, ignored)) return exact;
    std::filesystem::path withJson = root_ / (std::string(path) + ".json");
    if (std::filesystem::is_regular_file(withJson, ignored)) return withJson;
    return std::nullopt;
}

const nlohmann::json* Resources::LoadJson(std::string_view path, std::string* error) const {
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
    return &cache_.emplace(std::string(path), std::move(*document)).first->second;
}

std::optional<nlohmann::json> Resources::ParseJson(const std::string& text,
                                                   const std::string& fileName,
                                                   std::string* error) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& problem) {
        size_t offset = std::min<size_t>(problem.byte > 0 ? problem.byte - 1 : 0, text.size());
        size_t line = 1;
        size_t column = 1;
        for (size_t i = 0; i < offset; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        if (error) {
            std::string what = problem.what();
            size_t colon = what.rfind(": ");
            *error = fmt::format("{}:{}:{}: malformed JSON: {}", fileName, line, column,
                                 colon == std::string::npos ? what : what.substr(colon + 2));
        }
        return std::nullopt;
    }
}

std::optional<std::string> Resources::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

}  // namespace engine
