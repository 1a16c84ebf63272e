// The map layers count their own writes: a write through a layer after the rules object was made is seen by its
// next answer, a read leaves the layer's version alone, and the version never reaches the stored bytes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "movement_test_map.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/stored_graph.h"
#include "support/surface_type_ids.h"
#include "support/terrain_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace layer_writes_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

// Every cell the British corps at (2, 2) reaches, with what it costs, as "x,y:cost " in the flood's order.
std::string reach_of(Game& game)
{
    const Unit& corps = *game.campaign->unit_map.item(2, 2);
    MovementRange range;
    game.unit_movement_range(corps, MapPosition(2, 2), {}, range);
    std::string out;
    for (const auto& e : range.entries())
        out += std::to_string(e.to.x) + "," + std::to_string(e.to.y) + ":" + std::to_string(int(e.weight)) + " ";
    return out;
}

float cost_to(Game& game, const MapPosition& cell)
{
    MovementRange range;
    game.unit_movement_range(*game.campaign->unit_map.item(2, 2), MapPosition(2, 2), {}, range);
    const MovementRange::Entry* entry = range.first_entry(cell);
    return entry ? entry->weight : -1.0f;
}

TEST(LayerWrites, AWriteThroughALayerAfterTheRulesObjectWasMadeIsSeen)
{
    struct Case {
        const char* name;
        std::function<void(Campaign&)> write;
    };
    const Case cases[] = {
        {"a tile's movement cost", [](Campaign& c) { c.tile_map.write(4, 2)->movement_cost = 3; }},
        {"a tile's kind", [](Campaign& c) { c.tile_map.write(4, 2)->type_id = TypeIdConstants::water; }},
        {"a tile handed to a country not at war",
         [](Campaign& c) {
             const std::shared_ptr<Tile>& tile = c.tile_map.write(4, 2);
             tile->country_id = tile->control_id = C::sweden;
         }},
        {"a forest put on a cell",
         [](Campaign& c) { c.terrain_map.put(fixtures::feature(TerrainIdConstants::forest, 0, 4), 4, 2); }},
        {"a forest's cost raised in place", [](Campaign& c) { c.terrain_map.write(6, 2)->movement_cost = 9; }},
        {"the cells of the unit layer",
         [](Campaign& c) {
             auto enemy = fixtures::unit(*c.country_array.item(C::germany), U::corps, "Corps");
             enemy->control_id = C::germany;
             c.unit_map.write_cells()[size_t(2) * size_t(c.unit_map.width()) + 4] = enemy;
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto campaign = testing::movement_campaign(std::vector<std::string>(5, "LLLLLLLLL"));
        campaign->terrain_map.put(fixtures::feature(TerrainIdConstants::forest, 0, 2), 6, 2);
        testing::place(*campaign, 2, 2, C::uk, U::corps, 30);
        auto game = fixtures::game_of(campaign);
        const std::string before = reach_of(*game); // the rules object keeps what it read of the layers
        test.write(*campaign);
        const std::string after = reach_of(*game);
        EXPECT_NE(after, before) << "the write should matter to the range";
        EXPECT_EQ(after, reach_of(*fixtures::game_of(campaign))) << "as a rules object made after the write";
    }
}

// The case that went wrong while the layers were noted by hand: costs written after the rules object was made.
TEST(LayerWrites, AMovementCostWrittenLaterIsTheCostTheRulesCharge)
{
    auto campaign = testing::movement_campaign(std::vector<std::string>(5, "LLLLLLL"));
    testing::place(*campaign, 2, 2, C::uk, U::corps, 30);
    auto game = fixtures::game_of(campaign);
    EXPECT_EQ(cost_to(*game, MapPosition(4, 2)), 1.0f);
    campaign->tile_map.write(4, 2)->movement_cost = 3;
    EXPECT_EQ(cost_to(*game, MapPosition(4, 2)), 3.0f);
    testing::tile(*campaign, 4, 2).movement_cost = 2;
    EXPECT_EQ(cost_to(*game, MapPosition(4, 2)), 2.0f);
}

TEST(LayerWrites, ReadsLeaveTheVersionAndEachWriteTakesANewOne)
{
    Map<int32_t> layer(4, 3);
    const uint64_t first = layer.version();
    int32_t sum = layer.item(1, 1) + layer.cells()[5];
    const Map<int32_t>& same = layer;
    sum += same.item(3, 2);
    EXPECT_EQ(sum, 0);
    EXPECT_EQ(layer.version(), first) << "reads";
    layer.put(7, 1, 1);
    const uint64_t second = layer.version();
    EXPECT_NE(second, first) << "put";
    EXPECT_EQ(layer.version(), second) << "a version read twice";
    layer.write(2, 1) = 4;
    EXPECT_NE(layer.version(), second) << "write";
    const uint64_t third = layer.version();
    layer.write_cells()[0] = 1;
    EXPECT_NE(layer.version(), third) << "write_cells";
    const Map<int32_t> copy = layer;
    EXPECT_NE(copy.version(), layer.version()) << "a copy is a state of its own";
    EXPECT_EQ(copy, layer);

    // The campaign's versions are those of its layers.
    auto campaign = testing::movement_campaign(std::vector<std::string>(3, "LLL"));
    const uint64_t layers = campaign->map_layers_version(), control = campaign->tile_control_version();
    const uint64_t units = campaign->unit_map_version(), resources = campaign->resources_version();
    EXPECT_EQ(campaign->tile_map.item(1, 1)->movement_cost, 1);
    EXPECT_FALSE(campaign->unit_map.item(1, 1));
    EXPECT_EQ(campaign->map_layers_version(), layers);
    EXPECT_EQ(campaign->tile_control_version(), control);
    campaign->write_tile_holders(1, 1, C::germany, C::germany);
    EXPECT_EQ(campaign->map_layers_version(), layers) << "owners and controllers count apart";
    EXPECT_NE(campaign->tile_control_version(), control);
    campaign->road_map.put(fixtures::feature(TerrainIdConstants::road, 0xFF, 0), 1, 1);
    EXPECT_NE(campaign->map_layers_version(), layers);
    EXPECT_EQ(campaign->unit_map_version(), units);
    EXPECT_EQ(campaign->resources_version(), resources);
    testing::place(*campaign, 1, 1, C::uk, U::corps);
    EXPECT_NE(campaign->unit_map_version(), units);
    testing::place_resource(*campaign, 0, 1, ResourceIdConstants::city, 1, 5);
    EXPECT_NE(campaign->resources_version(), resources);
}

TEST(LayerWrites, TheVersionsAreNotStored)
{
    auto campaign = testing::movement_campaign(std::vector<std::string>(4, "LLLW"));
    testing::place(*campaign, 1, 1, C::uk, U::corps);
    const std::vector<uint8_t> bytes = uncompressed_stream(*campaign);
    const uint64_t layers = campaign->map_layers_version(), units = campaign->unit_map_version();
    // Writes that leave every cell as it was.
    campaign->tile_map.write(2, 2);
    campaign->unit_map.write_cells();
    const int32_t controller = campaign->tile_map.item(0, 0)->control_id;
    campaign->write_tile_holders(0, 0, campaign->tile_map.item(0, 0)->country_id, controller);
    ASSERT_NE(campaign->map_layers_version(), layers);
    ASSERT_NE(campaign->unit_map_version(), units);
    EXPECT_EQ(uncompressed_stream(*campaign), bytes);
    EXPECT_EQ(uncompressed_stream(*deep_copy(campaign)), bytes);
}

} // namespace layer_writes_test
} // namespace qvk
