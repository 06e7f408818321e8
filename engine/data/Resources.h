#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Files under the content folder, named by resource path: "prefabs/Pet" names
/// content/prefabs/Pet.json, "meshes/vase.gltf" names that file. Paths that would leave the
/// content folder are refused. Parsed JSON documents are cached.
class Resources {
public:
    /// Resources under a content folder.
    explicit Resources(std::filesystem::path contentRoot) : root_(std::move(contentRoot)) {}

    /// The content folder.
    const std::filesystem::path& root() const { return root_; }
    /// The file a resource path names, or nullopt when the path is unsafe or nothing is there.
    std::optional<std::filesystem::path> Locate(std::string_view path) const;
    /// Whether a resource exists.
    bool Exists(std::string_view path) const { return Locate(path).has_value(); }
    /// The parsed JSON document at a resource path; nullptr with error set when it is missing or
    /// malformed (the error names the file, and the line and column for a syntax error).
    const nlohmann::json* LoadJson(std::string_view path, std::string* error) const;
    /// Parses JSON text, describing a syntax error, a number out of range or bytes after the
    /// value with its line (counted from firstLine), column and field.
    static std::optional<nlohmann::json> ParseJson(const std::string& text,
                                                   const std::string& fileName, std::string* error,
                                                   int firstLine = 1);
    /// Reads a whole file; nullopt when it cannot be read.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);
    /// Forgets cached documents.
    void ClearCache() { cache_.clear(); }

private:
    std::filesystem::path root_;
    mutable std::map<std::string, nlohmann::json, std::less<>> cache_;
};

}  // namespace engine
