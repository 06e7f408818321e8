#pragma once

#include "engine/settings/PreferenceBackend.h"

#include <filesystem>
#include <memory>

namespace engine {

/// Keeps preferences in one SQLite file (write-ahead log, full sync) with a table of key, kind
/// and value. A file that SQLite reports as not a database or corrupt is moved aside, never
/// overwritten; any other failure leaves the file alone.
class SqlitePreferenceBackend : public PreferenceBackend {
public:
    /// Opens or creates the file. When it cannot be opened (a warning says why), the backend
    /// still exists but is not open, and every commit fails.
    static std::unique_ptr<SqlitePreferenceBackend> Open(const std::filesystem::path& path);
    ~SqlitePreferenceBackend() override;

    /// The entries read when the file was opened.
    std::vector<std::pair<std::string, PreferenceValue>> LoadAll() override;
    /// Writes the changes in one transaction.
    bool Commit(bool clearFirst, std::span<const PreferenceChange> changes) override;
    /// The file's path.
    std::string Describe() const override { return path_.string(); }
    /// Whether the file is open for saving.
    bool IsOpen() const { return connection_ != nullptr; }

private:
    struct Connection;
    explicit SqlitePreferenceBackend(std::filesystem::path path);

    std::filesystem::path path_;
    std::unique_ptr<Connection> connection_;
    std::vector<std::pair<std::string, PreferenceValue>> loaded_;
};

}  // namespace engine
