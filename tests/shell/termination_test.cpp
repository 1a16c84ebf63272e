// The program asked by the system to end (SIGTERM, SIGINT) ends at once and cleanly, whatever it shows: here
// the choice of the play size that a new desktop size brings up before the splash screens, a dialog that a
// close request would only cancel.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "fixtures/build_folders.h"
#include "program_folder.h"

namespace qvk {
namespace termination_test {

// The program started in the folder without a display, on the test clock.
pid_t start_program(const std::filesystem::path& folder)
{
    const pid_t game = fork();
    if (game == 0) {
        std::filesystem::current_path(folder);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("QVK_TEST_CLOCK", "10", 1);
        const std::string program = std::string(qvk::fixtures::build_folder()) + "/bin/qvkgame";
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return game;
}

// Whether the process has a handler of its own for the signal: the mask of caught signals in its status.
bool catches(pid_t game, int signal)
{
    std::ifstream status("/proc/" + std::to_string(game) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
    return false;
}

// The program's status once it has ended within the time; none while it still runs (it is then killed).
std::optional<int> status_within(pid_t game, std::chrono::milliseconds time)
{
    const auto until = std::chrono::steady_clock::now() + time;
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(game, &status, WNOHANG) == game) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(game, SIGKILL);
    waitpid(game, &status, 0);
    return std::nullopt;
}

TEST(Termination, TheProgramEndsOnTheSystemsAskWhateverItShows)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        testing::ProgramFolder folder;
        folder.set_line("qvk.ini", "#SOUND_EFFECTS=", "#SOUND_EFFECTS= 0");
        // A desktop of another size than at the last start: the play size is asked first.
        folder.set_line("qvk.ini", "#ORIGINAL_SCREEN_WIDTH=", "#ORIGINAL_SCREEN_WIDTH= 1");
        folder.set_line("qvk.ini", "#ORIGINAL_SCREEN_HEIGHT=", "#ORIGINAL_SCREEN_HEIGHT= 1");
        const pid_t game = start_program(folder.path());
        ASSERT_GT(game, 0);
        // Up, and waiting for the player's choice: the display is opened (which is when the program starts to
        // hear the system's ask) however slowly a loaded machine starts it, and two seconds more have passed.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!catches(game, signal) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_TRUE(catches(game, signal)) << "the program never came to hear the signal";
        std::this_thread::sleep_for(std::chrono::seconds(2));
        int status = 0;
        ASSERT_EQ(waitpid(game, &status, WNOHANG), 0) << "the program ended by itself";
        kill(game, signal);
        const std::optional<int> ended = status_within(game, std::chrono::seconds(5));
        ASSERT_TRUE(ended) << "the program went on after the signal";
        EXPECT_TRUE(WIFEXITED(*ended)) << "ended by the signal itself";
        EXPECT_EQ(WEXITSTATUS(*ended), 0);
    }
}

} // namespace termination_test
} // namespace qvk
