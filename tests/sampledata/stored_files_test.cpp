// The stored graphs of the data folder: the sample campaign and the sprite data files read back with the
// game's reader into the classes the game expects, and survive a store and read round trip byte for byte.
#include "campaign_builder.h"

#include "fixtures/graph_compare.h"
#include "fixtures/sample_campaign.h"
#include "model/campaign_check.h"
#include "model/fortification.h"
#include "model/hq.h"
#include "model/unit_classes.h"
#include "platform/file_system.h"
#include "support/country_ids.h"
#include "support/months_and_seasons.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "support/settings_text.h"
#include "support/storage.h"
#include "support/stored_graph.h"
#include "support/support_files.h"
#include "support/surface_type_ids.h"
#include "support/terrain_ids.h"
#include "support/unit_ids.h"

#include <gtest/gtest.h>

#include "fixtures/build_folders.h"
#include <filesystem>
#include <set>

namespace stored_files_test {

namespace fs = std::filesystem;
using Templates = qvk::GameList<std::shared_ptr<qvk::GameObject>>;

std::string game_path(const std::string& relative)
{
    return qvk::file_system::game_path(fs::path(qvk::fixtures::build_folder()) / "data") + "\\" + relative;
}

std::shared_ptr<Templates> templates(const char* file)
{
    return std::dynamic_pointer_cast<Templates>(qvk::read_sprite_data_file(game_path(std::string("Snf\\") + file)));
}

std::shared_ptr<qvk::Campaign> campaign()
{
    static auto c = qvk::fixtures::sample_campaign();
    return c;
}

// Storing what was read gives the file again, byte for byte.
void expect_round_trip(const std::string& relative)
{
    const std::string bytes = qvk::file_system::read_file(game_path(relative));
    qvk::MemorySource source(bytes);
    auto root = qvk::retrieve_graph(source);
    ASSERT_TRUE(root) << relative;
    qvk::MemorySink sink;
    qvk::store_graph(*root, sink);
    EXPECT_EQ(std::string(sink.bytes.begin(), sink.bytes.end()), bytes) << relative;
}

TEST(SampleStoredFiles, EverySpriteDataFileIsAListOfMapObjects)
{
    for (const char* file :
         {"arrow.snf", "rail.snf", "road.snf", "resource.snf", "river.snf", "terrain.snf", "tile.snf", "unit.snf"}) {
        auto list = templates(file);
        ASSERT_TRUE(list) << file << " is no GAME_LIST of GAME_OBJECT";
        EXPECT_FALSE(list->is_empty()) << file;
        for (const auto& object : *list) EXPECT_TRUE(object) << file;
        expect_round_trip(std::string("Snf\\") + file);
    }
}

TEST(SampleStoredFiles, RoadsAndRailwaysHaveAPictureForEveryLink)
{
    for (auto [file, id] :
         {std::pair{"road.snf", qvk::TerrainIdConstants::road}, std::pair{"rail.snf", qvk::TerrainIdConstants::rail}}) {
        auto list = templates(file);
        ASSERT_TRUE(list);
        std::set<int> masks;
        for (const auto& object : *list) {
            auto terrain = std::dynamic_pointer_cast<qvk::Terrain>(object);
            ASSERT_TRUE(terrain) << file;
            EXPECT_EQ(terrain->id, id);
            EXPECT_EQ(terrain->index, terrain->edge_id);
            masks.insert(terrain->edge_id);
        }
        EXPECT_EQ(masks.size(), 255u) << file;
    }
}

TEST(SampleStoredFiles, EngineersFindAFortificationForEveryShapeTheyCanOrder)
{
    auto list = templates("resource.snf");
    ASSERT_TRUE(list);
    for (int mask : qvk::sample::fortification_masks()) {
        // The completion takes the first FORTIFICATION that has the ordered sides or is of another type.
        std::shared_ptr<qvk::Fortification> found;
        for (const auto& object : *list) {
            auto f = std::dynamic_pointer_cast<qvk::Fortification>(object);
            if (f && (f->edge_id == mask || f->id != qvk::ResourceIdConstants::fortification)) {
                found = f;
                break;
            }
        }
        ASSERT_TRUE(found) << mask;
        EXPECT_EQ(found->id, qvk::ResourceIdConstants::fortification);
        EXPECT_EQ(found->edge_id, mask);
    }
    // Every resource type has a template.
    std::set<int> types;
    for (const auto& object : *list)
        if (auto r = std::dynamic_pointer_cast<qvk::Resource>(object)) types.insert(r->id);
    EXPECT_EQ(types.size(), 8u);
}

TEST(SampleStoredFiles, UnitTemplatesStandAtTheirPicturePositions)
{
    auto list = templates("unit.snf");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->count(), 8 * 45);
    // Within each row of 45: types 0 to 9 at 1 + type, tanks at 11, air fleets at 17, tactical bombers at 23,
    // strategic bombers at 29, the naval types and partisans at 21 + type.
    for (int set = 1; set <= 8; ++set)
        for (int type = 0; type <= qvk::UnitIdConstants::highest_id; ++type) {
            int slot = type <= 9    ? type + 1
                       : type == 10 ? 11
                       : type == 11 ? 17
                       : type == 12 ? 23
                       : type == 13 ? 29
                                    : type + 21;
            int position = 45 * (set - 1) + slot;
            auto unit = std::dynamic_pointer_cast<qvk::Unit>(list->i_th(position));
            ASSERT_TRUE(unit) << position;
            EXPECT_EQ(unit->id, type) << position;
            EXPECT_TRUE(qvk::unit_class_fits_type(*unit)) << position;
            EXPECT_EQ(unit->index, position);
            EXPECT_EQ(unit->strength, 10);
            EXPECT_TRUE(unit->name.empty());
            EXPECT_TRUE(unit->combat_target_info);
        }
    // The major powers' templates carry their own country.
    EXPECT_EQ(std::dynamic_pointer_cast<qvk::Unit>(list->i_th(45 * 4 + 2))->country_id,
              qvk::CountryIdConstants::germany);
}

TEST(SampleStoredFiles, TheCampaignReadsBackWhole)
{
    auto c = campaign();
    ASSERT_TRUE(c) << "the campaign file holds no CAMPAIGN";
    EXPECT_TRUE(qvk::checked_campaign(c)) << "the model's check rejects the campaign";
    expect_round_trip("Campaigns\\Europe 1939.cgn");
}

TEST(SampleStoredFiles, TheCampaignFileHoldsTheCampaignAsBuilt)
{
    // Read back, the file gives the very graph the tool built: the same classes, shape and values.
    const std::string source = QVK_SAMPLE_DATA_SOURCE;
    const auto countries = qvk::sample::read_countries(source + "/countries.txt");
    const auto rules = qvk::sample::read_rule_tables(source + "/units.txt", source + "/rules.txt");
    const auto map = qvk::sample::read_sample_map(source + "/map", countries);
    auto built = qvk::sample::build_campaign({countries, rules, map});
    auto read = campaign();
    ASSERT_TRUE(read);
    EXPECT_TRUE(qvk::fixtures::same_graph_by_attributes(*built, *read));
}

TEST(SampleStoredFiles, TheCampaignIsEurope1939)
{
    auto c = campaign();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name, "Europe 1939");
    EXPECT_EQ(c->tile_map.width(), 150);
    EXPECT_EQ(c->tile_map.height(), 60);
    EXPECT_EQ(c->date, qvk::Date(1939, 9, 1));
    EXPECT_EQ(c->season, qvk::SeasonConstants::summer);
    EXPECT_TRUE(c->axis_turn);
    // The war of September 1939: Germany against Britain, France and Poland; the others not yet in it.
    auto at_war = [&](int id) { return c->country_array.item(id)->activation == qvk::Country::at_war; };
    EXPECT_TRUE(at_war(qvk::CountryIdConstants::germany));
    EXPECT_TRUE(at_war(qvk::CountryIdConstants::uk));
    EXPECT_TRUE(at_war(qvk::CountryIdConstants::france));
    EXPECT_TRUE(at_war(qvk::CountryIdConstants::poland));
    EXPECT_FALSE(at_war(qvk::CountryIdConstants::usa));
    EXPECT_FALSE(at_war(qvk::CountryIdConstants::ussr));
    EXPECT_FALSE(at_war(qvk::CountryIdConstants::italy));
    EXPECT_EQ(c->country_array.item(qvk::CountryIdConstants::germany)->alignment,
              qvk::PoliticalAlignmentConstants::axis);
    EXPECT_EQ(c->country_array.item(qvk::CountryIdConstants::sweden)->alignment,
              qvk::PoliticalAlignmentConstants::neutral);
    // Austria is German-held.
    EXPECT_TRUE(c->country_array.item(qvk::CountryIdConstants::austria)->annexed);

    // Every major power has a capital, units on the map and land it owns.
    std::set<int> with_units, with_land;
    int ports = 0, oil = 0, mines = 0, cities = 0, rivers = 0, roads = 0, rails = 0, terrain = 0;
    for (int x = 0; x < 150; ++x)
        for (int y = 0; y < 60; ++y) {
            if (auto u = c->unit_map.item(x, y)) with_units.insert(u->country_id);
            const auto& tile = c->tile_map.item(x, y);
            with_land.insert(tile->country_id);
            if (auto r = c->resource_map.item(x, y)) {
                ports += r->id == qvk::ResourceIdConstants::port;
                oil += r->id == qvk::ResourceIdConstants::oil;
                mines += r->id == qvk::ResourceIdConstants::mine;
                cities += r->id == qvk::ResourceIdConstants::city;
                // Ports stand on tiles of land and water, where ships put in.
                if (r->id == qvk::ResourceIdConstants::port) {
                    EXPECT_EQ(tile->type_id, qvk::TypeIdConstants::land_and_water);
                }
            }
            rivers += c->river_map.item(x, y) != nullptr;
            roads += c->road_map.item(x, y) != nullptr;
            rails += c->rail_map.item(x, y) != nullptr;
            terrain += c->terrain_map.item(x, y) != nullptr;
            // Ships stand at sea or in port, everything else on land (a port is land too).
            if (auto u = c->unit_map.item(x, y)) {
                const qvk::TypeId shunned = u->type_id == qvk::TypeIdConstants::water ? qvk::TypeIdConstants::land
                                                                                      : qvk::TypeIdConstants::water;
                EXPECT_NE(tile->type_id, shunned) << x << "," << y;
            }
        }
    for (int major = 1; major <= 6; ++major) {
        EXPECT_FALSE(c->country_array.item(major)->capitals_list.is_empty()) << major;
        EXPECT_TRUE(with_units.count(major)) << major;
        EXPECT_TRUE(with_land.count(major)) << major;
    }
    EXPECT_GE(ports, 40);
    EXPECT_GE(oil, 5);
    EXPECT_GE(mines, 8);
    EXPECT_GE(cities, 50);
    EXPECT_GE(rivers, 60);
    EXPECT_GE(roads, 200);
    EXPECT_GE(rails, 200);
    EXPECT_GE(terrain, 500);
    EXPECT_GT(with_land.size(), 35u);

    // The rule records are filled for every type they are read by.
    EXPECT_EQ(c->reinforce_reformation_list.count(), 22);
    EXPECT_EQ(c->resource_list.count(), 8);
    EXPECT_EQ(c->terrain_defence_list.count(), 19);
    EXPECT_GE(c->combat_list.count(), 12);
    EXPECT_EQ(c->weather_zone_list.count(), 6);
    EXPECT_EQ(c->damage_list.count(), 7); // a storm rule for each ship type, transports included
    EXPECT_GT(c->economy->turn_length, 0);
    EXPECT_GT(c->morale->initial_morale, 0);
    const auto& germany = *c->country_array.item(qvk::CountryIdConstants::germany);
    EXPECT_EQ(germany.unit_build_info->cost_array.item(qvk::UnitIdConstants::tank_group), 250);
    EXPECT_FALSE(germany.unit_build_info->hq_list.is_empty());
    EXPECT_GT(germany.research->max_level_array.item(1), 0);
    // The seas carry their names.
    int labels = 0;
    for (const auto& text : c->text_map.cells()) labels += text != nullptr;
    EXPECT_EQ(labels, 7);
    // Every weather zone borders another.
    for (const auto& zone : c->weather_zone_list) EXPECT_FALSE(zone->adjacent_zone_list.is_empty()) << zone->name;
}

TEST(SampleStoredFiles, TheCampaignFolderPassesTheSelectionChecks)
{
    const std::string folder = game_path("Campaigns\\_Europe 1939\\");
    qvk::CampaignSupportFileInfo support;
    EXPECT_TRUE(support.verify_campaign_support_files(folder)) << support.last_support_file_error_string;
    qvk::CampaignSettingsText settings;
    EXPECT_TRUE(settings.verify_settings_file(folder + "campaign.ini")) << settings.last_settings_text_error_string;
    EXPECT_TRUE(qvk::file_system::exists(folder + "Interface\\victory_conditions.bmp"));
    EXPECT_TRUE(qvk::file_system::is_folder(folder + "Media"));
}

TEST(SampleStoredFiles, TheStartUpCheckPasses)
{
    qvk::ApplicationSupportFileInfo check;
    EXPECT_TRUE(check.verify_application_support_files(
        qvk::file_system::game_path(fs::path(qvk::fixtures::build_folder()) / "data") + "\\"))
        << check.last_support_file_error_string;
}

} // namespace stored_files_test
