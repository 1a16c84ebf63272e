// The computer's fog map remade after each replayed move and combat marks again only the cells around what
// changed: over the first five computer turns of the sample campaign "Europe 1939", at every unit placed and
// every move and combat played, the map it makes is the map the whole rebuild from a fresh map makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "ai/ai_window.h"
#include "fixtures/rules_game.h"
#include "fixtures/sample_campaign.h"
#include "model/combat_target_struct.h"
#include "model/weather.h"
#include "platform/clock.h"
#include "rules/fog/computer_fog_remade.h"

namespace qvk {
namespace computer_fog_update_test {

// Compares the remade map with the whole rebuild wherever the replay settles a move or combat (where the
// units' facing is checked), and leaves the map as the game had it.
class ComparingWindow : public testing::AiWindow {
public:
    int compared = 0;
    int differing_cells = 0;
    int changes_seen = 0;
    int remade_in_part = 0;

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

// Every kind of change a cell's marks read, made in two games of the same campaign: the first remakes its map
// after each change from what it kept, the second makes it whole from a fresh map; the two stay the same.
TEST(ComputerFogUpdate, FollowsEveryChangeTheMarksRead)
{
    auto first = fixtures::sample_campaign();
    auto second = fixtures::sample_campaign();
    ASSERT_TRUE(first && second) << "the build has not written the sample data";
    std::vector<std::unique_ptr<Game>> games;
    games.push_back(fixtures::game_of(first, fixtures::sample_data_folder()));
    games.push_back(fixtures::game_of(second, fixtures::sample_data_folder()));
    Game& remade = *games[0];
    Game& whole = *games[1];
    const Campaign& c = *remade.campaign;
    const int32_t width = c.unit_map.width();
    const int32_t height = c.unit_map.height();

    // The cells the changes use: a unit of each side with an empty cell beside it, a resource without a unit.
    auto empty = [&](int32_t x, int32_t y) {
        return c.unit_map.valid_position(x, y) && !c.unit_map.item(x, y) && !c.resource_map.item(x, y) &&
               c.tile_map.item(x, y)->type_id == TypeIdConstants::land;
    };
    std::vector<MapPosition> units; // from and to, of each side
    MapPosition resource(-1, -1);
    for (const Alignment side : {Alignment::axis, Alignment::allied}) {
        const size_t wanted = units.size() + 2;
        for (int32_t x = 0; x < width && units.size() < wanted; ++x)
            for (int32_t y = 0; y < height && units.size() < wanted; ++y) {
                const Unit* u = c.unit_map.item(x, y).get();
                if (!u || u->type_id != TypeIdConstants::land || c.country_array.item(u->control_id)->alignment != side)
                    continue;
                for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
                    if (units.size() < wanted && empty(x + dx, y + dy)) {
                        units.emplace_back(x, y);
                        units.emplace_back(x + dx, y + dy);
                    }
            }
    }
    for (int32_t x = 0; x < width && resource.x < 0; ++x)
        for (int32_t y = 0; y < height && resource.x < 0; ++y)
            if (c.resource_map.item(x, y) && !c.unit_map.item(x, y)) resource = MapPosition(x, y);
    ASSERT_EQ(units.size(), 4u);
    ASSERT_GE(resource.x, 0);
    // A unit of each side away from those, to see as far as a 32-bit number goes.
    std::vector<MapPosition> far_sighted;
    for (const Alignment side : {Alignment::axis, Alignment::allied})
        for (int32_t x = width - 1; x >= 0 && far_sighted.size() < (side == Alignment::axis ? 1u : 2u); --x)
            for (int32_t y = 0; y < height && far_sighted.size() < (side == Alignment::axis ? 1u : 2u); ++y) {
                const Unit* u = c.unit_map.item(x, y).get();
                if (u && c.country_array.item(u->control_id)->alignment == side &&
                    std::ranges::find(units, MapPosition(x, y)) == units.end())
                    far_sighted.emplace_back(x, y);
            }
    ASSERT_EQ(far_sighted.size(), 2u);

    auto move = [](const MapPosition& from, const MapPosition& to) {
        return [from, to](Game& game) {
            const std::shared_ptr<Unit> unit = game.campaign->unit_map.item(from.x, from.y);
            game.remove_unit(from);
            game.add_unit(unit, to);
        };
    };
    std::shared_ptr<Resource> lifted[2];
    const std::vector<std::pair<std::string, std::function<void(Game&)>>> changes = {
        {"an Axis unit steps aside", move(units[0], units[1])},
        {"an Allied unit steps aside", move(units[2], units[3])},
        {"the Allied unit steps back", move(units[3], units[2])},
        {"the Axis unit's command passes to the Allies",
         [&](Game& game) {
             Unit& u = *game.campaign->unit_map.item(units[1].x, units[1].y);
             u.control_id = game.campaign->unit_map.item(units[2].x, units[2].y)->control_id;
         }},
        {"the other side moves", [](Game& game) { game.campaign->set_axis_turn(!game.campaign->axis_turn); }},
        {"the side moves back", [](Game& game) { game.campaign->set_axis_turn(!game.campaign->axis_turn); }},
        {"the Allied unit's country turns neutral",
         [&](Game& game) {
             const int32_t id = game.campaign->unit_map.item(units[2].x, units[2].y)->control_id;
             game.campaign->country_array.item(id)->set_alignment(Alignment::neutral);
         }},
        {"the weather is played, rain everywhere",
         [](Game& game) {
             game.options->set_weather(true);
             for (const auto& zone : game.campaign->weather_zone_list) zone->secondary = Sky::rain_fog;
         }},
        {"the resource leaves the map",
         [&](Game& game) {
             lifted[&game == &remade ? 0 : 1] = game.campaign->resource_map.item(resource.x, resource.y);
             game.campaign->resource_map.put(nullptr, resource.x, resource.y);
         }},
        {"the resource comes back",
         [&](Game& game) {
             game.campaign->resource_map.put(lifted[&game == &remade ? 0 : 1], resource.x, resource.y);
         }},
        {"the resource's tile changes hands",
         [&](Game& game) {
             const Tile& tile = *game.campaign->tile_map.item(resource.x, resource.y);
             const int32_t other = game.campaign->unit_map.item(units[0].x, units[0].y)
                                       ? game.campaign->unit_map.item(units[0].x, units[0].y)->control_id
                                       : game.campaign->unit_map.item(units[1].x, units[1].y)->control_id;
             game.campaign->write_tile_holders(resource.x, resource.y, tile.country_id == other ? 0 : other, other);
         }},
        {"a tile next to a unit turns to sea",
         [&](Game& game) { game.campaign->tile_map.write(units[0].x, units[0].y)->type_id = TypeIdConstants::water; }},
        {"something else marks the computer's map",
         [&](Game& game) { game.campaign->ai_fog_of_war_map.put(Fog::full_view, units[2].x, units[2].y); }},
        {"a unit of each side sees as far as a 32-bit number goes",
         [&](Game& game) {
             for (const MapPosition& p : far_sighted) {
                 Unit& u = *game.campaign->unit_map.item(p.x, p.y);
                 u.combat_target_info = std::make_shared<CombatTargetStruct>(*u.combat_target_info);
                 u.combat_target_info->set_land_spotting_range(INT32_MAX);
                 u.combat_target_info->set_naval_spotting_range(INT32_MAX);
             }
         }},
        {"a unit steps again", move(units[2], units[3])},
    };

    remade.calculate_ai_fog_of_war(true);
    int32_t in_part = 0;
    for (const auto& [what, change] : changes) {
        change(remade);
        change(whole);
        remade.calculate_ai_fog_of_war(true);
        if (last_computer_fog_remade().cells_marked < last_computer_fog_remade().map_cells) ++in_part;
        whole.campaign->ai_fog_of_war_map = Map<Fog>(width, height);
        whole.calculate_ai_fog_of_war(false);
        const auto& a = remade.campaign->ai_fog_of_war_map.cells();
        const auto& b = whole.campaign->ai_fog_of_war_map.cells();
        int32_t differing = 0;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) ++differing;
        EXPECT_EQ(differing, 0) << what;
    }
    EXPECT_GE(in_part, 6) << "the moves and the resource's changes remake the map in part";
}

} // namespace computer_fog_update_test
} // namespace qvk
