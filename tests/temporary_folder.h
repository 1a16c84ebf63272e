// A fresh, empty folder for one test, removed again when the test ends.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "platform/file_system.h"

namespace qvk::testing {

class TemporaryFolder {
public:
    TemporaryFolder()
    {
        static std::atomic<int> counter{0};
        native_ = std::filesystem::temp_directory_path() /
                  ("qvk-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(native_);
        std::filesystem::create_directories(native_);
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(native_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& native() const { return native_; }

    // The folder as the game writes it: backslashes, ending with one.
    std::string game_path() const { return file_system::game_path(native_) + "\\"; }

    // The game path of a file or folder in it, given relative with backslashes ("Snf\road.snf").
    std::string game_path(std::string_view relative) const { return game_path() + std::string(relative); }

    // Writes a file byte for byte, creating the folders above it.
    void write(std::string_view relative, std::string_view content) const
    {
        const std::filesystem::path path = file_system::native_path(game_path(relative));
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

    std::string read(std::string_view relative) const { return file_system::read_file(game_path(relative)); }

private:
    std::filesystem::path native_;
};

} // namespace qvk::testing
