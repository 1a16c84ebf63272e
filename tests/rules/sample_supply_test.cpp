// The supply of the sample campaign "Europe 1939" on its first turn: every land unit of a major power at war
// starts on land its side holds, at home or at the front, and is in supply there.
#include <gtest/gtest.h>

#include <sstream>

#include "fixtures/rules_game.h"
#include "fixtures/sample_campaign.h"
#include "model/country.h"
#include "model/tile.h"
#include "model/unit.h"
#include "support/constants.h"

namespace qvk {
namespace sample_supply_test {

TEST(SampleSupply, EveryLandUnitOfAMajorAtWarStartsInSupplyOnItsSidesLand)
{
    std::shared_ptr<Campaign> campaign = fixtures::sample_campaign();
    ASSERT_TRUE(campaign) << "the build has not written the sample data";
    std::unique_ptr<Game> game = fixtures::game_of(campaign, fixtures::sample_data_folder());
    // The start of the game's own calculations, in their order.
    game->set_annexed_countries_to_proper_control();
    game->calculate_naval_connection_map(true);
    game->calculate_axis_resource_strength();
    game->calculate_allied_resource_strength();
    game->calculate_map_supply(campaign->axis_turn);
    game->calculate_axis_supply();
    game->calculate_allied_supply();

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

} // namespace sample_supply_test
} // namespace qvk
