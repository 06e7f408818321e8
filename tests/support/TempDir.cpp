/*
 * Draws random names until one is unused, creates that folder and deletes it on destruction.
 */
#include "tests/support/TempDir.h"

#include <random>
#include <string>

namespace testing_support {

TempDir::TempDir() {
    std::random_device device;
    auto base = std::filesystem::temp_directory_path();
    do {
        path_ = base / ("draventa-test-" + std::to_string(device()));
    } while (std::filesystem::exists(path_));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Passing the error code keeps a failed removal from throwing, which would end the program
    // from a destructor.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing_support
