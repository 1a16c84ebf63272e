// autoplay [--seed N] [--campaign NAME] [--side-turns N] [--data FOLDER]: plays a campaign of the data folder
// (the current folder unless named) with the computer on every side, headless, to its end or to the given
// number of side-turns. It prints one line per side-turn and a summary, and exits with 1 when anything was
// logged as a failure.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "model/stored_classes.h"
#include "self_play.h"

namespace {

int usage()
{
    std::fprintf(stderr, "usage: autoplay [--seed N] [--campaign NAME] [--side-turns N] [--data FOLDER]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace qvk::autoplay;
    SelfPlaySettings settings;
    settings.data_folder = ".";
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return usage();
        const std::string value = argv[++i];
        try {
            if (option == "--seed")
                settings.seed = uint32_t(std::stoul(value));
            else if (option == "--campaign")
                settings.campaign = value;
            else if (option == "--side-turns")
                settings.side_turn_limit = std::stoi(value);
            else if (option == "--data")
                settings.data_folder = value;
            else
                return usage();
        } catch (const std::exception&) {
            return usage();
        }
    }
    qvk::register_stored_classes();
    const SelfPlaySummary summary = play_whole_game(settings, [](SelfPlayWindow&, const SideTurn& turn) {
        std::printf("%s\n", turn.line().c_str());
        std::fflush(stdout);
    });
    for (const std::string& line : summary.lines()) std::printf("%s\n", line.c_str());
    return summary.failed() ? 1 : 0;
}
