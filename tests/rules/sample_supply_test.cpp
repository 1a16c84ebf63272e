// The supply of the sample campaign "Europe 1939" on its first turn: every land unit of a major power at war
// starts on land its side holds, at home or at the front, and is in supply there; and every land unit of the
// war, a minor's too, that stands where its side's towns bring supply has supply of its own.
#include <gtest/gtest.h>

#include <sstream>

#include "fixtures/rules_game.h"
#include "fixtures/sample_campaign.h"
#include "model/country.h"
#include "model/tile.h"
#include "model/unit.h"
#include "rules/supply/unit_supply_calculations.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "support/surface_type_ids.h"

namespace qvk {
namespace sample_supply_test {

using A = PoliticalAlignmentConstants;

class SampleSupply : public ::testing::Test {
protected:
    void SetUp() override
    {
        campaign = fixtures::sample_campaign();
        ASSERT_TRUE(campaign) << "the build has not written the sample data";
        game = fixtures::game_of(campaign, fixtures::sample_data_folder());
        // The start of a new game's own calculations, in their order.
        game->remove_neutral_units_from_unit_map();
        game->set_annexed_countries_to_proper_control();
        game->calculate_naval_connection_map(true);
        game->calculate_axis_resource_strength();
        game->calculate_allied_resource_strength();
        UnitSupplyCalculations supply(*game);
        supply.calculate_map_supply(campaign->axis_turn);
        supply.calculate_axis_supply();
        supply.calculate_allied_supply();
    }

    // The supply map of one side: how much its towns and HQs bring to each tile.
    Map<int32_t> supply_map_of(bool axis)
    {
        const bool to_move = campaign->axis_turn;
        campaign->axis_turn = axis;
        UnitSupplyCalculations(*game).calculate_map_supply(axis);
        campaign->axis_turn = to_move;
        return game->supply_map;
    }

    std::shared_ptr<Campaign> campaign;
    std::unique_ptr<Game> game;
};

TEST_F(SampleSupply, EveryLandUnitOfAMajorAtWarStartsInSupplyOnItsSidesLand)
{
    int checked = 0;
    std::ostringstream out_of_supply, on_other_land;
    for (int32_t x = 0; x < game->map_width; ++x)
        for (int32_t y = 0; y < game->map_height; ++y) {
            const auto& unit = campaign->unit_map.item(x, y);
            if (!unit || unit->type_id != TypeIdConstants::land || unit->country_id > 6) continue;
            const Tile& tile = *campaign->tile_map.item(x, y);
            const Country& own = *campaign->country_array.item(unit->country_id);
            const Country& holder = *campaign->country_array.item(tile.control_id);
            if (own.activation != 100) continue;
            if (holder.alignment != own.alignment) {
                on_other_land << " " << unit->name << " of " << unit->country_id << " at " << x << "," << y;
                continue;
            }
            ++checked;
            if (unit->supply <= 0)
                out_of_supply << " " << unit->name << " of " << unit->country_id << " at " << x << "," << y;
        }
    EXPECT_GT(checked, 40);
    EXPECT_EQ(on_other_land.str(), "") << "on land its side does not hold:";
    EXPECT_EQ(out_of_supply.str(), "") << "out of supply:";
}

// The minors at war (Poland, Canada, the colonies and mandates of the two empires) hold their land for the
// major power that leads them, and their units draw on its towns there as that power's own units do.
TEST_F(SampleSupply, EveryLandUnitWhereItsSidesSupplyReachesStartsInSupply)
{
    const Map<int32_t> axis_map = supply_map_of(true);
    const Map<int32_t> allied_map = supply_map_of(false);
    int checked = 0, minors = 0;
    std::ostringstream out_of_supply;
    for (int32_t x = 0; x < game->map_width; ++x)
        for (int32_t y = 0; y < game->map_height; ++y) {
            const auto& unit = campaign->unit_map.item(x, y);
            if (!unit || unit->type_id != TypeIdConstants::land) continue;
            const Alignment side = campaign->country_array.item(unit->control_id)->alignment;
            ASSERT_TRUE(side == A::axis || side == A::allied) << unit->name << " at " << x << "," << y;
            const int32_t reached = (side == A::axis ? axis_map : allied_map).item(x, y);
            if (reached <= 0) continue;
            ++checked;
            if (!is_major_country_id(unit->country_id)) ++minors;
            if (unit->supply <= 0)
                out_of_supply << " " << unit->name << " of " << unit->country_id << " at " << x << "," << y
                              << " (its side brings " << reached << ")";
        }
    EXPECT_GE(checked, 90);
    EXPECT_GE(minors, 15) << minors;
    EXPECT_EQ(out_of_supply.str(), "") << "out of supply where its side's supply reaches:";
}

} // namespace sample_supply_test
} // namespace qvk
