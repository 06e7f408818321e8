#pragma once

#include <filesystem>

namespace testing_support {

/// A fresh folder under the system's temporary folder, removed with its contents on destruction.
class TempDir {
public:
    /// Creates the folder.
    TempDir();
    /// Removes the folder and everything in it.
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// The folder's path.
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
