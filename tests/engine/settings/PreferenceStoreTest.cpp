/*
 * Exercises the preference store over a real file, in memory and over replaceable backends. Writes
 * change the store at once but reach the backend only on a save, so most file tests close a store
 * and open a new one to see what lasted. Child processes stand in for a killed program and for
 * another program holding a lock. A table of damaged or unusable profile folders then checks that
 * the store still works, what it logs, and what happens to the file on disk.
 */
#include "engine/settings/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/settings/MemoryPreferenceBackend.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cmath>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

using engine::PreferenceStore;

// The path is built from the temporary folder, so that member must stay declared first. The
// "profile" folder is not created here, so opening the store has to create it.
class PreferenceStoreFileTest : public ::testing::Test {
protected:
    std::unique_ptr<PreferenceStore> Open() { return PreferenceStore::OpenFile(path_); }

    testing_support::TempDir dir_;
    std::filesystem::path path_ = dir_.Path() / "profile" / "settings.db";
};

TEST_F(PreferenceStoreFileTest, SavedValuesOfEveryKindSurviveReopen) {
    {
        auto store = Open();
        // The smallest 32-bit integer, written as a subtraction because 2147483648 does not fit in
        // an int.
        EXPECT_TRUE(store->SetInt("coins", -2147483647 - 1));
        EXPECT_TRUE(store->SetFloat("progress", 0.625f));
        EXPECT_TRUE(store->SetFloat("far", INFINITY));
        // The explicit length keeps the embedded zero byte: 6 characters, 2 bytes of UTF-8, the
        // zero and the "x" make 10. Without it the text would end at the zero.
        EXPECT_TRUE(store->SetString("name", std::string("Sammy|\xc3\xa9\0x", 10)));
        EXPECT_TRUE(store->SetString("empty", ""));
        EXPECT_TRUE(store->Save());
    }
    // The first store has left its scope and is closed, so these values can only come from the
    // file.
    auto store = Open();
    EXPECT_EQ(store->GetInt("coins", 7), -2147483647 - 1);
    EXPECT_EQ(store->GetFloat("progress"), 0.625f);
    EXPECT_EQ(store->GetFloat("far"), INFINITY);
    EXPECT_EQ(store->GetString("name"), std::string("Sammy|\xc3\xa9\0x", 10));
    EXPECT_TRUE(store->HasKey("empty"));
    // An empty string is a stored value, not a missing one, so the default must not replace it.
    EXPECT_EQ(store->GetString("empty", "default"), "");
    EXPECT_FALSE(store->HasUnsavedChanges());
}

TEST_F(PreferenceStoreFileTest, UnsavedWritesAreLostOnReopen) {
    {
        auto store = Open();
        store->SetInt("coins", 10);
        store->SetInt("gone", 1);
        ASSERT_TRUE(store->Save());
        // From here on nothing is saved, and closing the store must not save it either.
        store->SetInt("coins", 20);
        store->SetInt("unsaved", 3);
        store->DeleteKey("gone");
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("coins"), 10);
    EXPECT_TRUE(store->HasKey("gone"));
    EXPECT_FALSE(store->HasKey("unsaved"));
}

TEST_F(PreferenceStoreFileTest, DeletionsPersistAfterSave) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        ASSERT_TRUE(store->Save());
        store->DeleteKey("a");
        ASSERT_TRUE(store->Save());
    }
    {
        auto store = Open();
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetInt("b"), 2);
        // Clearing and then writing before one save must keep that order: the old keys go and "c"
        // stays.
        store->DeleteAll();
        store->SetInt("c", 3);
        ASSERT_TRUE(store->Save());
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetInt("c"), 3);
}

TEST_F(PreferenceStoreFileTest, KilledProcessLeavesLastSavedStateReadable) {
    // The pipe tells the parent when the child has saved, so the kill cannot come too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = Open();
        store->SetInt("coins", 100);
        store->SetString("pet", "Sammy");
        const bool saved = store->Save();
        // Changed after the save and never committed, so these values must not appear after the
        // kill.
        store->SetInt("coins", 999);
        store->SetString("unsaved", "lost");
        const char signal = saved ? 'y' : 'n';
        (void)!write(ready[1], &signal, 1);
        // Holds the child here with its store open until it is killed, so no destructor gets to
        // tidy up.
        pause();
        // Leaves without running exit handlers or returning into the test runner, should a signal
        // end the pause.
        _exit(0);
    }
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    close(ready[1]);
    // Checked only after the child has been reaped, so a failure here leaves no process behind.
    ASSERT_EQ(signal, 'y');
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = Open();
    EXPECT_EQ(store->GetInt("coins"), 100);
    EXPECT_EQ(store->GetString("pet"), "Sammy");
    EXPECT_FALSE(store->HasKey("unsaved"));
}

TEST_F(PreferenceStoreFileTest, CorruptFileIsMovedAsideAndFreshStoreWorks) {
    const std::string garbage = "this is not a database\x01\x02\x03 at all, just bytes";
    std::filesystem::create_directories(path_.parent_path());
    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // the store opens.
    std::ofstream(path_, std::ios::binary) << garbage;

    engine::LogCapture capture;
    {
        auto store = Open();
        EXPECT_FALSE(store->HasKey("coins"));
        store->SetInt("coins", 5);
        EXPECT_TRUE(store->Save());
    }
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(path_.parent_path())) {
        if (entry.path().filename().string().starts_with("settings.db.corrupt-"))
            aside.push_back(entry.path());
    }
    // Asserted before the first entry is used below; exactly one file may have been set aside.
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream kept(aside[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);
    // One warning has to name both the original path and the new one, so the old data can be
    // found.
    ASSERT_EQ(capture.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(capture.Contains(path_.string()));
    EXPECT_TRUE(capture.Contains(aside[0].string()));
    // Opens the file again to show that the replacement really is on disk.
    EXPECT_EQ(Open()->GetInt("coins"), 5);
}

TEST(PreferenceStoreTest, RefusesBadKeysAndValuesWithoutStoring) {
    auto store = PreferenceStore::InMemory();
    // One byte over each limit is refused here, while the last check accepts lengths exactly at
    // the limit.
    const std::string longKey(PreferenceStore::MaxKeyBytes + 1, 'k');
    const std::string longValue(PreferenceStore::MaxStringBytes + 1, 'v');
    EXPECT_FALSE(store->SetInt("", 1));
    EXPECT_FALSE(store->SetString(longKey, "x"));
    EXPECT_FALSE(store->SetString("big", longValue));
    EXPECT_FALSE(store->SetFloat("nan", NAN));
    EXPECT_FALSE(store->HasKey(""));
    EXPECT_FALSE(store->HasKey(longKey));
    EXPECT_FALSE(store->HasKey("big"));
    EXPECT_FALSE(store->HasKey("nan"));
    // A refused write must not mark the store as changed.
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_TRUE(store->SetString(std::string(PreferenceStore::MaxKeyBytes, 'k'),
                                 std::string(PreferenceStore::MaxStringBytes, 'v')));
}

TEST(PreferenceStoreTest, ValueOfAnotherKindReadsAsDefault) {
    auto store = PreferenceStore::InMemory();
    store->SetInt("i", 4);
    store->SetFloat("f", 1.5f);
    store->SetString("s", "text");
    // Kinds are not converted: the integer 4 is not read as 4.0, and the -1 defaults cannot be
    // mistaken for stored values.
    EXPECT_EQ(store->GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("i", "d"), "d");
    EXPECT_EQ(store->GetInt("f", -1), -1);
    EXPECT_EQ(store->GetInt("s", -1), -1);
    EXPECT_EQ(store->GetInt("absent", 9), 9);
    // Writing another kind replaces the old value, so the integer under this key is gone.
    store->SetString("i", "now a string");
    EXPECT_EQ(store->GetInt("i", -1), -1);
}

// Records the keys of every commit before handing it to the memory backend.
class RecordingBackend : public engine::MemoryPreferenceBackend {
public:
    bool Commit(bool clearFirst, std::span<const engine::PreferenceChange> changes) override {
        std::vector<std::string> keys;
        // Keys are copied into strings that outlive the call and sorted, so the test does not
        // depend on the order in which the store hands them over.
        for (const auto& change : changes) keys.emplace_back(change.key);
        std::sort(keys.begin(), keys.end());
        commits.push_back(keys);
        return MemoryPreferenceBackend::Commit(clearFirst, changes);
    }
    std::vector<std::vector<std::string>> commits;
};

TEST(PreferenceStoreTest, SaveCommitsExactlyTheChangedKeys) {
    auto owned = std::make_unique<RecordingBackend>();
    // Taken before ownership moves into the store; moving the pointer leaves the object where it
    // is, so the reference stays valid while the store lives.
    RecordingBackend& backend = *owned;
    PreferenceStore store(std::move(owned));
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    ASSERT_TRUE(store.Save());
    store.SetInt("b", 3);
    // Two writes to one key before a save must arrive as a single change holding the last value,
    // 4.
    store.SetInt("b", 4);
    store.DeleteKey("a");
    ASSERT_TRUE(store.Save());
    // Nothing has changed since the previous save, so this one must succeed without a commit; only
    // two are expected.
    ASSERT_TRUE(store.Save());
    const std::vector<std::vector<std::string>> expected = {{"a", "b"}, {"a", "b"}};
    EXPECT_EQ(backend.commits, expected);
    // The deletion of "a" was committed as a change of its own, leaving only "b".
    EXPECT_EQ(backend.Committed().size(), 1u);
    EXPECT_EQ(std::get<std::int32_t>(backend.Committed().at("b")), 4);
}

TEST(PreferenceStoreTest, FailedSaveIsReportedAndKeptForTheNextSave) {
    auto owned = std::make_unique<engine::MemoryPreferenceBackend>();
    engine::MemoryPreferenceBackend& backend = *owned;
    PreferenceStore store(std::move(owned));
    store.SetInt("coins", 3);
    // Makes commits fail until it is switched off again.
    backend.RefuseCommits = true;
    {
        engine::LogCapture capture;
        EXPECT_FALSE(store.Save());
        EXPECT_GE(capture.Count(engine::LogLevel::Error), 1);
    }
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_TRUE(backend.Committed().empty());
    backend.RefuseCommits = false;
    // No value is set again: the change kept from the failed save must be enough.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(backend.Committed().count("coins"), 1u);
}

// How a profile folder can be found, and what must become of the file in it.
struct ProfileCase {
    // Also the suffix of the generated test name, and the test body compares it with "LockedFile",
    // so renaming that case would drop its lock.
    std::string name;
    // Prepares the folder under a temporary one and returns the settings file's path.
    std::function<std::filesystem::path(const std::filesystem::path&)> prepare;
    bool movedAside = false;
    bool warns = true;
    // A fragment the warning must contain; not looked at when no warning is expected.
    std::string reason;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const ProfileCase& c, std::ostream* os) { *os << c.name; }

std::string Bytes(const std::filesystem::path& file) {
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A healthy settings file holding "coins" = 7 and enough rows to fill several pages.
std::filesystem::path HealthyFile(const std::filesystem::path& dir) {
    const auto path = dir / "settings.db";
    auto store = PreferenceStore::OpenFile(path);
    store->SetInt("coins", 7);
    // 200 values of 200 bytes are 40000 bytes, well past the 16384 that the corrupt case reaches
    // into the file.
    for (int i = 0; i < 200; ++i) store->SetString("row" + std::to_string(i), std::string(200, 'r'));
    EXPECT_TRUE(store->Save());
    return path;
}

// Holds a write lock over the whole file from another process while the test opens it.
class LockingProcess {
public:
    // A separate process is needed because these record locks belong to a process and never
    // conflict within one. The constructor returns only once the child has reported, so the lock
    // is in place before the store opens. If the pipe or the lock fails, locked() stays false and
    // the test stops.
    explicit LockingProcess(const std::filesystem::path& file) {
        int ready[2];
        if (pipe(ready) != 0) return;
        child_ = fork();
        if (child_ == 0) {
            const int fd = open(file.c_str(), O_RDWR);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;  // start 0 and length 0: every byte, now and later
            const char done = fd >= 0 && fcntl(fd, F_SETLK, &lock) == 0 ? 'y' : 'n';
            (void)!write(ready[1], &done, 1);
            // Keeps the child and its descriptor alive, since the lock goes when either does.
            pause();
            _exit(0);
        }
        char done = 0;
        locked_ = read(ready[0], &done, 1) == 1 && done == 'y';
        close(ready[0]);
        close(ready[1]);
    }
    ~LockingProcess() {
        // Zero or -1 must not reach kill, which would then signal the process group or every
        // process it may.
        if (child_ <= 0) return;
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    // A copy would kill and wait for the same child twice.
    LockingProcess(const LockingProcess&) = delete;
    LockingProcess& operator=(const LockingProcess&) = delete;
    bool locked() const { return locked_; }

private:
    pid_t child_ = -1;
    bool locked_ = false;
};

class ProfileFolder : public testing::TestWithParam<ProfileCase> {};

TEST_P(ProfileFolder, OnlyACorruptFileIsMovedAsideAndNothingElseIsTouched) {
    const ProfileCase& c = GetParam();
    testing_support::TempDir dir;
    const std::filesystem::path path = c.prepare(dir.Path());
    // Recorded before opening, because the store may create, move or replace the file.
    const bool existed = std::filesystem::exists(path);
    const std::string before = existed ? Bytes(path) : std::string();

    engine::LogCapture capture;
    std::unique_ptr<PreferenceStore> store;
    if (c.name == "LockedFile") {
        // The lock lasts only while the store opens and is gone before the writes below, so the
        // store must have settled on memory when it opened.
        LockingProcess lock(path);
        ASSERT_TRUE(lock.locked());
        store = PreferenceStore::OpenFile(path);
    } else {
        store = PreferenceStore::OpenFile(path);
    }
    // The run goes on either way, and its saves do not fail.
    EXPECT_TRUE(store->SetInt("diamonds", 2));
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->GetInt("diamonds"), 2);

    int aside = 0;
    // With an error code, a parent that is not a directory gives an empty listing instead of an
    // exception.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), ignored))
        aside += entry.path().filename().string().starts_with("settings.db.corrupt-");
    EXPECT_EQ(aside, c.movedAside ? 1 : 0);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), c.warns ? 1 : 0);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
    if (c.warns) {
        EXPECT_TRUE(capture.Contains(path.string()));
        EXPECT_TRUE(capture.Contains(c.reason)) << c.reason;
    }
    EXPECT_FALSE(capture.Contains("not an error"));
    // Of the table's cases only the locked file gets here: it existed, stayed in place and caused
    // a warning. The "diamonds" saved above must not have reached it, even after the lock was
    // released.
    if (existed && !c.movedAside && c.warns) {
        // Closes the store first, so anything it would still write on closing shows up in the
        // comparison.
        store.reset();
        EXPECT_EQ(Bytes(path), before) << "the file is left untouched";
        EXPECT_EQ(PreferenceStore::OpenFile(path)->GetInt("coins"), 7);
    }
}

// Arguments are the name, the preparation, whether the file is moved aside, whether a warning is
// logged, and its text. An unusable folder or a lock means memory for this run, an empty file
// counts as new and stays silent, and only damaged contents are moved aside.
INSTANTIATE_TEST_SUITE_P(
    Table, ProfileFolder,
    testing::Values(
        ProfileCase{"ReadOnlyFolder",
                    [](const std::filesystem::path&) {
                        // Even root cannot create files here.
                        return std::filesystem::path("/proc/self/settings.db");
                    },
                    false, true, "kept in memory for this run"},
        ProfileCase{"FolderIsAFile",
                    [](const std::filesystem::path& dir) {
                        // A regular file stands where the folder should be, so the folder can be
                        // neither created nor opened.
                        std::ofstream(dir / "file") << "x";
                        return dir / "file" / "settings.db";
                    },
                    false, true, "kept in memory for this run"},
        ProfileCase{"LockedFile", HealthyFile, false, true, "locked"},
        ProfileCase{"ZeroByteFile",
                    [](const std::filesystem::path& dir) {
                        // Creates the file and closes it at once, leaving it with no bytes.
                        std::ofstream(dir / "settings.db");
                        return dir / "settings.db";
                    },
                    false, false, ""},
        ProfileCase{"CorruptPage",
                    [](const std::filesystem::path& dir) {
                        const auto path = HealthyFile(dir);
                        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
                        // The first 4096 bytes stay intact, so the damage is not at the start of
                        // the file. Three blocks of garbage then cover bytes 4096 to 16383, inside
                        // the rows written earlier.
                        file.seekp(4096);  // the second page onwards
                        const std::string garbage(3 * 4096, 'Z');
                        file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
                        return path;
                    },
                    true, true, "is corrupt"}),
    [](const testing::TestParamInfo<ProfileCase>& info) { return info.param.name; });

}  // namespace
