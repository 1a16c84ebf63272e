// autoplay [--seed N] [--campaign NAME] [--side-turns N] [--data FOLDER] [--mode M]: plays a campaign of the data folder
// (the current folder unless named) with the computer on every side, headless, to its end or to the given
// number of side-turns. It prints one line per side-turn and a summary, and exits with 1 when anything was
// logged as a failure.
// With --mode hotseat or email the game is one between people who end each turn as it opens, handed over
// as the play mode hands it over. With --passive-side axis|allies a person plays that side and ends each
// turn as it opens, the computer plays the other.
// With --seeds A-B [--jobs N] it plays a game for each seed from A to B, at most N at once (the core count
// unless given), and prints a line per game and a summary of the games.
// With --reload-check K [--reload-every M] it plays the game keeping it as stored after every side-turn,
// opens the games stored after every M-th side-turn, plays K side-turns on from each and prints each opened
// game that went otherwise than the whole game; it exits with 1 when there is one.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "model/stored_classes.h"
#include "seed_range.h"
#include "self_play.h"

namespace {

int usage()
{
    std::fprintf(stderr, "usage: autoplay [--seed N] [--campaign NAME] [--side-turns N] [--data FOLDER] "
                         "[--mode computer|hotseat|email] [--passive-side axis|allies] "
                         "[--reload-check K [--reload-every M]] "
                         "[--seeds A-B [--jobs N]]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace qvk::autoplay;
    SelfPlaySettings settings;
    settings.data_folder = ".";
    int32_t reload_check = 0, reload_every = 1;
    uint32_t first_seed = 0, last_seed = 0;
    int32_t jobs = int32_t(std::max(1u, std::thread::hardware_concurrency()));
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
            else if (option == "--mode" && (value == "computer" || value == "hotseat" || value == "email"))
                settings.mode = value == "hotseat" ? SelfPlaySettings::Mode::hotseat
                                : value == "email" ? SelfPlaySettings::Mode::email
                                                   : SelfPlaySettings::Mode::computer;
            else if (option == "--passive-side" && (value == "axis" || value == "allies"))
                settings.passive_side = value == "axis" ? SelfPlaySettings::Side::axis : SelfPlaySettings::Side::allies;
            else if (option == "--seeds" && value.find('-') != std::string::npos) {
                first_seed = uint32_t(std::stoul(value.substr(0, value.find('-'))));
                last_seed = uint32_t(std::stoul(value.substr(value.find('-') + 1)));
                if (first_seed > last_seed) return usage();
            } else if (option == "--jobs")
                jobs = std::max(1, std::stoi(value));
            else if (option == "--reload-check")
                reload_check = std::stoi(value);
            else if (option == "--reload-every")
                reload_every = std::max(1, std::stoi(value));
            else
                return usage();
        } catch (const std::exception&) {
            return usage();
        }
    }
    // A person who ends every turn plays against the computer.
    if (settings.passive_side != SelfPlaySettings::Side::none && settings.mode != SelfPlaySettings::Mode::computer)
        return usage();
    qvk::register_stored_classes();
    // What keeps a game from being played at all (a play folder that cannot be made) is said, not thrown.
    try {
        if (last_seed > 0) return play_seed_range(settings, first_seed, last_seed, jobs) ? 0 : 1;
        if (reload_check > 0) {
            const std::vector<std::string> differences = reload_differences(settings, reload_check, reload_every);
            for (const std::string& difference : differences) std::printf("%s\n", difference.c_str());
            std::printf("reload-differences %zu\n", differences.size());
            return differences.empty() ? 0 : 1;
        }
        auto print_line = [](const SideTurn& turn) {
            std::printf("%s\n", turn.line().c_str());
            std::fflush(stdout);
        };
        const SelfPlaySummary summary =
            play_whole_game(settings, [&](SelfPlay&, const SideTurn& turn) { print_line(turn); });
        for (const std::string& line : summary.lines()) std::printf("%s\n", line.c_str());
        return summary.failed() ? 1 : 0;
    } catch (const std::exception& failure) {
        std::fflush(stdout);
        std::fprintf(stderr, "autoplay: %s\n", failure.what());
        return 1;
    }
}
