// Loading a saved game of the sample campaign "Europe 1939" from its file onto the real window: the time from
// the file to the turn taken up, and the peak resident memory of the load (peak_MB, and peak_over_start_MB
// above what the process held just before). A child process starts a new game from the main menu and saves
// it; each load then runs in a fresh child process of its own whose window has only shown the main menu, so
// that no memory a game freed before is used again. The counter "ratio" is the load's time over the retrieve
// of the same file's object graph (the storage's own read), timed in a fresh child process of the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "child_measure.h"
#include "fixtures/player_window.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "rules/engine/saved_game_entries.h"
#include "shell/program_folder.h"
#include "support/storage.h"

namespace qvk {
namespace saved_game_load {

struct Load {
    double load_ms = 0;
    double start_mb = 0;
    double peak_mb = 0;
};

// The window of a fresh process on the main menu of the program folder, every question answered yes.
struct MenuWindow {
    clock::ScopedTestClock test_clock;
    fixtures::PlayerWindow window;
    explicit MenuWindow(const testing::ProgramFolder& folder) : window(folder.game_path())
    {
        reset_message_state_for_tests();
        set_message_box_responder([](const MessageBoxRequest&) { return 1; });
    }
};

// A new game of the sample campaign saved in the folder: the file's game path, empty when it failed.
struct SavedPath {
    char path[512] = {};
};
SavedPath save_new_game(const testing::ProgramFolder& folder)
{
    MenuWindow menu(folder);
    if (!fixtures::open_on_main_menu(menu.window) || !fixtures::start_game_from_main_menu(menu.window)) return {};
    const std::string saved_folder = menu.window.play_mode_folder();
    if (!menu.window.store_saved_game(saved_folder, "Load.sav")) return {};
    SavedPath saved;
    std::snprintf(saved.path, sizeof saved.path, "%s\\Load.sav", saved_folder.c_str());
    return saved;
}

// The saved game loaded in this process, whose window has only shown the main menu before; none (zeros)
// when it did not load.
Load load_saved_game(const testing::ProgramFolder& folder, const std::string& path)
{
    MenuWindow menu(folder);
    if (!fixtures::open_on_main_menu(menu.window)) return {};
    // The peak from here on only.
    std::ofstream("/proc/self/clear_refs") << "5";
    Load load;
    load.start_mb = bench::status_kb("VmRSS:") / 1024;
    const auto start = std::chrono::steady_clock::now();
    menu.window.open_saved_game_file(path);
    load.load_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    load.peak_mb = bench::status_kb("VmHWM:") / 1024;
    if (!menu.window.game) return {};
    return load;
}

// The milliseconds of the retrieve of the file's object graph alone, in this process; 0 when it fails.
double retrieve_ms(const std::string& path)
{
    const auto start = std::chrono::steady_clock::now();
    const auto graph = retrieve_stored_object(path);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return graph ? ms : 0;
}

void BM_SavedGameLoad(benchmark::State& state)
{
    // The data folder's own settings, sound effects on, as a player loads the game.
    testing::ProgramFolder folder;
    const SavedPath saved = bench::measured_in_child<SavedPath>([&] { return save_new_game(folder); });
    if (!saved.path[0]) return state.SkipWithError("no saved game was written (is the sample data written?)");
    double peak = 0, over_start = 0, loads = 0, retrieves = 0;
    for (auto _ : state) {
        const Load load = bench::measured_in_child<Load>([&] { return load_saved_game(folder, saved.path); });
        if (load.load_ms <= 0) return state.SkipWithError("the saved game did not load");
        state.SetIterationTime(load.load_ms / 1000);
        const double retrieve = bench::measured_in_child<double>([&] { return retrieve_ms(saved.path); });
        if (retrieve <= 0) return state.SkipWithError("the saved game's graph was not retrieved");
        loads += load.load_ms;
        retrieves += retrieve;
        peak = std::max(peak, load.peak_mb);
        over_start = std::max(over_start, load.peak_mb - load.start_mb);
    }
    state.counters["peak_MB"] = peak;
    state.counters["peak_over_start_MB"] = over_start;
    state.counters["retrieve_ms"] = retrieves / double(state.iterations());
    state.counters["ratio"] = loads / retrieves;
}
BENCHMARK(BM_SavedGameLoad)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// A folder of 100 saved games of the sample campaign, none listed before: the time until the list of saved
// games can open (the files listed by name, read while it is shown), against the time to read them all, which
// the list took to open before (the anchor: `opens_over_read_whole`).
void BM_SavedGameListOpens(benchmark::State& state)
{
    testing::ProgramFolder folder;
    folder.set_line("qvk.ini", "#SOUND_EFFECTS=", "#SOUND_EFFECTS= 0");
    const SavedPath saved = bench::measured_in_child<SavedPath>([&] { return save_new_game(folder); });
    if (!saved.path[0]) return state.SkipWithError("no saved game was written (is the sample data written?)");
    const std::filesystem::path file = file_system::native_path(saved.path);
    for (int i = 0; i < 100; ++i)
        std::filesystem::copy_file(file, file.parent_path() / ("Game " + std::to_string(i) + ".sav"));
    const std::string save_folder = file.parent_path().filename().string();
    const std::vector<std::string> folders = {save_folder};
    double opens = 0, whole = 0;
    for (auto _ : state) {
        SavedGameListing listing;
        const auto start = std::chrono::steady_clock::now();
        const std::vector<SavedGameEntry> listed = list_saved_game_files(folder.game_path(), folders, listing);
        const double opens_ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const auto read_start = std::chrono::steady_clock::now();
        const std::vector<SavedGameEntry> read = list_saved_games(folder.game_path(), folders);
        const double whole_ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - read_start).count();
        // The copies, the saved game and the game's own autosave.
        if (listed.size() < 101 || read.size() != listed.size())
            return state.SkipWithError("the saved games were not listed");
        state.SetIterationTime(opens_ms / 1000);
        opens += opens_ms;
        whole += whole_ms;
    }
    state.counters["read_whole_ms"] = whole / double(state.iterations());
    state.counters["opens_over_read_whole"] = opens / whole;
}
BENCHMARK(BM_SavedGameListOpens)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace saved_game_load
} // namespace qvk
