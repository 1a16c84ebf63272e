/*
 * Checks what a new rules object holds: sprite lists read from the program folder, and work maps
 * and lists sized for the campaign. The file tests write stored graphs into the Snf folder of a
 * temporary folder and then make the object with that folder as its path, so the files must exist
 * first. A file that is missing, damaged or of another kind leaves its list void without stopping
 * the set-up. The remaining tests use the default small game or the sample data folder.
 */
#include <gtest/gtest.h>

#include "fixtures/rules_game.h"
#include "fixtures/sample_campaign.h"
#include "platform/file_system.h"
#include "support/stored_graph.h"
#include "support/surface_type_ids.h"
#include "temporary_folder.h"

namespace qvk {
namespace rules_object_set_up_test {

// Stores the graph in memory first and then writes the file in one go. The view carries its
// length, so zero bytes inside the data do not cut it short, and it points into the sink, which
// has to live until the write is done.
void write_graph(const Stored& root, const std::string& file_name)
{
    MemorySink sink;
    store_graph(root, sink);
    file_system::write_file(file_name,
                            std::string_view(reinterpret_cast<const char*>(sink.bytes.data()), sink.bytes.size()));
}

// Gives each object its place, counted from 0, as its index, so a test can tell whether the order
// survived the file.
SpriteDataList sprite_data(int pictures)
{
    SpriteDataList list;
    for (int i = 0; i < pictures; ++i) {
        auto object = std::make_shared<GameObject>();
        object->type_id = TypeIdConstants::land;
        object->index = i;
        list.extend(object);
    }
    return list;
}

// Covers three outcomes at once: two good files of different lengths, which shows that they are
// not mixed up, one readable file whose root is not a sprite list, and one file that is absent.
TEST(RulesObjectSetUp, SpriteDataListsAreReadFromTheProgramFolder)
{
    testing::TemporaryFolder folder;
    file_system::make_folder(folder.game_path("Snf"));
    write_graph(sprite_data(3), folder.game_path("Snf\\road.snf"));
    write_graph(sprite_data(2), folder.game_path("Snf\\rail.snf"));
    write_graph(MapPosition(1, 2), folder.game_path("Snf\\resource.snf")); // something else
    // Snf\unit.snf is missing.

    auto game = fixtures::game_of(fixtures::small_campaign(), folder.game_path());
    // ASSERT rather than EXPECT, because the next lines go through the pointer and must not run
    // when it is void.
    ASSERT_TRUE(game->road_sprite_data_list);
    EXPECT_EQ(game->road_sprite_data_list->count(), 3);
    // i_th counts from 1 and the stored index from 0, so the third object has index 2.
    EXPECT_EQ(game->road_sprite_data_list->i_th(3)->index, 2);
    ASSERT_TRUE(game->rail_sprite_data_list);
    EXPECT_EQ(game->rail_sprite_data_list->count(), 2);
    EXPECT_FALSE(game->resource_sprite_data_list);
    EXPECT_FALSE(game->unit_sprite_data_list);
}

// Bytes that are no graph at all must not make the set-up throw, and the good road file beside
// them is still read.
TEST(RulesObjectSetUp, ADamagedSpriteDataFileLeavesItsListVoid)
{
    testing::TemporaryFolder folder;
    file_system::make_folder(folder.game_path("Snf"));
    file_system::write_file(folder.game_path("Snf\\unit.snf"), "\x07 not a graph");
    write_graph(sprite_data(1), folder.game_path("Snf\\road.snf"));
    auto game = fixtures::game_of(fixtures::small_campaign(), folder.game_path());
    EXPECT_FALSE(game->unit_sprite_data_list);
    EXPECT_TRUE(game->road_sprite_data_list);
}

// Expects the 6 by 4 cells of the default campaign in the work maps, and fixed bounds starting at
// 1 in the info arrays.
TEST(RulesObjectSetUp, WorkMapsAndListsHaveTheCampaignsSize)
{
    auto game = fixtures::game_of();
    EXPECT_EQ(game->map_width, 6);
    EXPECT_EQ(game->map_height, 4);
    // The loop goes over addresses, so the maps themselves are examined and not copied.
    for (const Map<int32_t>* map :
         {&game->combat_map, &game->supply_map, &game->land_connection_map, &game->naval_connection_map}) {
        EXPECT_EQ(map->width(), 6);
        EXPECT_EQ(map->height(), 4);
    }
    for (const Map<float>* map :
         {&game->offensive_power_map, &game->defensive_power_map, &game->tactical_land_threat_map,
          &game->tactical_air_threat_map, &game->tactical_naval_threat_map, &game->tactical_land_defence_map,
          &game->tactical_air_defence_map, &game->tactical_naval_defence_map}) {
        EXPECT_EQ(map->width(), 6);
        EXPECT_EQ(map->height(), 4);
    }
    EXPECT_EQ(game->resource_info_array.lower(), 1);
    EXPECT_EQ(game->resource_info_array.upper(), 45);
    EXPECT_EQ(game->military_strength_info_array.upper(), 45);
    EXPECT_EQ(game->total_offensive_power_info_array.lower(), 1);
    EXPECT_EQ(game->total_offensive_power_info_array.upper(), 6);
    EXPECT_EQ(game->total_defensive_power_info_array.upper(), 6);
    EXPECT_TRUE(game->sorted_threatened_port_by_naval_list.is_empty());
    // This list does not exist yet after set-up, unlike the port list above, which exists and is
    // empty.
    EXPECT_FALSE(game->sorted_amphibious_transport_list);

    // The sorted position lists find a position by its column and row.
    game->sorted_offensive_land_unit_list.extend(MapPosition(2, 3));
    // The position asked for is a new object, so it can be found only by its contents. The path
    // below is likewise looked up through a second list with equal positions.
    EXPECT_TRUE(game->sorted_offensive_land_unit_list.has(MapPosition(2, 3)));
    PositionValueList path{MapPosition(1, 1), MapPosition(2, 1)};
    game->active_convoy_event_path_list.extend(path);
    EXPECT_TRUE(game->active_convoy_event_path_list.has(PositionValueList{MapPosition(1, 1), MapPosition(2, 1)}));
}

// Takes the expected size from the campaign itself instead of fixed numbers, so the sample may
// change its size without breaking the test. All four sprite lists must be present and filled
// here.
TEST(RulesObjectSetUp, SampleCampaignInTheDataFolder)
{
    auto campaign = fixtures::sample_campaign();
    ASSERT_TRUE(campaign) << "the build writes the sample data folder";
    const int width = campaign->tile_map.width(), height = campaign->tile_map.height();
    auto game = fixtures::game_of(campaign, fixtures::sample_data_folder());
    EXPECT_EQ(game->map_width, width);
    EXPECT_EQ(game->map_height, height);
    for (const auto* list : {&game->road_sprite_data_list, &game->rail_sprite_data_list,
                             &game->resource_sprite_data_list, &game->unit_sprite_data_list}) {
        // A void list ends the test here, before the next line would go through it.
        ASSERT_TRUE(*list);
        EXPECT_FALSE((*list)->is_empty());
    }
}

// The switch starts off and must work in both directions.
TEST(RulesObjectSetUp, DebugSwitch)
{
    auto game = fixtures::game_of();
    EXPECT_FALSE(game->debug_ai);
    game->set_debug_ai(true);
    EXPECT_TRUE(game->debug_ai);
    game->set_debug_ai(false);
    EXPECT_FALSE(game->debug_ai);
}

} // namespace rules_object_set_up_test
} // namespace qvk
