// The real program on an X server (Xvfb): its settings for a play size and its start; the X calls and the
// picture checks are the shared ones of fixtures/x_display.h.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "program_folder.h"

// Last: the X headers define short macros.
#include "fixtures/x_display.h"

namespace qvk::testing {

// The game's settings for a play size on the X screen, without sound.
inline void set_play_size(ProgramFolder& folder, int width, int height)
{
    const std::string w = std::to_string(width), h = std::to_string(height);
    folder.set_line("qvk.ini", "#WINDOW_WIDTH=", "#WINDOW_WIDTH= " + w);
    folder.set_line("qvk.ini", "#WINDOW_HEIGHT=", "#WINDOW_HEIGHT= " + h);
    folder.set_line("qvk.ini", "#ORIGINAL_SCREEN_WIDTH=", "#ORIGINAL_SCREEN_WIDTH= " + w);
    folder.set_line("qvk.ini", "#ORIGINAL_SCREEN_HEIGHT=", "#ORIGINAL_SCREEN_HEIGHT= " + h);
    folder.set_line("qvk.ini", "#SOUND_EFFECTS=", "#SOUND_EFFECTS= 0");
}

// Starts qvkgame in the program folder on the X display; answers its process id.
inline pid_t start_game_on_x(const std::filesystem::path& folder)
{
    const pid_t game = fork();
    if (game == 0) {
        std::filesystem::current_path(folder);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        // In the sanitizer build the game is checked for leaks as the tests are, with the same allowance
        // for the system libraries under the platform layer.
        setenv("LSAN_OPTIONS", "suppressions=" QVK_SOURCE_DIR "/tests/lsan.supp:print_suppressions=0", 1);
        const std::string program = std::string(QVK_BINARY_DIR) + "/bin/qvkgame";
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return game;
}

} // namespace qvk::testing
