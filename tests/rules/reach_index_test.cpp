// The reach questions through the index of units give the plain whole-map scan's answers, in the same order,
// for every cell of the sample campaign and both sides to move.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "fixtures/rules_game.h"
#include "fixtures/sample_campaign.h"
#include "support/country_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace reach_index_test {

using U = UnitIdConstants;
using Search = PathAndRangeCalculations::UnitSearch;

std::string text_of(bool answer) { return answer ? "yes" : "no"; }
std::string text_of(const std::shared_ptr<MapPosition>& p)
{
    return p ? "(" + std::to_string(p->x) + "," + std::to_string(p->y) + ")" : "none";
}
std::string text_of(const PositionList& list)
{
    std::string out;
    for (const auto& p : list) out += text_of(p);
    return out;
}

// Every reach question about a cell, as one text.
std::string answers_about(Game& game, const MapPosition& p)
{
    const Tile& tile = game.tile_at(p);
    const int owner = tile.control_id;
    std::ostringstream out;
    out << text_of(game.enemy_air_fleet_position_list_within_range_of_position(
               p, {.within_spotting_range = true, .with_action_points = true, .intercept_mode = true}))
        << text_of(game.enemy_air_fleet_position_within_range_of_position(
               p, {.within_spotting_range = true, .with_action_points = true, .intercept_mode = true}))
        << text_of(game.enemy_air_fleet_position_list_within_range_of_position(p, {.by_control = true}))
        << text_of(game.friendly_air_fleet_position_list_within_range_of_position(
               p, owner, {.with_action_points = true, .escort_mode = true}))
        << text_of(game.enemy_bomber_within_range_of_position(p, true, false, false))
        << text_of(game.enemy_bomber_within_range_of_position(p, false, false, true))
        << text_of(game.enemy_anti_air_position_within_range_of_position(p, owner, true, false))
        << text_of(game.friendly_anti_air_position_list_within_range_of_position(p, owner, false, true))
        << text_of(game.enemy_artillery_position_within_range_of_position(p, owner, true, false))
        << text_of(game.any_axis_units_within_range_of_position(2, p, tile.type_id, 3))
        << text_of(game.any_allied_units_within_range_of_position(1, p, tile.type_id, 2))
        << text_of(game.any_country_units_within_range_of_position(1, p, tile.type_id, 4, CountryIdConstants::germany));
    out << text_of(game.enemy_units_within_range_of_position(1, p, U::corps, 1.0f, true, true))
        << text_of(game.enemy_unit_position_within_range_of_position(p, U::destroyer, 1.0f, true, false))
        << text_of(game.friendly_unit_position_within_range_of_position(p, U::corps, 1.0f, true, false));
    return out.str();
}

// Instrumented, a plain scan takes some forty times as long: there every third cell, which still runs each
// question's scan and index over the whole map, while the release build asks about every cell.
#ifdef __SANITIZE_ADDRESS__
constexpr int cell_stride = 3;
#else
constexpr int cell_stride = 1;
#endif

TEST(ReachIndex, EveryAnswerOfTheSampleCampaignIsThePlainScans)
{
    auto campaign = fixtures::sample_campaign();
    ASSERT_TRUE(campaign) << "the build has not written the sample data";
    auto game = fixtures::game_of(campaign, fixtures::sample_data_folder());
    int differences = 0;
    int cells_asked = 0;
    int cells_with_findings = 0;
    for (bool axis_turn : {true, false}) {
        campaign->axis_turn = axis_turn;
        for (int x = 0; x < game->map_width; ++x) {
            for (int y = 0; y < game->map_height; ++y) {
                if ((x + y) % cell_stride != 0) continue;
                ++cells_asked;
                const MapPosition p(x, y);
                game->unit_search = Search::plain_scan;
                const std::string plain = answers_about(*game, p);
                game->unit_search = Search::indexed;
                const std::string indexed = answers_about(*game, p);
                if (plain.find("yes") != std::string::npos || plain.find('(') != std::string::npos)
                    ++cells_with_findings;
                if (plain != indexed && ++differences <= 5)
                    ADD_FAILURE() << "(" << x << "," << y << ") plain " << plain << " indexed " << indexed;
            }
        }
    }
    EXPECT_EQ(differences, 0);
    // The questions found units near a good part of the map, so the comparison says something.
    EXPECT_GT(cells_with_findings, cells_asked / 20);
}

} // namespace reach_index_test
} // namespace qvk
