// The computer's fog map remade after each replayed move and combat marks again only the cells around what
// changed: over the first five computer turns of the sample campaign "Europe 1939", at every unit placed and
// every move and combat played, the map it makes is the map the whole rebuild from a fresh map makes.
#include <gtest/gtest.h>

#include "ai/ai_window.h"
#include "fixtures/sample_campaign.h"
#include "platform/clock.h"
#include "rules/fog/computer_fog_remade.h"

namespace qvk {
namespace computer_fog_update_test {

// Compares the remade map with the whole rebuild wherever the replay places a unit or settles a move or
// combat, and leaves the map as the game had it.
class ComparingWindow : public testing::AiWindow {
public:
    int compared = 0;
    int differing_cells = 0;
    int changes_seen = 0;
    int remade_in_part = 0;

    void add_unit_and_update_fog_of_war_map(const std::shared_ptr<Unit>& unit, const MapPosition& position) override
    {
        AiWindow::add_unit_and_update_fog_of_war_map(unit, position);
        compare();
    }
    void verify_mirror_status_of_unit_map() override { compare(); }

private:
    Map<Fog> previous; // the map the last comparison made

    void compare()
    {
        Map<Fog>& fog = game->campaign->ai_fog_of_war_map;
        const Map<Fog> as_played = fog;
        game->calculate_ai_fog_of_war(true);
        const Map<Fog> updated = fog;
        const ComputerFogRemade remade = last_computer_fog_remade();
        if (remade.cells_marked < remade.map_cells / 4) ++remade_in_part;
        // The whole rebuild: every cell marked on a fresh map.
        fog = Map<Fog>(fog.width(), fog.height());
        game->calculate_ai_fog_of_war(false);
        ++compared;
        if (!(updated == previous)) ++changes_seen;
        previous = updated;
        for (size_t i = 0; i < fog.cells().size(); ++i)
            if (updated.cells()[i] != fog.cells()[i]) ++differing_cells;
        fog = as_played;
    }
};

TEST(ComputerFogUpdate, EqualsTheRebuildOverTheSampleCampaign)
{
    auto campaign = fixtures::sample_campaign();
    ASSERT_TRUE(campaign) << "the build has not written the sample data";
    clock::ScopedTestClock test_clock;
    ComparingWindow window;
    window.set_game(fixtures::game_of(campaign, fixtures::sample_data_folder()));
    window.game->make_script_variable_arrays();
    Options& options = *window.game->options;
    options.set_ai(true);
    options.set_axis_ai(false);
    for (int turn = 1; turn <= 5; ++turn) {
        window.handle_end_turn(); // the Axis turn ends, the computer plays the Allies
        ASSERT_TRUE(window.replay_refusals.is_empty()) << "turn " << turn << ": " << window.replay_refusals.first();
    }
    EXPECT_GT(window.compared, 100);
    EXPECT_GT(window.changes_seen, 10) << "the moves compared changed what the other side sees";
    EXPECT_GT(window.remade_in_part, window.compared / 2) << "most moves mark again only the cells near them";
    EXPECT_EQ(window.differing_cells, 0);
}

} // namespace computer_fog_update_test
} // namespace qvk
