// A program folder for one test: every entry of the build's sample data folder linked into a fresh
// temporary folder, with the texts and the settings copied so that a test may change them.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fixtures/build_folders.h"
#include "platform/file_system.h"

namespace qvk::testing {

class ProgramFolder {
public:
    ProgramFolder()
    {
        static int count = 0;
        folder_ = std::filesystem::temp_directory_path() /
                  ("qvk_program_" + std::to_string(getpid()) + "_" + std::to_string(++count));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        const std::filesystem::path data = std::filesystem::path(qvk::fixtures::build_folder()) / "data";
        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            const auto name = entry.path().filename();
            if (name == "qvk.ini" || name == "localization.txt")
                std::filesystem::copy_file(entry.path(), folder_ / name);
            else
                std::filesystem::create_directory_symlink(entry.path(), folder_ / name);
        }
    }
    ~ProgramFolder() { std::filesystem::remove_all(folder_); }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    // The folder as the game names it, ending with a backslash.
    std::string game_path() const { return file_system::game_path(folder_) + "\\"; }
    const std::filesystem::path& path() const { return folder_; }

    void remove(const std::string& name) { std::filesystem::remove(folder_ / name); }
    // Makes one of the linked folders ("Snf") a real one whose entries stay linked to the sample data, so
    // that a test may replace or remove its files; gives its path.
    std::filesystem::path own_folder(const std::string& sub_folder)
    {
        const std::filesystem::path own = folder_ / sub_folder;
        if (std::filesystem::is_symlink(own)) {
            const std::filesystem::path data = std::filesystem::read_symlink(own);
            std::filesystem::remove(own);
            std::filesystem::create_directory(own);
            for (const auto& entry : std::filesystem::directory_iterator(data))
                std::filesystem::create_symlink(entry.path(), own / entry.path().filename());
        }
        return own;
    }
    void write_own_file(const std::string& sub_folder, const std::string& file, const std::string& bytes)
    {
        const std::filesystem::path own = own_folder(sub_folder);
        std::filesystem::remove(own / file);
        std::ofstream(own / file, std::ios::binary) << bytes;
    }
    // Replaces the first line of the file that starts with `key`, or drops it when `line` is empty.
    void set_line(const std::string& file, const std::string& key, const std::string& line)
    {
        std::ifstream in(folder_ / file);
        std::ostringstream out;
        std::string current;
        bool done = false;
        while (std::getline(in, current)) {
            if (!done && current.rfind(key, 0) == 0) {
                done = true;
                if (!line.empty()) out << line << "\n";
                continue;
            }
            out << current << "\n";
        }
        in.close();
        std::ofstream(folder_ / file) << out.str();
    }
    std::string read(const std::string& file) const
    {
        std::ifstream in(folder_ / file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path folder_;
};

} // namespace qvk::testing
