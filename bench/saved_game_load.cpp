// Loading a saved game of the sample campaign "Europe 1939" from its file onto the real window: the time from
// the file to the turn taken up (load_ms), and the peak resident memory of the load (peak_MB, and
// peak_over_start_MB above what the process held just before). Each load runs in a child process of its own,
// which starts a game from the main menu, saves it, goes back to the main menu and then loads the file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "child_measure.h"
#include "fixtures/player_window.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "shell/program_folder.h"

namespace qvk {
namespace saved_game_load {

struct Load {
    double load_ms = 0;
    double start_mb = 0;
    double peak_mb = 0;
};

// The saved game written and loaded back in this process; none (zeros) when a step fails.
Load load_in_this_process()
{
    clock::ScopedTestClock test_clock;
    reset_message_state_for_tests();
    set_message_box_responder([](const MessageBoxRequest&) { return 1; });
    testing::ProgramFolder folder;
    folder.set_line("qvk.ini", "#SOUND_EFFECTS=", "#SOUND_EFFECTS= 0");
    fixtures::PlayerWindow window(folder.game_path());
    if (!fixtures::open_on_main_menu(window) || !fixtures::start_game_from_main_menu(window)) return {};
    const std::string saved_folder = window.play_mode_folder();
    if (!window.store_saved_game(saved_folder, "Load.sav")) return {};
    window.return_to_main_menu(false);
    if (window.game) return {};
    const std::string path = saved_folder + "\\Load.sav";
    // The peak from here on only.
    std::ofstream("/proc/self/clear_refs") << "5";
    Load load;
    load.start_mb = bench::status_kb("VmRSS:") / 1024;
    const auto start = std::chrono::steady_clock::now();
    window.open_saved_game_file(path);
    load.load_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    load.peak_mb = bench::status_kb("VmHWM:") / 1024;
    if (!window.game) return {};
    return load;
}

void BM_SavedGameLoad(benchmark::State& state)
{
    double peak = 0, over_start = 0;
    for (auto _ : state) {
        const Load load = bench::measured_in_child<Load>(load_in_this_process);
        if (load.load_ms <= 0)
            return state.SkipWithError("the saved game could not be written or loaded (is the sample data written?)");
        state.SetIterationTime(load.load_ms / 1000);
        peak = std::max(peak, load.peak_mb);
        over_start = std::max(over_start, load.peak_mb - load.start_mb);
    }
    state.counters["peak_MB"] = peak;
    state.counters["peak_over_start_MB"] = over_start;
}
BENCHMARK(BM_SavedGameLoad)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace saved_game_load
} // namespace qvk
