// Operational movement: the cases of the rules on a small drawn map, and on generated maps full of owners,
// controllers, cooperative countries, countries not at war, rails, terrain, resources and units, the lists of
// the rules object equal the same lists made step by step through the public step test, call after call on
// one game.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/generated_campaign.h"
#include "fixtures/operate_by_step_tests.h"
#include "fixtures/recording_turn_view.h"
#include "model/engineers.h"
#include "model/fortification.h"
#include "movement_test_map.h"
#include "platform/clock.h"
#include "rules/engine/crossing_rules.h"
#include "rules/turn/fortification.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace operate_lists_test {

using C = CountryIdConstants;
using R = ResourceIdConstants;
using U = UnitIdConstants;
using Cells = std::vector<std::pair<int, int>>;

// The positions of a list (of the rules or of the reference) as pairs.
template <class List>
Cells of_values(const List& list)
{
    Cells out;
    for (const MapPosition& p : list) out.emplace_back(p.x, p.y);
    return out;
}

Cells operate_list(Game& game, const MapPosition& at, bool event_rules)
{
    return of_values(event_rules ? game.calculate_unit_event_operate_list(at) : game.calculate_unit_operate_list(at));
}

Cells reference_list(const Game& game, const MapPosition& at, bool event_rules)
{
    return of_values(fixtures::operate_list_by_step_tests(game, at, event_rules).destinations);
}

bool lists(const Cells& list, int x, int y)
{
    return std::find(list.begin(), list.end(), std::pair{x, y}) != list.end();
}

// ---------------------------------------------------------------------------------------------- drawn cases

// Eleven columns of land, five rows, British. The unit stands on a city at (2, 2); a second city lies at (8, 2).
// Columns 5 and 6 lie between them: every way from the one to the other crosses both (a step east skips a
// column).
struct DrawnCase {
    const char* name;
    std::function<void(Campaign&)> set_up; // made before the rules object
    int unit_type;
    bool event_rules;
    Cells present; // cells that must be listed
    Cells absent;  // and that must not
};

void between(Campaign& c, const std::function<void(Tile&, int x, int y)>& change)
{
    for (int x = 5; x <= 6; ++x)
        for (int y = 0; y < 5; ++y) change(testing::tile(c, x, y), x, y);
}

void make_water(Tile& tile)
{
    tile.type_id = TypeIdConstants::water;
    tile.country_id = tile.control_id = C::sea;
}

void rails(Campaign& c, int edge_id_between)
{
    c.rail_operational_movement = true;
    for (int x = 0; x < 11; ++x)
        for (int y = 0; y < 5; ++y)
            c.rail_map.put(fixtures::feature(4, x == 5 || x == 6 ? edge_id_between : 0xFF, 0), x, y);
}

// Shape flags that close the north east, east and south east sides of a land tile.
int32_t closing_the_east()
{
    const crossing::ClosedDirections& closed = crossing::land_side_closures();
    for (int32_t edge_id = 0; edge_id < int32_t(closed.size()); ++edge_id)
        if ((closed[size_t(edge_id)] & 0x0E) == 0x0E) return edge_id;
    return 0;
}

// Columns 3 and 4 closed towards the east.
void closed_towards_the_east(Campaign& c)
{
    for (int x = 3; x <= 4; ++x)
        for (int y = 0; y < 5; ++y) testing::tile(c, x, y).edge_id = closing_the_east();
}

void impassable(Campaign& c, int x, int y)
{
    c.terrain_map.put(fixtures::feature(1, 0, impassable_terrain_cost), x, y);
}

const Cells around_own_city = {{3, 1}, {3, 2}, {1, 2}, {1, 1}, {2, 1}, {4, 2}, {2, 3}};

// clang-format off
const DrawnCase drawn_cases[] = {
    {"own ground links both cities", [](Campaign&) {}, U::corps, false, {{8, 2}, {9, 1}, {6, 2}}, {{2, 2}, {0, 2}}},
    {"rails laid everywhere", [](Campaign& c) { rails(c, 0xFF); }, U::corps, false, {{8, 2}}, {}},
    // Coming from the west a step runs north east, east or south east: the rail entered must run south west,
    // west or north west (bits 5, 6, 7), towards the tile left.
    {"rails facing the tile left", [](Campaign& c) { rails(c, 0xE0); }, U::corps, false, {{8, 2}}, {}},
    {"rails facing away from it", [](Campaign& c) { rails(c, 0x0E); }, U::corps, false, around_own_city, {{8, 2}}},
    {"rails wanted, none laid", [](Campaign& c) { c.rail_operational_movement = true; }, U::corps, false,
     around_own_city, {{8, 2}, {5, 2}}},
    {"weak villages between stop land units", [](Campaign& c) { between(c, [&](Tile&, int x, int y) {
         testing::place_resource(c, x, y, R::village, TypeIdConstants::land, 2); }); }, U::corps, false,
     around_own_city, {{8, 2}, {5, 2}}},
    {"villages as strong as the least let land units through", [](Campaign& c) { between(c, [&](Tile&, int x, int y) {
         testing::place_resource(c, x, y, R::village, TypeIdConstants::land, 3); }); }, U::corps, false,
     {{8, 2}, {5, 2}}, {}},
    {"a city as strong as the least is a land unit's place", [](Campaign& c) { c.resource_map.item(8, 2)->strength = 3;
         }, U::corps, false, {{8, 2}, {9, 1}}, {}},
    {"one weaker is not", [](Campaign& c) { c.resource_map.item(8, 2)->strength = 2; }, U::corps, false, {{3, 1}},
     {{8, 2}, {9, 1}}},
    {"an air fleet passes them and lists those strong enough for it", [](Campaign& c) { between(c,
         [&](Tile&, int x, int y) { testing::place_resource(c, x, y, R::village, TypeIdConstants::land, x == 5 ? 0 : 2);
         }); c.resource_map.item(8, 2)->strength = 1; }, U::air_fleet, false, {{6, 2}, {7, 2}}, {{9, 1}}},
    {"ports, oil, mines and fortifications serve no one", [](Campaign& c) { c.resource_map.put(nullptr, 8, 2);
         testing::place_resource(c, 8, 1, R::port, TypeIdConstants::land, 9);
         testing::place_resource(c, 8, 3, R::oil, TypeIdConstants::land, 9);
         testing::place_resource(c, 9, 2, R::mine, TypeIdConstants::land, 9);
         testing::place_resource(c, 7, 2, R::fortification, TypeIdConstants::land, 9); }, U::corps, false,
     around_own_city, {{8, 1}, {8, 2}, {9, 1}, {7, 2}}},
    {"water between", [](Campaign& c) { between(c, [](Tile& t, int, int) { make_water(t); }); }, U::corps, false,
     around_own_city, {{8, 2}}},
    {"an air fleet reaches a city over the water by the sweep", [](Campaign& c) { between(c, [](Tile& t, int, int) {
         make_water(t); }); }, U::air_fleet, false, {{8, 2}, {7, 2}}, {{5, 2}, {6, 2}}},
    {"impassable terrain between", [](Campaign& c) { between(c, [&](Tile&, int x, int y) { impassable(c, x, y); }); },
     U::corps, false, around_own_city, {{8, 2}}},
    {"units on the way do not stop the flood", [](Campaign& c) { between(c, [&](Tile&, int x, int y) {
         testing::place_unit(c, x, y, y % 2 ? C::germany : C::uk, U::corps); }); }, U::corps, false, {{8, 2}},
     {{6, 2}}},
    {"an ally's ground", [](Campaign& c) { between(c, [](Tile& t, int, int) { t.country_id = t.control_id = C::france;
         }); }, U::corps, false, around_own_city, {{8, 2}}},
    {"an ally's ground when both cooperate", [](Campaign& c) { c.country_array.item(C::uk)->cooperative = true;
         c.country_array.item(C::france)->cooperative = true; between(c, [](Tile& t, int, int) {
         t.country_id = t.control_id = C::france; }); }, U::corps, false, {{8, 2}, {6, 2}}, {}},
    {"an ally's ground when only the mover cooperates", [](Campaign& c) {
         c.country_array.item(C::uk)->cooperative = true; between(c, [](Tile& t, int, int) {
         t.country_id = t.control_id = C::france; }); }, U::corps, false, around_own_city, {{8, 2}}},
    {"enemy ground an ally holds, the ally cooperating", [](Campaign& c) {
         c.country_array.item(C::uk)->cooperative = true; c.country_array.item(C::france)->cooperative = true;
         between(c, [](Tile& t, int, int) { t.country_id = C::germany; t.control_id = C::france; }); },
     U::corps, false, {{8, 2}, {6, 2}}, {}},
    {"an ally's ground the mover holds", [](Campaign& c) { between(c, [](Tile& t, int, int) {
         t.country_id = C::france; }); }, U::corps, false, {{8, 2}, {6, 2}}, {}},
    {"an ally's ground the mover holds, the mover not at war", [](Campaign& c) {
         c.country_array.item(C::uk)->activation = 50; between(c, [](Tile& t, int, int) { t.country_id = C::france; });
         }, U::corps, false, around_own_city, {{8, 2}}},
    {"enemy ground", [](Campaign& c) { between(c, [](Tile& t, int, int) { t.country_id = t.control_id = C::germany;
         }); }, U::corps, false, around_own_city, {{8, 2}}},
    {"neutral ground", [](Campaign& c) { between(c, [](Tile& t, int, int) { t.control_id = C::neutral; }); },
     U::corps, false, around_own_city, {{8, 2}}},
    {"closed sides bar the steps onto land", closed_towards_the_east, U::corps, false, {{3, 1}}, {{8, 2}, {5, 2}}},
    {"but not the steps onto a coast", [](Campaign& c) { closed_towards_the_east(c); between(c, [](Tile& t, int, int) {
         t.type_id = TypeIdConstants::land_and_water; }); }, U::corps, false, {{8, 2}, {6, 2}}, {}},
    // Bits 6 and 13 close the north east side of a land tile.
    {"a closed side keeps a unit off the coast next to its city", [](Campaign& c) {
         testing::tile(c, 2, 2).edge_id = (1 << 6) | (1 << 13);
         testing::tile(c, 3, 1).type_id = TypeIdConstants::land_and_water; }, U::corps, false, {{8, 2}, {3, 2}},
     {{3, 1}}},
    {"the script's list counts the unit's own weak city", [](Campaign& c) { c.resource_map.item(2, 2)->strength = 1;
         }, U::corps, true, {{3, 1}, {8, 2}}, {}},
    {"the order does not", [](Campaign& c) { c.resource_map.item(2, 2)->strength = 1; }, U::corps, false, {{8, 2}},
     {{3, 1}}},
    {"the script's list does not enter a weak city with a land unit", [](Campaign& c) {
         c.resource_map.item(8, 2)->strength = 0; }, U::corps, true, {{3, 1}}, {{8, 2}, {9, 1}}},
    {"an air unit enters it and the script's list counts it", [](Campaign& c) {
         c.resource_map.item(8, 2)->strength = 0; }, U::tactical_bombers, true, {{8, 2}, {9, 1}}, {}},
    {"the order does not count it", [](Campaign& c) { c.resource_map.item(8, 2)->strength = 0; }, U::tactical_bombers,
     false, {{3, 1}}, {{8, 2}, {9, 1}}},
    {"the script's list lists impassable ground next to a city", [](Campaign& c) { impassable(c, 9, 2); }, U::corps,
     true, {{9, 2}}, {}},
    {"the order does not", [](Campaign& c) { impassable(c, 9, 2); }, U::corps, false, {{8, 2}}, {{9, 2}}},
    {"cities on the edge of the playable area", [](Campaign& c) { c.resource_map.put(nullptr, 8, 2);
         testing::place_resource(c, 9, 3, R::city, TypeIdConstants::land, 9);
         testing::place_resource(c, 1, 0, R::city, TypeIdConstants::land, 9); }, U::corps, false,
     {{9, 3}, {8, 3}, {9, 2}, {7, 3}, {1, 0}, {2, 1}, {3, 0}, {1, 1}},
     {{10, 3}, {10, 4}, {8, 4}, {9, 4}, {2, 0}, {0, 1}, {0, 0}}},
};
// clang-format on

TEST(OperateList, DrawnCasesAnswerAsTheirRulesSay)
{
    for (const DrawnCase& drawn : drawn_cases) {
        SCOPED_TRACE(drawn.name);
        auto campaign = testing::movement_campaign(std::vector<std::string>(5, "LLLLLLLLLLL"));
        campaign->min_land_connection_operational_supply = 3;
        campaign->min_air_connection_operational_supply = 2;
        testing::place_resource(*campaign, 2, 2, R::city, TypeIdConstants::land, 5);
        testing::place_resource(*campaign, 8, 2, R::city, TypeIdConstants::land, 4);
        testing::place(*campaign, 2, 2, C::uk, drawn.unit_type);
        drawn.set_up(*campaign);
        auto game = fixtures::game_of(campaign);
        const Cells list = operate_list(*game, MapPosition(2, 2), drawn.event_rules);
        EXPECT_EQ(list, reference_list(*game, MapPosition(2, 2), drawn.event_rules));
        EXPECT_FALSE(lists(list, 2, 2)); // the unit stands on its own city
        for (const auto& [x, y] : drawn.present) EXPECT_TRUE(lists(list, x, y)) << x << ", " << y;
        for (const auto& [x, y] : drawn.absent) EXPECT_FALSE(lists(list, x, y)) << x << ", " << y;
    }
}

// The drawn map with a British corps on its city at (2, 2), and a second place of that kind and strength on row 2.
std::shared_ptr<Campaign> corps_on_a_city(int second_x, int second_id, int second_strength)
{
    auto campaign = testing::movement_campaign(std::vector<std::string>(5, "LLLLLLLLLLL"));
    campaign->min_land_connection_operational_supply = 3;
    testing::place_resource(*campaign, 2, 2, R::city, TypeIdConstants::land, 5);
    testing::place_resource(*campaign, second_x, 2, second_id, TypeIdConstants::land, second_strength);
    testing::place(*campaign, 2, 2, C::uk, U::corps);
    return campaign;
}

TEST(OperateList, ACellNextToTwoPlacesIsListedTwice)
{
    auto campaign = corps_on_a_city(4, R::village, 5);
    auto game = fixtures::game_of(campaign);
    // Around the unit's city, then the village itself and around it: (3, 1) and (3, 2) lie next to both.
    const Cells expected = {{3, 1}, {3, 2}, {1, 2}, {1, 1}, {2, 1}, {4, 2}, {2, 3}, {4, 2},
                            {5, 1}, {5, 2}, {3, 2}, {3, 1}, {4, 1}, {6, 2}, {4, 3}};
    EXPECT_EQ(operate_list(*game, MapPosition(2, 2), false), expected);
}

TEST(OperateList, AMinorCountrysAircraftReachOnlyItsOwnPlacesBeyondTheFlood)
{
    // A Canadian air fleet on a city at (2, 2); over the water a British city at (8, 2) and a Canadian one at
    // (9, 2) on Canada's columns 9 and 10.
    auto campaign = testing::movement_campaign(std::vector<std::string>(5, "LLLLWWWLLLL"));
    campaign->min_air_connection_operational_supply = 2;
    campaign->country_array.item(C::canada)->activation = Country::at_war;
    for (const int x : {0, 1, 2, 3, 9, 10})
        for (int y = 0; y < 5; ++y) {
            Tile& tile = testing::tile(*campaign, x, y);
            tile.country_id = tile.control_id = C::canada;
        }
    testing::place_resource(*campaign, 2, 2, R::city, TypeIdConstants::land, 5);
    testing::place_resource(*campaign, 8, 2, R::city, TypeIdConstants::land, 5);
    testing::place_resource(*campaign, 9, 2, R::city, TypeIdConstants::land, 5);
    testing::place(*campaign, 2, 2, C::canada, U::air_fleet);
    auto game = fixtures::game_of(campaign);
    const Cells list = operate_list(*game, MapPosition(2, 2), false);
    EXPECT_EQ(list, reference_list(*game, MapPosition(2, 2), false));
    EXPECT_TRUE(lists(list, 3, 1));
    EXPECT_TRUE(lists(list, 9, 2));
    EXPECT_TRUE(lists(list, 9, 1));
    EXPECT_FALSE(lists(list, 8, 2)); // the UK's
    EXPECT_FALSE(lists(list, 8, 3)); // British ground next to Canada's city
}

// An aircraft's places over the water are its side's cells that hold a resource: a fortress the engineers
// complete in play there is listed by the next list, and one taken away is listed no more.
TEST(OperateList, AFortressBuiltInPlayIsAnAircraftsPlaceFromTheNextList)
{
    // A British air fleet on a city at (2, 2); British ground over the water on columns 7 to 10, and British
    // engineers at (9, 2) whose works are a fortress.
    auto campaign = testing::movement_campaign(std::vector<std::string>(5, "LLLLWWWLLLL"));
    campaign->min_air_connection_operational_supply = 2;
    campaign->country_array.item(C::uk)->fortification_delay = 0;
    campaign->set_date(Date(1940, 3, 1));
    testing::place_resource(*campaign, 2, 2, R::city, TypeIdConstants::land, 5);
    testing::place(*campaign, 2, 2, C::uk, U::air_fleet);
    auto engineers = std::static_pointer_cast<Engineers>(testing::place(*campaign, 9, 2, C::uk, U::engineers));
    engineers->fortification_start_date = std::make_shared<Date>(1940, 2, 1);
    engineers->fortification_edge_id = 0xFF;
    auto fortress = std::make_shared<Fortification>();
    fortress->id = R::fortress;
    fortress->type_id = TypeIdConstants::land;
    fortress->strength = 4;
    clock::ScopedTestClock test_clock;
    fixtures::RecordingTurnView view;
    view.set_game(fixtures::game_of(campaign));
    view.game->resource_sprite_data_list = std::make_shared<SpriteDataList>();
    view.game->resource_sprite_data_list->extend(fortress);
    Game& game = *view.game;
    auto listed_over_the_water = [&] {
        const Cells list = operate_list(game, MapPosition(2, 2), false);
        EXPECT_EQ(list, reference_list(game, MapPosition(2, 2), false));
        return lists(list, 9, 1) && lists(list, 8, 2);
    };
    EXPECT_FALSE(listed_over_the_water());
    handle_fortification_completions(*view.game, view);
    ASSERT_TRUE(campaign->resource_map.item(9, 2));
    EXPECT_EQ(campaign->resource_map.item(9, 2)->id, R::fortress);
    EXPECT_TRUE(listed_over_the_water());
    campaign->resource_map.put(nullptr, 9, 2);
    EXPECT_FALSE(listed_over_the_water());
}

// ---------------------------------------------------------------------------------------------- generated maps

struct OperateMap {
    int width, height;
    uint32_t seed;
    int stride; // how sparsely the units are sampled
};
constexpr std::array<OperateMap, 3> operate_maps = {{{64, 40, 99u, 5}, {37, 23, 31u, 2}, {256, 128, 12345u, 61}}};

// The generated features, and what only the operational movement reads: cooperative countries, one more
// country not at war, rails with every side, none or a few, more villages, cities, capitals and fortresses of
// strengths to pass and to stop at, air units and units of other countries than the ground's.
std::unique_ptr<Game> operate_game(const OperateMap& m)
{
    auto campaign = fixtures::generated_campaign(m.width, m.height, m.seed);
    Campaign& c = *campaign;
    fixtures::add_generated_features(c, m.seed);
    fixtures::Lcg random{m.seed * 7919u + 3u};
    auto roll = [&](int n) { return int(random.next() * float(n)) % n; };
    for (const int id : {C::france, C::germany, C::usa, C::first_minor + 1, C::first_minor + 4})
        c.country_array.item(id)->cooperative = true;
    c.country_array.item(C::first_minor + 2)->activation = 0;
    c.min_land_connection_operational_supply = 4;
    c.min_air_connection_operational_supply = 3;
    const int air_kinds[] = {U::air_fleet, U::tactical_bombers, U::strategic_bombers};
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            const Tile& tile = *c.tile_map.item(x, y);
            if (tile.type_id == TypeIdConstants::water) continue;
            if (!c.resource_map.item(x, y) && roll(12) == 0) {
                const int kinds[] = {R::village, R::city, R::capital, R::fortress, R::port};
                auto resource = std::make_shared<Resource>();
                resource->id = kinds[roll(5)];
                resource->strength = roll(11);
                c.resource_map.put(resource, x, y);
            }
            const int rail = roll(10);
            if (rail < 7) c.rail_map.put(fixtures::feature(4, rail < 5 ? 0xFF : roll(256), 0), x, y);
            if (!c.unit_map.item(x, y) && roll(12) == 0) {
                const int country = roll(3) == 0 ? 1 + roll(C::first_minor + 8) : tile.country_id;
                const int kind = roll(3) == 0 ? air_kinds[roll(3)] : roll(2) == 0 ? U::corps : U::partisans;
                auto unit = fixtures::unit(*c.country_array.item(country), kind, "Operator");
                unit->control_id = roll(4) == 0 ? tile.control_id : country;
                c.unit_map.put(unit, x, y);
            }
        }
    return fixtures::game_of(campaign);
}

// Every `stride`-th land or air unit, column by column, and every one on the frame of the map, where the flood
// walks with the map's own bounds.
std::vector<MapPosition> operators(const Game& game, int stride)
{
    std::vector<MapPosition> cells;
    int count = 0;
    for (int x = 0; x < game.map_width; ++x)
        for (int y = 0; y < game.map_height; ++y) {
            if (!dynamic_cast<const LandUnit*>(game.campaign->unit_map.item(x, y).get())) continue;
            const bool on_frame = !in_playable_area(x, y, game.map_width, game.map_height);
            if (count++ % stride == 0 || on_frame) cells.emplace_back(x, y);
        }
    return cells;
}

TEST(OperateList, GeneratedMapsAnswerAsTheStepTestsCallAfterCall)
{
    for (const OperateMap& m : operate_maps) {
        auto game = operate_game(m);
        const std::vector<MapPosition> starts = operators(*game, m.stride);
        ASSERT_GE(starts.size(), 8u);
        size_t listed = 0, reached_far = 0;
        for (const bool rails : {false, true}) {
            game->campaign->rail_operational_movement = rails;
            for (const MapPosition& at : starts)
                for (const bool event_rules : {false, true}) {
                    SCOPED_TRACE(std::to_string(m.width) + " x " + std::to_string(m.height) + " from (" +
                                 std::to_string(at.x) + ", " + std::to_string(at.y) + ")" + (rails ? " on rails" : "") +
                                 (event_rules ? " for a script" : ""));
                    const fixtures::OperateSteps steps = fixtures::operate_list_by_step_tests(*game, at, event_rules);
                    ASSERT_EQ(operate_list(*game, at, event_rules), of_values(steps.destinations));
                    listed += steps.destinations.size();
                    reached_far += steps.cells_taken > 20;
                }
        }
        // The maps hold lists of every kind: long floods, and many destinations.
        EXPECT_GT(reached_far, starts.size() / 4);
        EXPECT_GT(listed, starts.size() * 8);
    }
}

// A list's cells, or the text of its failure.
template <class List>
std::string outcome(List&& list)
{
    try {
        std::string text;
        for (const auto& [x, y] : list()) text += "(" + std::to_string(x) + ", " + std::to_string(y) + ") ";
        return text;
    } catch (const std::exception& failure) {
        return std::string("failure: ") + failure.what();
    }
}

// A campaign may number countries beyond the game's own: the lists answer for their ground as the step tests do,
// for tiles their owner holds and for tiles another holds, row by row in turn, and fail as those fail for a
// holder without a country.
TEST(OperateList, CountriesOfHighNumbersAnswerAsTheStepTestsDo)
{
    constexpr int british_copy = 200, french_copy = 201, without_country = 202;
    for (const int unit_type : {U::corps, U::air_fleet})
        for (const bool missing : {false, true}) {
            SCOPED_TRACE(std::string(unit_type == U::corps ? "corps" : "air fleet") + (missing ? ", missing" : ""));
            auto campaign = testing::movement_campaign(std::vector<std::string>(5, "LLLLLLLLLLL"));
            campaign->min_land_connection_operational_supply = 3;
            campaign->min_air_connection_operational_supply = 2;
            auto& countries = campaign->country_array.items();
            countries.resize(size_t(without_country) + 1);
            countries[size_t(british_copy)] = std::make_shared<Country>(*countries[size_t(C::uk)]);
            countries[size_t(french_copy)] = std::make_shared<Country>(*countries[size_t(C::france)]);
            countries[size_t(french_copy)]->cooperative = true;
            countries[size_t(C::uk)]->cooperative = true;
            between(*campaign, [&](Tile& tile, int x, int y) {
                tile.country_id = british_copy;
                tile.control_id = y % 2 == 0 ? british_copy : x == 5 ? french_copy : C::uk;
                if (missing && x == 5 && y == 3) tile.control_id = without_country;
            });
            testing::place_resource(*campaign, 2, 2, R::city, TypeIdConstants::land, 5);
            testing::place_resource(*campaign, 8, 2, R::city, TypeIdConstants::land, 4);
            testing::place_resource(*campaign, 6, 1, R::village, TypeIdConstants::land, 4);
            testing::place(*campaign, 2, 2, C::uk, unit_type);
            auto game = fixtures::game_of(campaign);
            for (const bool event_rules : {false, true}) {
                const std::string expected =
                    outcome([&] { return reference_list(*game, MapPosition(2, 2), event_rules); });
                EXPECT_EQ(outcome([&] { return operate_list(*game, MapPosition(2, 2), event_rules); }), expected);
                EXPECT_EQ(expected.starts_with("failure"), missing);
                if (!missing) {
                    EXPECT_NE(expected.find("(6, 1) "), std::string::npos);
                }
            }
        }
}

// The list a caller reads where the rules object keeps it is replaced by the next list: a longer one, a shorter
// one, and none when the next list fails.
TEST(OperateList, TheKeptListIsTheLastListOrNoneAfterAFailure)
{
    auto campaign = corps_on_a_city(8, R::city, 4);
    testing::place(*campaign, 8, 2, C::uk, U::corps);
    auto game = fixtures::game_of(campaign);
    const PositionValueList& kept = game->operate_places(MapPosition(2, 2), false);
    const Cells both_cities = reference_list(*game, MapPosition(2, 2), false);
    EXPECT_EQ(of_values(kept), both_cities);
    between(*campaign, [](Tile& tile, int, int) { tile.control_id = C::germany; });
    game->operate_places(MapPosition(2, 2), false);
    const Cells own_city = reference_list(*game, MapPosition(2, 2), false);
    EXPECT_LT(own_city.size(), both_cities.size());
    EXPECT_EQ(of_values(kept), own_city);
    between(*campaign, [](Tile& tile, int, int) { tile.control_id = C::uk; });
    EXPECT_EQ(of_values(game->operate_places(MapPosition(2, 2), false)), both_cities);
    testing::tile(*campaign, 3, 2).control_id = 60; // a holder without a country
    EXPECT_THROW(game->operate_places(MapPosition(2, 2), false), std::exception);
    EXPECT_TRUE(kept.is_empty());
    testing::tile(*campaign, 3, 2).control_id = C::uk;
    EXPECT_EQ(of_values(game->operate_places(MapPosition(8, 2), false)),
              reference_list(*game, MapPosition(8, 2), false));
}

// Terrain, resource, unit and rail layers one column wider or narrower than the map: the lists read them as
// the step tests read them, and fail where those fail.
TEST(OperateList, LayersOfAnotherSizeAreReadAsTheStepTestsReadThem)
{
    const OperateMap m = operate_maps[0];
    for (int layer = 0; layer < 4; ++layer)
        for (const int wider : {1, -1}) {
            auto game = operate_game(m);
            Campaign& c = *game->campaign;
            c.rail_operational_movement = layer == 3;
            const std::vector<MapPosition> starts = operators(*game, m.stride);
            if (layer == 0) fixtures::widen(c.terrain_map, wider);
            if (layer == 1) fixtures::widen(c.resource_map, wider);
            if (layer == 2) fixtures::widen(c.unit_map, wider);
            if (layer == 3) fixtures::widen(c.rail_map, wider);
            size_t failures = 0;
            for (const MapPosition& at : starts)
                for (const bool event_rules : {false, true}) {
                    SCOPED_TRACE("layer " + std::to_string(layer) + (wider > 0 ? " wider" : " narrower") + " from (" +
                                 std::to_string(at.x) + ", " + std::to_string(at.y) + ")");
                    const std::string expected = outcome([&] { return reference_list(*game, at, event_rules); });
                    ASSERT_EQ(outcome([&] { return operate_list(*game, at, event_rules); }), expected);
                    failures += expected.starts_with("failure");
                }
            if (wider < 0) {
                EXPECT_GT(failures, 0u) << "layer " << layer;
            }
        }
}

// The owners, controllers, terrain and rails a list reads may change between two lists: through the rules'
// own writer of a tile's control, or written through the layers.
TEST(OperateList, ChangesBetweenTwoListsAreSeen)
{
    auto campaign = testing::movement_campaign(std::vector<std::string>(5, "LLLLLLLLLLL"));
    campaign->min_land_connection_operational_supply = 3;
    testing::place_resource(*campaign, 2, 2, R::city, TypeId::land, 5);
    testing::place_resource(*campaign, 8, 2, R::city, TypeId::land, 4);
    testing::place(*campaign, 2, 2, C::uk, U::corps);
    auto game = fixtures::game_of(campaign);
    auto reaches_second = [&] {
        const Cells list = operate_list(*game, MapPosition(2, 2), false);
        EXPECT_EQ(list, reference_list(*game, MapPosition(2, 2), false));
        return lists(list, 8, 2);
    };
    EXPECT_TRUE(reaches_second());
    for (int x = 5; x <= 6; ++x)
        for (int y = 0; y < 5; ++y) game->set_new_tile_control(MapPosition(x, y), C::germany);
    EXPECT_FALSE(reaches_second());
    for (int x = 5; x <= 6; ++x)
        for (int y = 0; y < 5; ++y) game->set_new_tile_control(MapPosition(x, y), C::uk);
    EXPECT_TRUE(reaches_second());
    for (int x = 5; x <= 6; ++x)
        for (int y = 0; y < 5; ++y) campaign->terrain_map.put(fixtures::feature(1, 0, impassable_terrain_cost), x, y);
    EXPECT_FALSE(reaches_second());
    campaign->terrain_map = Map<std::shared_ptr<Terrain>>(11, 5);
    EXPECT_TRUE(reaches_second());
    for (int x = 5; x <= 6; ++x)
        for (int y = 0; y < 5; ++y) testing::tile(*campaign, x, y).type_id = TypeIdConstants::water;
    EXPECT_FALSE(reaches_second());
}

// Maps of one size flooded in turn by one thread: each list crosses the ground of its own map (impassable
// mountains on one, plain land on the other), also after a unit's list from the mountains and a list over layers
// of another size.
TEST(OperateList, EachListCrossesTheGroundOfItsOwnMap)
{
    auto two_cities = [](const std::vector<std::string>& rows) {
        auto campaign = testing::movement_campaign(rows);
        campaign->min_land_connection_operational_supply = 3;
        testing::place_resource(*campaign, 2, 2, R::city, TypeId::land, 5);
        testing::place_resource(*campaign, 8, 2, R::city, TypeId::land, 4);
        testing::place(*campaign, 2, 2, C::uk, U::corps);
        return campaign;
    };
    auto on_land = two_cities(std::vector<std::string>(5, "LLLLLLLLLLL"));
    auto across_mountains = two_cities(std::vector<std::string>(5, "LLLLLLLLLLL"));
    between(*across_mountains, [&](Tile&, int x, int y) { impassable(*across_mountains, x, y); });
    testing::place(*across_mountains, 5, 2, C::uk, U::air_fleet);
    auto wider_resources = two_cities(std::vector<std::string>(5, "LLLLLLLLLLL"));
    Map<std::shared_ptr<Resource>> wider(12, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 11; ++x) wider.put(wider_resources->resource_map.item(x, y), x, y);
    wider_resources->resource_map = wider;
    auto land_game = fixtures::game_of(on_land);
    auto mountain_game = fixtures::game_of(across_mountains);
    auto wider_game = fixtures::game_of(wider_resources);
    auto reaches_second = [](Game& game, const MapPosition& from) {
        const Cells list = operate_list(game, from, false);
        EXPECT_EQ(list, reference_list(game, from, false));
        return lists(list, 8, 2);
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_TRUE(reaches_second(*land_game, MapPosition(2, 2)));
        EXPECT_FALSE(reaches_second(*mountain_game, MapPosition(2, 2)));
        EXPECT_TRUE(reaches_second(*mountain_game, MapPosition(5, 2)));
        EXPECT_FALSE(reaches_second(*mountain_game, MapPosition(2, 2)));
        EXPECT_TRUE(reaches_second(*wider_game, MapPosition(2, 2)));
    }
}

} // namespace operate_lists_test
} // namespace qvk
