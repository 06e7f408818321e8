// Settings store costs: a cached read, and Save() of 200 changed keys next to a bare SQLite
// transaction that writes the same rows into a table of the same shape with the same settings.
#include "engine/settings/PreferenceStore.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kChangedKeys = 200;

// The process id in the path keeps runs at the same time apart, and a folder left under the same
// name is emptied, so a database starts out new.
std::filesystem::path FreshFolder(const char* name) {
    auto folder = std::filesystem::temp_directory_path() /
                  ("draventa-bench-" + std::to_string(getpid())) / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Both write benchmarks use these names, so their rows have equal keys in equal order.
std::vector<std::string> KeyNames() {
    std::vector<std::string> names;
    for (int i = 0; i < kChangedKeys; ++i)
        names.push_back("level_progress_Scene" + std::to_string(i));
    return names;
}

void BM_GetIntFromCache(benchmark::State& state) {
    auto store = engine::PreferenceStore::InMemory();
    // Fills the store so that the read has to find its key among 1,001.
    for (int i = 0; i < 1000; ++i) store->SetInt("draventa_achievement" + std::to_string(i), i);
    store->SetInt("CoinsPrefsKey", 1234);
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("CoinsPrefsKey"));
}
BENCHMARK(BM_GetIntFromCache);

void BM_GetFloatMissingKey(benchmark::State& state) {
    auto store = engine::PreferenceStore::InMemory();
    for (int i = 0; i < 1000; ++i) store->SetInt("draventa_achievement" + std::to_string(i), i);
    // This key is never set, so each call takes the path that falls back to the default.
    for (auto _ : state) benchmark::DoNotOptimize(store->GetFloat("level_progress_Garden1", 0.5f));
}
BENCHMARK(BM_GetFloatMissingKey);

void BM_Save200ChangedKeys(benchmark::State& state) {
    const auto folder = FreshFolder("store");
    auto store = engine::PreferenceStore::OpenFile(folder / "settings.db");
    const auto names = KeyNames();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        // Each round gives every key a value it did not have before: key 5 goes from 1005 to 2005.
        // Without that, Save() would not have 200 changes to write.
        for (int i = 0; i < kChangedKeys; ++i) store->SetInt(names[i], round * 1000 + i);
        state.ResumeTiming();
        if (!store->Save()) state.SkipWithError("Save failed");
    }
    // The store is let go before its files are deleted.
    store.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Save200ChangedKeys)->Unit(benchmark::kMicrosecond);

void Exec(sqlite3* db, const char* sql) {
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

void BM_BareSqliteTransaction200Rows(benchmark::State& state) {
    const auto folder = FreshFolder("bare");
    sqlite3* db = nullptr;
    sqlite3_open((folder / "bare.db").c_str(), &db);
    Exec(db, "PRAGMA journal_mode=WAL");
    // In WAL mode FULL syncs the log at each commit, so the timed COMMIT includes the wait for the
    // disk.
    Exec(db, "PRAGMA synchronous=FULL");
    Exec(db,
         "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT "
         "NULL, value) WITHOUT ROWID");
    sqlite3_stmt* insert = nullptr;
    // Prepared once outside the loop; each row only binds its key and value anew.
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO preferences(key, kind, value) VALUES(?, 0, ?)",
                       -1, &insert, nullptr);
    const auto names = KeyNames();
    int round = 0;
    for (auto _ : state) {
        ++round;
        // One transaction around all the rows means one commit, and so one sync, rather than 200.
        // IMMEDIATE takes the write lock here instead of at the first insert.
        Exec(db, "BEGIN IMMEDIATE");
        for (int i = 0; i < kChangedKeys; ++i) {
            // SQLITE_STATIC makes SQLite use the string in place without copying it, so names must
            // stay unchanged until the statement has run.
            sqlite3_bind_text(insert, 1, names[i].data(), static_cast<int>(names[i].size()),
                              SQLITE_STATIC);
            sqlite3_bind_int(insert, 2, round * 1000 + i);
            sqlite3_step(insert);
            // A statement that has been stepped must be reset before it takes new bindings.
            sqlite3_reset(insert);
        }
        Exec(db, "COMMIT");
    }
    // Comes before the close, because sqlite3_close refuses while a statement is still open.
    sqlite3_finalize(insert);
    sqlite3_close(db);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BareSqliteTransaction200Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
