/*
 * Stores preferences as rows in an SQLite file and reads them all when the file is opened. Open
 * makes a connection, which prepares the database, checks it, and loads the rows into loaded_ for
 * LoadAll to hand over. If the file proves corrupt, it is renamed and one more attempt starts on a
 * new file. Commit wraps its writes in a transaction on the same connection. Without a connection
 * the object still exists, but it can only refuse commits.
 */
#include "engine/settings/SqlitePreferenceBackend.h"

#include "engine/core/Log.h"

#include <fmt/chrono.h>
#include <sqlite3.h>

#include <ctime>
#include <limits>
#include <optional>

namespace engine {
namespace {

// The value column has no declared type, so SQLite keeps integers, floats and text as they were
// bound. The kind column records which of them the reader should expect.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences ("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";

// Only a file SQLite itself calls "not a database" or corrupt is moved aside. A missing or
// read-only folder, a locked file, a full disk or any other error says nothing against the file,
// which may hold a healthy save and must stay where it is.
bool MeansCorruptFile(int code) {
    // Extended result codes carry the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) &
    // 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Appends to the whole name rather than replacing the extension: "settings.db" with "-wal" gives
// "settings.db-wal", the name SQLite uses for its log.
std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    return std::filesystem::path(path.string() + std::string(suffix));
}

// Renames the file (and its journal files) to a name that does not exist yet; empty on failure.
std::filesystem::path MoveAside(const std::filesystem::path& path) {
    const std::string stamp = fmt::format("{:%Y%m%dT%H%M%S}", fmt::gmtime(std::time(nullptr)));
    std::filesystem::path target = WithSuffix(path, ".corrupt-" + stamp);
    std::error_code error;
    // A second file moved aside within the same second gets "-2" after the stamp, then "-3". If
    // exists itself fails it returns false, which ends the loop and leaves the rename to decide.
    for (int attempt = 2; std::filesystem::exists(target, error); ++attempt)
        target = WithSuffix(path, fmt::format(".corrupt-{}-{}", stamp, attempt));
    std::filesystem::rename(path, target, error);
    if (error) return {};
    // SQLite finds these files by the database's name, so they must move with it; left behind,
    // they would sit beside the new database.
    for (std::string_view journal : {"-wal", "-shm"}) {
        if (std::filesystem::exists(WithSuffix(path, journal), error))
            std::filesystem::rename(WithSuffix(path, journal), WithSuffix(target, journal), error);
    }
    return target;
}

// Accepts a row only if its kind agrees with the type SQLite actually stored; otherwise returns
// nullopt and the caller skips the row.
std::optional<PreferenceValue> ReadValue(sqlite3_stmt* row) {
    const int kind = sqlite3_column_int(row, 1);
    const int type = sqlite3_column_type(row, 2);
    if (kind == 0 && type == SQLITE_INTEGER) {
        // Read as 64 bits so that the range can be checked before narrowing: 3000000000 is above
        // 2147483647 and is rejected, not wrapped.
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return PreferenceValue(static_cast<std::int32_t>(value));
    }
    if (kind == 1 && (type == SQLITE_FLOAT || type == SQLITE_INTEGER))
        return PreferenceValue(static_cast<float>(sqlite3_column_double(row, 2)));
    if (kind == 2 && type == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        // The explicit byte count keeps text that contains zero characters whole.
        return PreferenceValue(std::string(text, sqlite3_column_bytes(row, 2)));
    }
    return std::nullopt;
}

}  // namespace

// Owns the database handle and the statements reused by each commit. Members start null and are
// filled in order by Open, so a connection that failed halfway can still be destroyed.
struct SqlitePreferenceBackend::Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* clear = nullptr;

    ~Connection() {
        // Statements go first because sqlite3_close refuses to close a database that still has
        // some. Finalizing a null statement does nothing.
        for (sqlite3_stmt* statement : {begin, commit, rollback, upsert, erase, clear})
            sqlite3_finalize(statement);
        sqlite3_close(db);
    }

    std::string Error() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

    // Opens the file and reads every entry; returns an SQLite result code and fills the error.
    int Open(const std::filesystem::path& path, const std::string& where,
             std::vector<std::pair<std::string, PreferenceValue>>& entries, std::string& error) {
        // Must start empty: below, a non-empty text means that the integrity check has already
        // described the failure.
        error.clear();
        int code =
            sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (code == SQLITE_OK) code = sqlite3_busy_timeout(db, 2000);
        // In WAL mode NORMAL syncs only at checkpoints: a commit still survives a killed
        // process, and the file stays whole after a power cut (the last commits may be lost).
        for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kSchema}) {
            if (code == SQLITE_OK) code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        }
        if (code == SQLITE_OK) code = CheckIntegrity(error);
        // Returns before Error() can replace the check's finding.
        if (code != SQLITE_OK && !error.empty()) return code;
        // Prepared after the schema has run, since SQLite cannot compile a statement for a table
        // that does not exist.
        const std::pair<sqlite3_stmt**, const char*> statements[] = {
            {&begin, "BEGIN IMMEDIATE"},
            {&commit, "COMMIT"},
            {&rollback, "ROLLBACK"},
            {&upsert, "INSERT OR REPLACE INTO preferences(key, kind, value) VALUES(?, ?, ?)"},
            {&erase, "DELETE FROM preferences WHERE key = ?"},
            {&clear, "DELETE FROM preferences"},
        };
        for (const auto& [statement, sql] : statements) {
            if (code == SQLITE_OK) code = sqlite3_prepare_v2(db, sql, -1, statement, nullptr);
        }
        if (code == SQLITE_OK) code = ReadAll(where, entries);
        if (code != SQLITE_OK) error = Error();
        return code;
    }

    // A failed check is corruption, described by the check's own first finding (SQLite's last
    // error message would still say "not an error").
    int CheckIntegrity(std::string& problem) {
        sqlite3_stmt* check = nullptr;
        int code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
        if (code == SQLITE_OK) code = sqlite3_step(check);
        // The first row is either "ok" or a finding. If the step itself fails there is no row: its
        // code is returned with problem left empty, and Open takes the text from SQLite.
        if (code == SQLITE_ROW) {
            const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            const std::string_view finding = verdict ? verdict : "no verdict";
            code = finding == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
            if (code != SQLITE_OK) problem = "integrity check failed: " + std::string(finding);
        }
        // Comes last because the finding is a view of memory that belongs to this statement.
        sqlite3_finalize(check);
        return code;
    }

    // Appends the readable rows to entries. A row that cannot be read is logged and skipped, and
    // stays in the file.
    int ReadAll(const std::string& where,
                std::vector<std::pair<std::string, PreferenceValue>>& entries) {
        sqlite3_stmt* rows = nullptr;
        int code =
            sqlite3_prepare_v2(db, "SELECT key, kind, value FROM preferences", -1, &rows, nullptr);
        while (code == SQLITE_OK && (code = sqlite3_step(rows)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
            std::string key = text ? std::string(text, sqlite3_column_bytes(rows, 0)) : "";
            if (auto value = ReadValue(rows))
                entries.emplace_back(std::move(key), std::move(*value));
            else
                Log::Warningf("Settings file {}: skipped key \"{}\" with an unreadable value",
                              where, key);
            // The loop condition needs OK to step again; the normal end is SQLITE_DONE, which is
            // turned into OK below.
            code = SQLITE_OK;
        }
        sqlite3_finalize(rows);
        return code == SQLITE_DONE ? SQLITE_OK : code;
    }

    // Writes one change inside the transaction that Commit has opened: an upsert when there is a
    // value, a delete when there is none.
    int Write(const PreferenceChange& change) {
        sqlite3_stmt* statement = change.value ? upsert : erase;
        // SQLite rejects new bindings on a statement that has been stepped and not reset.
        sqlite3_reset(statement);
        // SQLITE_STATIC makes SQLite use the caller's bytes without copying, so the key and the
        // text value must stay unchanged until the statement has run.
        int code = sqlite3_bind_text(statement, 1, change.key.data(),
                                     static_cast<int>(change.key.size()), SQLITE_STATIC);
        if (change.value && code == SQLITE_OK) {
            const PreferenceValue& value = *change.value;
            // The variant's index is the stored kind, so a string is written as 2. Reordering the
            // variant's types would make existing rows read as the wrong kind.
            code = sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
            if (code != SQLITE_OK) return code;
            if (const auto* number = std::get_if<std::int32_t>(&value))
                code = sqlite3_bind_int(statement, 3, *number);
            else if (const auto* real = std::get_if<float>(&value))
                code = sqlite3_bind_double(statement, 3, *real);
            else {
                const auto& text = std::get<std::string>(value);
                code = sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()),
                                         SQLITE_STATIC);
            }
        }
        return code == SQLITE_OK ? Run(statement) : code;
    }

    // Runs a statement that returns no rows and resets it for its next use. SQLITE_DONE becomes
    // SQLITE_OK so that callers can chain on one success code.
    static int Run(sqlite3_stmt* statement) {
        const int code = sqlite3_step(statement);
        sqlite3_reset(statement);
        return code == SQLITE_DONE ? SQLITE_OK : code;
    }
};

SqlitePreferenceBackend::SqlitePreferenceBackend(std::filesystem::path path)
    : path_(std::move(path)) {}

// Defined here because destroying the unique_ptr needs the full Connection type, which the header
// only declares.
SqlitePreferenceBackend::~SqlitePreferenceBackend() = default;

std::unique_ptr<SqlitePreferenceBackend> SqlitePreferenceBackend::Open(
    const std::filesystem::path& path) {
    std::unique_ptr<SqlitePreferenceBackend> backend(new SqlitePreferenceBackend(path));
    std::error_code ignored;
    // An error here is ignored because opening the file then fails and reports the reason.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);

    // Each attempt starts with a new connection and an empty list. On failure the connection is
    // closed as the lambda returns, so the file is no longer held open here when it is renamed.
    auto attempt = [&](std::string& error) {
        auto connection = std::make_unique<Connection>();
        backend->loaded_.clear();
        const int code = connection->Open(path, backend->Describe(), backend->loaded_, error);
        if (code == SQLITE_OK) backend->connection_ = std::move(connection);
        return code;
    };

    std::string error;
    int code = attempt(error);
    if (code != SQLITE_OK && MeansCorruptFile(code) && std::filesystem::exists(path, ignored)) {
        const std::filesystem::path aside = MoveAside(path);
        if (aside.empty()) {
            Log::Warningf(
                "Settings file {} is corrupt ({}) and cannot be moved aside; settings are kept "
                "in memory for this run",
                path.string(), error);
            // No connection was set, so IsOpen() is false and PreferenceStore::OpenFile turns to a
            // store in memory.
            return backend;
        }
        Log::Warningf(
            "Settings file {} is corrupt ({}); moved it aside to {} and started a fresh store",
            path.string(), error, aside.string());
        // Tried only once more; a second failure falls through to the warning below.
        code = attempt(error);
    }
    if (code != SQLITE_OK)
        Log::Warningf(
            "Settings file {} cannot be used ({}); settings are kept in memory for this run and "
            "the file is left untouched",
            path.string(), error);
    return backend;
}

std::vector<std::pair<std::string, PreferenceValue>> SqlitePreferenceBackend::LoadAll() {
    // Moves the entries out instead of copying them, so a second call returns an empty list.
    return std::move(loaded_);
}

bool SqlitePreferenceBackend::Commit(bool clearFirst, std::span<const PreferenceChange> changes) {
    if (!connection_) {
        Log::Errorf("Settings file {} is not open; nothing was saved", Describe());
        return false;
    }
    Connection& c = *connection_;
    // BEGIN IMMEDIATE takes the write lock at once, so a busy database fails here, before any row
    // has changed.
    int code = Connection::Run(c.begin);
    // The clear belongs to the same transaction, so a later failure brings the old rows back too.
    // It runs before the changes so that it does not delete them.
    if (code == SQLITE_OK && clearFirst) code = Connection::Run(c.clear);
    for (const PreferenceChange& change : changes) {
        if (code != SQLITE_OK) break;
        code = c.Write(change);
    }
    if (code == SQLITE_OK) code = Connection::Run(c.commit);
    if (code == SQLITE_OK) return true;
    // Logged before the rollback, which would replace SQLite's last error message.
    Log::Errorf("Saving settings to {} failed: {}", Describe(), c.Error());
    // Autocommit is off only while a transaction is open. If BEGIN failed, or SQLite has already
    // rolled back by itself, there is nothing to undo.
    if (!sqlite3_get_autocommit(c.db)) Connection::Run(c.rollback);
    return false;
}

}  // namespace engine
