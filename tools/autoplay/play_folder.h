// The program folder of one self-played game.
#pragma once

#include <filesystem>
#include <string>

namespace qvk::autoplay {

// The system's folder for temporary files, where the games are played; throws std::runtime_error naming the
// folder asked for and the reason when there is none.
std::filesystem::path temporary_folder();

// The game's program folder for one self-played game, a fresh temporary folder: the data folder's folders of
// support files and of campaigns linked into it, its texts copied, and the settings file as the game ships
// it, with sound effects off (nobody listens). What the game writes there (settings, saved games, error
// files) never reaches the data folder, and what the data folder holds of an earlier game (its settings,
// its saved games and autosave) plays no part: every data folder plays the same game.
class PlayFolder {
public:
    // Throws std::runtime_error naming the folder and the reason when it cannot be made (no temporary
    // folder, no room, a data folder without its texts), and leaves nothing behind.
    explicit PlayFolder(const std::filesystem::path& data);
    ~PlayFolder();
    PlayFolder(const PlayFolder&) = delete;
    PlayFolder& operator=(const PlayFolder&) = delete;

    // The folder as the game names it, ending with a backslash.
    std::string game_path() const;

private:
    void make(const std::filesystem::path& data);

    std::filesystem::path path_;
};

} // namespace qvk::autoplay
