// The floods keep the tiles' kinds, shapes, movement costs, terrain and roads from one call to the next. A
// change written through the layers, which count their writes, is seen by the next flood, and a new campaign, even
// at the address of one gone, never meets the facts kept of another. The owners and controllers are kept the
// same way under their own version: a change made through any of their writers is seen by the next flood.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/generated_campaign.h"
#include "fixtures/rules_game.h"
#include "rules/engine/tile_facts.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"

namespace qvk {
namespace kept_tile_facts_test {

using Kind = TypeIdConstants;

// What the whole-map floods answer on a game: the connection maps, and the land and naval distances between
// a few cells (with and without terrain costs on land).
struct FloodAnswers {
    Map<int32_t> land, land_at_war, naval;
    std::vector<int32_t> distances;
    bool operator==(const FloodAnswers&) const = default;
};

// Every `stride`-th cell of a kind, column by column.
std::vector<MapPosition> cells_of_kind(const Campaign& campaign, TypeId kind, int stride)
{
    std::vector<MapPosition> cells;
    int count = 0;
    for (int x = 0; x < campaign.tile_map.width(); ++x)
        for (int y = 0; y < campaign.tile_map.height(); ++y)
            if (campaign.tile_map.item(x, y)->type_id == kind && count++ % stride == 0) cells.emplace_back(x, y);
    return cells;
}

FloodAnswers answers_of(Game& game, const std::vector<MapPosition>& land, const std::vector<MapPosition>& water)
{
    FloodAnswers answers;
    game.calculate_land_connection_map_special();
    answers.land_at_war = game.land_connection_map;
    game.calculate_naval_connection_map(false);
    answers.naval = game.naval_connection_map;
    for (size_t s = 0; s < water.size(); ++s) {
        answers.distances.push_back(game.calculate_naval_distance(water[s], water[(s + 3) % water.size()]));
        answers.distances.push_back(game.distance_reached_target());
    }
    game.calculate_land_connection_map(false);
    answers.land = game.land_connection_map;
    for (size_t s = 0; s < land.size(); ++s) {
        for (const bool terrain : {false, true}) {
            answers.distances.push_back(
                game.calculate_land_distance(land[s], land[(s + 5) % land.size()], terrain, false));
            answers.distances.push_back(game.distance_reached_target());
        }
    }
    return answers;
}

std::shared_ptr<Campaign> featured_campaign(uint32_t seed)
{
    auto campaign = fixtures::generated_campaign(38, 22, seed);
    fixtures::add_generated_features(*campaign, seed);
    return campaign;
}

// A shape whose land sides are all closed and which lets no ship in from any side.
int32_t closed_shape()
{
    const CrossingExitTable& exits = crossing_exit_table();
    for (int32_t edge = 0; edge < int32_t(exits.size()); ++edge)
        if (exits[size_t(edge)].land_exits == 0 && exits[size_t(edge)].sea_entries == 0) return edge;
    return 0xFFFF;
}

// Calls change(tile, x, y) for every tile of the columns 15 to 22.
void change_band(Campaign& campaign, const std::function<void(Tile&, int, int)>& change)
{
    for (int x = 15; x <= 22; ++x)
        for (int y = 0; y < campaign.tile_map.height(); ++y) change(*campaign.tile_map.write(x, y), x, y);
}

// A new tile layer of copies of the tiles, each changed by change(tile, x).
void set_copied_tile_map(Campaign& campaign, const std::function<void(Tile&, int)>& change)
{
    Map<std::shared_ptr<Tile>> tiles(campaign.tile_map.width(), campaign.tile_map.height());
    for (int y = 0; y < tiles.height(); ++y)
        for (int x = 0; x < tiles.width(); ++x) {
            auto tile = std::make_shared<Tile>(*campaign.tile_map.item(x, y));
            change(*tile, x);
            tiles.put(tile, x, y);
        }
    campaign.set_tile_map(std::move(tiles));
}

struct Change {
    std::string name;
    std::function<void(Campaign&)> apply;
};

TEST(KeptTileFacts, AChangeNotedIsSeenByTheNextFlood)
{
    const int32_t closed = closed_shape();
    const std::vector<Change> changes = {
        {"land turned to sea",
         [](Campaign& c) {
             change_band(c, [](Tile& tile, int x, int) {
                 if (x == 19 && tile.type_id != Kind::water) tile.type_id = Kind::water;
             });
         }},
        {"sea turned to land",
         [](Campaign& c) {
             for (int y = 8; y <= 12; ++y)
                 for (int x = 0; x < c.tile_map.width(); ++x)
                     if (Tile& tile = *c.tile_map.write(x, y); tile.type_id == Kind::water) tile.type_id = Kind::land;
         }},
        {"every side closed",
         [closed](Campaign& c) { change_band(c, [closed](Tile& tile, int, int) { tile.edge_id = closed; }); }},
        {"dearer ground", [](Campaign& c) { change_band(c, [](Tile& tile, int, int) { tile.movement_cost += 4; }); }},
        {"forests everywhere",
         [](Campaign& c) {
             change_band(c, [&](Tile&, int x, int y) { c.terrain_map.put(fixtures::feature(1, 0, 3), x, y); });
         }},
        {"roads on every side",
         [](Campaign& c) {
             change_band(c, [&](Tile&, int x, int y) { c.road_map.put(fixtures::feature(2, 0xFF, 0), x, y); });
         }},
        {"a new tile layer",
         [](Campaign& c) {
             set_copied_tile_map(c, [](Tile& tile, int x) {
                 if (x == 20) tile.type_id = Kind::water;
             });
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        auto campaign = featured_campaign(7u);
        auto game = fixtures::game_of(campaign);
        const std::vector<MapPosition> land = cells_of_kind(*campaign, Kind::land, 17);
        const std::vector<MapPosition> water = cells_of_kind(*campaign, Kind::water, 23);
        ASSERT_GE(land.size(), 6u);
        ASSERT_GE(water.size(), 6u);
        const FloodAnswers before = answers_of(*game, land, water);
        const uint64_t version = campaign->map_layers_version();
        change.apply(*campaign);
        EXPECT_NE(campaign->map_layers_version(), version);
        const FloodAnswers after = answers_of(*game, land, water);
        // A rules object that never kept a fact of the campaign.
        EXPECT_EQ(after, answers_of(*fixtures::game_of(campaign), land, water));
        EXPECT_NE(after, before) << "the change should matter to the floods";
    }
}

TEST(KeptTileFacts, ANewCampaignAtTheSameAddressIsTakenAnew)
{
    const auto first = featured_campaign(7u);
    const auto second = featured_campaign(2024u);
    const std::vector<MapPosition> land = cells_of_kind(*first, Kind::land, 17);
    const std::vector<MapPosition> water = cells_of_kind(*first, Kind::water, 23);
    std::optional<Campaign> place;
    place.emplace(*first);
    EXPECT_NE(place->map_layers_version(), first->map_layers_version()) << "a copy is a state of its own";
    auto game = fixtures::game_of(std::shared_ptr<Campaign>(&*place, [](Campaign*) {}));
    EXPECT_EQ(answers_of(*game, land, water), answers_of(*fixtures::game_of(first), land, water));
    const uint64_t version = place->map_layers_version();
    place.reset();
    place.emplace(*second);
    EXPECT_NE(place->map_layers_version(), version);
    const FloodAnswers on_second = answers_of(*game, land, water);
    EXPECT_EQ(on_second, answers_of(*fixtures::game_of(second), land, water));
    EXPECT_NE(on_second, answers_of(*fixtures::game_of(first), land, water));
}

// What the floods that read the kept owners and controllers answer, in the order a turn asks them: the map
// control (its values, and the controllers after its hand-over), the connection maps, the land distances with
// neutral ground barred, the naval distances (each over connection maps numbered anew), the map control and the
// connection maps again. `rules` gives the rules object of each flood.
struct ControlAnswers {
    std::vector<Map<int32_t>> values;
    std::vector<Map<int32_t>> areas; // the connection maps that read the controllers and owners
    std::vector<std::vector<int32_t>> controllers;
    std::vector<int32_t> distances;
    bool operator==(const ControlAnswers&) const = default;
};

ControlAnswers control_answers_of(Campaign& campaign, const std::function<Game&()>& rules)
{
    const std::vector<MapPosition> land = cells_of_kind(campaign, Kind::land, 17);
    const std::vector<MapPosition> water = cells_of_kind(campaign, Kind::water, 23);
    ControlAnswers answers;
    auto map_control = [&] {
        Game& game = rules();
        game.calculate_and_clean_map_control();
        answers.values.push_back(game.control_values_map);
        std::vector<int32_t> controllers;
        for (const auto& tile : campaign.tile_map.cells()) controllers.push_back(tile->control_id);
        answers.controllers.push_back(std::move(controllers));
    };
    map_control();
    auto connection_maps = [&] {
        Game& game = rules();
        game.calculate_land_connection_map(false);
        answers.areas.push_back(game.land_connection_map);
        game.calculate_land_connection_map_special();
        answers.areas.push_back(game.land_connection_map);
        for (const bool avoid_enemy_coast : {false, true}) {
            game.calculate_naval_connection_map(avoid_enemy_coast);
            answers.areas.push_back(game.naval_connection_map);
        }
    };
    connection_maps();
    for (size_t s = 0; s < land.size(); ++s) {
        for (const bool terrain : {false, true}) {
            Game& game = rules();
            game.calculate_land_connection_map(false);
            answers.distances.push_back(
                game.calculate_land_distance(land[s], land[(s + 5) % land.size()], terrain, false));
            answers.distances.push_back(game.distance_reached_target());
        }
    }
    for (size_t s = 0; s < water.size(); ++s) {
        Game& game = rules();
        game.calculate_naval_connection_map(false);
        answers.distances.push_back(game.calculate_naval_distance(water[s], water[(s + 3) % water.size()]));
        answers.distances.push_back(game.distance_reached_target());
    }
    map_control();
    connection_maps();
    return answers;
}

// Calls change(tile, position) for every land tile of the columns 15 to 22.
void change_land_band(Campaign& campaign, const std::function<void(Tile&, const MapPosition&)>& change)
{
    change_band(campaign, [&](Tile& tile, int x, int y) {
        if (tile.type_id != Kind::water) change(tile, MapPosition(x, y));
    });
}

struct ControlChange {
    std::string name;
    std::function<void(Game&, Campaign&)> apply;
};

TEST(KeptTileControl, AChangeThroughEachWriterIsSeenByTheNextFlood)
{
    using C = CountryIdConstants;
    constexpr int32_t not_at_war = C::first_minor + 8; // the generated map's one country not at war
    const std::vector<ControlChange> changes = {
        {"controllers set by the rules",
         [](Game& game, Campaign& c) {
             change_land_band(c, [&](Tile&, const MapPosition& p) {
                 game.set_new_tile_control(p, (p.x + p.y) % 3 == 0 ? C::neutral : 1 + (p.y % 6));
             });
         }},
        {"owners set by the rules",
         [](Game& game, Campaign& c) {
             change_land_band(c, [&](Tile&, const MapPosition& p) {
                 game.set_new_tile_country_id(p, p.y % 2 == 0 ? not_at_war : C::sea);
             });
         }},
        {"strongholds lost, so that the hand-over gives much away",
         [](Game&, Campaign& c) {
             for (auto& resource : c.resource_map.write_cells()) resource = nullptr;
         }},
        {"strongholds turned in place into ports, which keep their pieces",
         [](Game&, Campaign& c) {
             for (auto& resource : c.resource_map.cells())
                 if (resource) resource->id = ResourceIdConstants::port;
         }},
        {"the resources taken away and cities put on the band",
         [](Game&, Campaign& c) {
             for (auto& resource : c.resource_map.write_cells()) resource = nullptr;
             change_land_band(c, [&](Tile&, const MapPosition& p) {
                 if ((p.x + 2 * p.y) % 9 != 0) return;
                 auto city = std::make_shared<Resource>();
                 city->id = ResourceIdConstants::city;
                 c.resource_map.put(city, p.x, p.y);
             });
         }},
        {"controllers written through the tile layer",
         [](Game&, Campaign& c) {
             change_land_band(c, [](Tile& tile, const MapPosition& p) {
                 if (p.y % 2 == 0) tile.control_id = C::neutral;
             });
         }},
        {"a new tile layer",
         [](Game&, Campaign& c) {
             set_copied_tile_map(c, [](Tile& tile, int x) {
                 if (x >= 15 && x <= 22 && tile.type_id != Kind::water) tile.control_id = C::neutral;
             });
         }},
    };
    for (const ControlChange& change : changes) {
        SCOPED_TRACE(change.name);
        // The campaign of the rules object that keeps the facts, and the same one for rules objects that never
        // kept a fact of it, which go through the same history.
        auto campaign = featured_campaign(7u);
        auto game = fixtures::game_of(campaign);
        auto reference = featured_campaign(7u);
        std::vector<std::unique_ptr<Game>> fresh;
        auto fresh_game = [&]() -> Game& { return *fresh.emplace_back(fixtures::game_of(reference)); };
        const ControlAnswers before = control_answers_of(*campaign, [&]() -> Game& { return *game; });
        EXPECT_EQ(before, control_answers_of(*reference, fresh_game));
        change.apply(*game, *campaign);
        change.apply(fresh_game(), *reference);
        const ControlAnswers after = control_answers_of(*campaign, [&]() -> Game& { return *game; });
        EXPECT_EQ(after, control_answers_of(*reference, fresh_game));
        EXPECT_NE(after, before) << "the change should matter to the floods";
    }
}

} // namespace kept_tile_facts_test
} // namespace qvk
