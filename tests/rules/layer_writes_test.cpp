// The map layers count their own writes: a write through a layer after the rules object was made is seen by its
// next answer, a read leaves the layer's version alone and hands out no tile or terrain to write, and the version
// never reaches the stored bytes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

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
using R = ResourceIdConstants;
using T = TerrainIdConstants;
using U = UnitIdConstants;

float cost_to(Game& game, const MapPosition& cell)
{
    MovementRange range;
    game.unit_movement_range(*game.campaign->unit_map.item(2, 2), MapPosition(2, 2), {}, range);
    const MovementRange::Entry* entry = range.first_entry(cell);
    return entry ? entry->weight : -1.0f;
}

// Eleven columns of British land, five rows. A British corps stands on a city at (2, 2); a second city lies at
// (8, 2) and rails of every side lie everywhere, so the corps may operate there. A forest at (6, 2) holds a road
// that leads nowhere; a river that runs along no side lies at (7, 2), a German cell, where a river would charge.
std::shared_ptr<Campaign> scene()
{
    auto campaign = testing::movement_campaign(std::vector<std::string>(5, "LLLLLLLLLLL"));
    Campaign& c = *campaign;
    c.rail_operational_movement = true;
    c.min_land_connection_operational_supply = 3;
    for (int x = 0; x < 11; ++x)
        for (int y = 0; y < 5; ++y) c.rail_map.put(fixtures::feature(T::rail, 0xFF, 0), x, y);
    testing::place_resource(c, 2, 2, R::city, TypeIdConstants::land, 5);
    testing::place_resource(c, 8, 2, R::city, TypeIdConstants::land, 4);
    c.terrain_map.put(fixtures::feature(T::forest, 0, 2), 6, 2);
    c.road_map.put(fixtures::feature(T::road, 0, 0), 6, 2);
    c.river_map.put(fixtures::feature(T::river, 0, 0), 7, 2);
    testing::make_german(c, 7, 2);
    testing::place(c, 2, 2, C::uk, U::corps, 30);
    return campaign;
}

// What the rules answer of the scene, through the facts they keep of every indexed layer: each cell the corps
// reaches with its cost (tiles, terrain, roads, rivers, units around), the cells it may operate to (tiles, rails,
// resources) and whether an Axis unit stands within three steps (the index of units).
std::string answer(Game& game)
{
    std::string out = "reach";
    MovementRange range;
    game.unit_movement_range(*game.campaign->unit_map.item(2, 2), MapPosition(2, 2), {}, range);
    for (const auto& e : range.entries())
        out += " " + std::to_string(e.to.x) + "," + std::to_string(e.to.y) + ":" + std::to_string(int(e.weight));
    out += "; operate";
    for (const MapPosition& p : game.calculate_unit_operate_list(MapPosition(2, 2)))
        out += " " + std::to_string(p.x) + "," + std::to_string(p.y);
    const bool axis_near = game.any_axis_units_within_range_of_position(1, MapPosition(2, 2), TypeIdConstants::land, 3);
    return out + "; axis near " + (axis_near ? "yes" : "no");
}

size_t index_of(const Campaign& c, int x, int y) { return size_t(y) * size_t(c.tile_map.width()) + size_t(x); }

std::shared_ptr<Unit> german_corps(Campaign& c)
{
    auto corps = fixtures::unit(*c.country_array.item(C::germany), U::corps, "Corps");
    corps->control_id = C::germany;
    return corps;
}

std::shared_ptr<Resource> city()
{
    auto city = std::make_shared<Resource>();
    city->id = R::city;
    city->type_id = TypeIdConstants::land;
    city->strength = 5;
    return city;
}

// The rails of columns 5 and 6, which every way east crosses, turned by `turn`.
void turn_rails(Campaign& c, const std::function<void(Campaign&, int x, int y)>& turn)
{
    for (int x = 5; x <= 6; ++x)
        for (int y = 0; y < 5; ++y) turn(c, x, y);
}

// The layer as a new value: a copy, changed, set in its place.
template <class Layer, class Change>
void set_anew(Layer& layer, Change&& change)
{
    Layer copy = layer;
    change(copy);
    layer = std::move(copy);
}

// Each layer the rules keep facts of, written through each way there is to write it (put, write, write_cells, a
// layer set anew, the campaign's and the rules' writers) after the rules object has answered once.
TEST(LayerWrites, EachWriteOfEachLayerAfterTheRulesObjectAnsweredIsSeen)
{
    using Tiles = Map<std::shared_ptr<Tile>>;
    using Features = Map<std::shared_ptr<Terrain>>;
    struct Case {
        const char* name;
        std::function<void(Campaign&, Game&)> write;
    };
    const Case cases[] = {
        {"tiles: put water",
         [](Campaign& c, Game&) {
             auto water = std::make_shared<Tile>();
             water->type_id = TypeIdConstants::water;
             water->country_id = water->control_id = C::sea;
             c.tile_map.put(water, 4, 2);
         }},
        {"tiles: write", [](Campaign& c, Game&) { c.tile_map.write(4, 2)->movement_cost = 3; }},
        {"tiles: write_cells",
         [](Campaign& c, Game&) { c.tile_map.write_cells()[index_of(c, 4, 2)]->movement_cost = 3; }},
        {"tiles: set anew",
         [](Campaign& c, Game&) {
             Tiles tiles = c.tile_map;
             auto costly = std::make_shared<Tile>(*tiles.item(4, 2));
             costly->movement_cost = 3;
             tiles.put(costly, 4, 2);
             c.set_tile_map(std::move(tiles));
         }},
        {"tiles: the campaign's writer of holders",
         [](Campaign& c, Game&) { c.write_tile_holders(4, 2, C::germany, C::germany); }},
        {"tiles: the rules' writer of control",
         [](Campaign&, Game& game) { game.set_new_tile_control(MapPosition(4, 2), C::germany); }},
        {"terrain: put", [](Campaign& c, Game&) { c.terrain_map.put(fixtures::feature(T::forest, 0, 4), 4, 2); }},
        {"terrain: write", [](Campaign& c, Game&) { c.terrain_map.write(6, 2)->movement_cost = 9; }},
        {"terrain: write_cells",
         [](Campaign& c, Game&) { c.terrain_map.write_cells()[index_of(c, 6, 2)]->movement_cost = 9; }},
        {"terrain: set anew",
         [](Campaign& c, Game&) { set_anew(c.terrain_map, [](Features& l) { l.put(nullptr, 6, 2); }); }},
        {"roads: put", [](Campaign& c, Game&) { c.road_map.put(fixtures::feature(T::road, 0xFF, 0), 6, 2); }},
        {"roads: write", [](Campaign& c, Game&) { c.road_map.write(6, 2)->edge_id = 0xFF; }},
        {"roads: write_cells", [](Campaign& c, Game&) { c.road_map.write_cells()[index_of(c, 6, 2)]->edge_id = 0xFF; }},
        {"roads: set anew",
         [](Campaign& c, Game&) {
             set_anew(c.road_map, [](Features& l) { l.put(fixtures::feature(T::road, 0xFF, 0), 6, 2); });
         }},
        {"rivers: put", [](Campaign& c, Game&) { c.river_map.put(fixtures::feature(T::river, 0xFF, 0), 7, 2); }},
        {"rivers: write", [](Campaign& c, Game&) { c.river_map.write(7, 2)->edge_id = 0xFF; }},
        {"rivers: write_cells",
         [](Campaign& c, Game&) { c.river_map.write_cells()[index_of(c, 7, 2)]->edge_id = 0xFF; }},
        {"rivers: set anew",
         [](Campaign& c, Game&) {
             set_anew(c.river_map, [](Features& l) { l.put(fixtures::feature(T::river, 0xFF, 0), 7, 2); });
         }},
        {"rails: put",
         [](Campaign& c, Game&) {
             turn_rails(c,
                        [](Campaign& m, int x, int y) { m.rail_map.put(fixtures::feature(T::rail, 0x0E, 0), x, y); });
         }},
        {"rails: write",
         [](Campaign& c, Game&) {
             turn_rails(c, [](Campaign& m, int x, int y) { m.rail_map.write(x, y)->edge_id = 0x0E; });
         }},
        {"rails: write_cells",
         [](Campaign& c, Game&) {
             turn_rails(c,
                        [](Campaign& m, int x, int y) { m.rail_map.write_cells()[index_of(m, x, y)]->edge_id = 0x0E; });
         }},
        {"rails: set anew", [](Campaign& c, Game&) { c.rail_map = Features(c.rail_map.width(), c.rail_map.height()); }},
        {"resources: put", [](Campaign& c, Game&) { c.resource_map.put(city(), 5, 3); }},
        {"resources: put none", [](Campaign& c, Game&) { c.resource_map.put(nullptr, 8, 2); }},
        {"resources: write", [](Campaign& c, Game&) { c.resource_map.write(5, 3) = city(); }},
        {"resources: write_cells",
         [](Campaign& c, Game&) { c.resource_map.write_cells()[index_of(c, 5, 3)] = city(); }},
        {"resources: set anew",
         [](Campaign& c, Game&) { set_anew(c.resource_map, [](auto& l) { l.put(nullptr, 8, 2); }); }},
        {"units: put", [](Campaign& c, Game&) { c.unit_map.put(german_corps(c), 4, 2); }},
        {"units: write", [](Campaign& c, Game&) { c.unit_map.write(4, 2) = german_corps(c); }},
        {"units: write_cells",
         [](Campaign& c, Game&) { c.unit_map.write_cells()[index_of(c, 4, 2)] = german_corps(c); }},
        {"units: set anew",
         [](Campaign& c, Game&) { set_anew(c.unit_map, [&](auto& l) { l.put(german_corps(c), 4, 2); }); }},
        {"units: the rules' writer",
         [](Campaign& c, Game& game) { game.add_unit(german_corps(c), MapPosition(4, 2)); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto campaign = scene();
        auto game = fixtures::game_of(campaign);
        const std::string before = answer(*game); // the rules object keeps what it read of the layers
        test.write(*campaign, *game);
        const std::string after = answer(*game);
        EXPECT_NE(after, before) << "the write should matter to the answer";
        EXPECT_EQ(after, answer(*fixtures::game_of(campaign))) << "as a rules object made after the write";
    }
}

// A read of a layer of the objects the rules keep hands out none to write: a write goes through the layer.
TEST(LayerWrites, TilesAndTerrainReadAsConst)
{
    using Tiles = Map<std::shared_ptr<Tile>>;
    using Features = Map<std::shared_ptr<Terrain>>;
    static_assert(std::is_same_v<decltype(std::declval<const Tiles&>().cells()[0].get()), const Tile*>);
    static_assert(std::is_same_v<decltype((*std::declval<const Features&>().cells().begin()).get()), const Terrain*>);
    static_assert(std::is_same_v<decltype(std::declval<const Features&>().item(0, 0).get()), const Terrain*>);
    static_assert(!std::is_convertible_v<ReadCell<Tile>, std::shared_ptr<Tile>>);
    static_assert(std::is_convertible_v<ReadCell<Tile>, std::shared_ptr<const Tile>>);

    // The cells read in the layer's order, as the layer's own reads give them.
    auto campaign = scene();
    const Features& roads = campaign->road_map;
    size_t i = 0, held = 0;
    for (const auto& road : roads.cells()) {
        EXPECT_EQ(road.get(), roads.item(int32_t(i % size_t(roads.width())), int32_t(i / size_t(roads.width()))).get());
        held += road != nullptr ? 1 : 0;
        ++i;
    }
    EXPECT_EQ(i, roads.cells().size());
    EXPECT_EQ(held, 1u);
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
    testing::place_resource(*campaign, 0, 1, ResourceIdConstants::city, TypeId::land, 5);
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
