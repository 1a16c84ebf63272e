// One whole economy phase of both sides on the sample campaign "Europe 1939", as the end of a turn runs it:
// the collection of the side that has played, the weather, the resource strength of both sides and the
// statistics the reports count. The campaign is the file the build writes into build/data.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "model/campaign.h"
#include "model/campaign_check.h"
#include "platform/file_system.h"
#include "support/stored_graph.h"
#include "window/game_window.h"

namespace qvk {
namespace {

std::shared_ptr<Campaign> sample_campaign()
{
    const auto data = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "data";
    const std::string bytes =
        file_system::read_file(file_system::game_path(data / "Campaigns" / "Europe 1939.cgn"));
    MemorySource source(bytes);
    return checked_campaign(retrieve_graph(source));
}

void BM_EconomyPhaseOfBothSides(benchmark::State& state)
{
    auto campaign = sample_campaign();
    if (!campaign) {
        state.SkipWithError("no sample campaign in build/data");
        return;
    }
    GameWindow window;
    window.set_game(Game::load_sprite_data_files(campaign, std::make_shared<Options>(), ""));
    Game& game = *window.game;
    for (auto _ : state) {
        for (bool axis : {true, false}) {
            campaign->axis_turn = axis;
            window.handle_mpp_collection();
            window.handle_weather();
            game.calculate_axis_resource_strength();
            game.calculate_allied_resource_strength();
            game.calculate_number_of_axis_resources();
            game.calculate_number_of_allied_resources();
            game.calculate_axis_military_strength();
            game.calculate_allied_military_strength();
        }
    }
}
BENCHMARK(BM_EconomyPhaseOfBothSides)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qvk
