// The worked examples of the model: seasons, orderings, map cells, country setters, the constants and their
// texts, and the stored sizes and attribute counts of the model's classes.
#include "model/air_fleet.h"
#include "model/campaign.h"
#include "model/carrier.h"
#include "model/engineers.h"
#include "model/fortification.h"
#include "model/hq.h"
#include "model/map_access.h"
#include "model/map_edge.h"
#include "model/map_path_position.h"
#include "model/military_strength_struct.h"
#include "model/offensive_defensive_power_struct.h"
#include "model/paratroops.h"
#include "model/raider_edge.h"
#include "model/resource_data.h"
#include "model/saved_game.h"
#include "model/sub.h"
#include "model/transport.h"
#include "model/unit_classes.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/edge_sets.h"
#include "support/fog_states.h"
#include "support/months_and_seasons.h"
#include "support/political_alignments.h"
#include "support/surface_type_ids.h"
#include "support/tile_geometry.h"
#include "support/unit_ids.h"
#include "support/unit_pictures.h"
#include "support/weather_states.h"
#include <concepts>
#include <gtest/gtest.h>
#include <queue>
#include <string>
#include <vector>

namespace qvk {
namespace model_values_test {

// A season is compared with seasons only: `season == 4` does not compile.
static_assert(!std::equality_comparable_with<Season, int>);
// The indexes of the named values serve as positions in the text arrays: winter's 4 is the upper
// bound that season_text has in the test of the text arrays below.
static_assert(season_index(Season::winter) == 4);
// Likewise a sea state with sea states: `sea == 2` does not compile.
static_assert(!std::equality_comparable_with<SeaState, int>);
static_assert(sea_state_index(SeaState::ice) == 2);
// And a climate with climates.
static_assert(!std::equality_comparable_with<Climate, int>);
static_assert(climate_index(Climate::desert) == 2);
// And a ground state with ground states.
static_assert(!std::equality_comparable_with<GroundState, int>);
static_assert(ground_state_index(GroundState::frozen) == 2);
// And a sky with skies.
static_assert(!std::equality_comparable_with<Sky, int>);
static_assert(sky_index(Sky::sandstorms) == 3);
// Snow counts as foul and a clear sky does not, so the predicate asks about the kind of sky and
// not merely whether one is set.
static_assert(foul_sky(Sky::snow) && !foul_sky(Sky::clear));
// A unit's edge bits are a set of named bits: `edge_id & 32` does not compile.
static_assert(!std::equality_comparable_with<EdgeSet, int>);
// 40 is 32 + 8, binary 101000: joining two flags keeps both bits, and neither covers the other.
static_assert(edge_bits(EdgeSet::faces_east | EdgeSet::faces_west) == 40);
// The set starts with two members, faces_west and the bit of value 1. Taking faces_west out must
// leave has() answering no for it, even though the set isn't empty.
static_assert(!has(without(EdgeSet::faces_west | EdgeSet(1), EdgeSet::faces_west), EdgeSet::faces_west));
// A country's side is compared with sides only: `alignment == 1` does not compile.
static_assert(!std::equality_comparable_with<Alignment, int>);
// The highest side index, 2, is also the upper bound of alignment_text, so an index can be used
// directly as a position in that array.
static_assert(alignment_index(Alignment::allied) == 2);
static_assert(PoliticalAlignmentConstants::axis == Alignment::axis);
// A surface is compared with surfaces only: `type_id == 2` does not compile; it is stored as its number.
static_assert(!std::equality_comparable_with<TypeId, int>);
// A value-initialised TypeId has index 0, which lies below the first position of surface_type_text
// (1 to 3). It therefore names no surface and must not be used to look up a text.
static_assert(type_id_index(TypeId::land_and_water) == 3 && type_id_index(TypeId{}) == 0);
static_assert(TypeIdConstants::water == TypeId::water);
static_assert(StoredValue<TypeId>::kind == Kind::integer);
// A fog cell is compared with fog states only: `fog == 1` does not compile; spotted or better is in sight.
static_assert(!std::equality_comparable_with<Fog, int>);
// Sight is a property of the state, not of being set: unmarked and hidden both answer no, while
// spotted is already enough for a yes.
static_assert(in_sight(Fog::spotted) && in_sight(Fog::full_view) && !in_sight(Fog::hidden) && !in_sight(Fog::unmarked));
static_assert(fog_index(Fog::full_view) == 3);
// The paratroops fly on the last picture of their row; mirrored, on its first.
static_assert(mirrored_flying_picture(unit_picture(3, unit_pictures_per_row)) == unit_picture(3, 1));

// set_date changes two fields together: it stores the date and derives the season from its month
// and day. Code that assigned the date field directly would leave the old season standing.
TEST(Campaign, SetDateKeepsTheSeason)
{
    struct Case {
        int month, day;
        Season season;
    };
    // The rows stand on both sides of each change of season, which falls on day 21 of months 3, 6,
    // 9 and 12: 3/20 is still winter, 3/21 is spring. Winter runs across the turn of the year, so
    // 12/31 and 1/1 give the same season. 1941 is not a leap year, so {2, 29} is a day outside its
    // calendar, and it must still yield winter.
    const Case cases[] = {
        {1, 1, SeasonConstants::winter},   {3, 20, SeasonConstants::winter}, {3, 21, SeasonConstants::spring},
        {6, 20, SeasonConstants::spring},  {6, 21, SeasonConstants::summer}, {9, 20, SeasonConstants::summer},
        {9, 21, SeasonConstants::fall},    {12, 20, SeasonConstants::fall},  {12, 21, SeasonConstants::winter},
        {12, 31, SeasonConstants::winter}, {2, 29, SeasonConstants::winter}, {7, 4, SeasonConstants::summer},
    };
    // One campaign takes all dates in turn, so each call must replace the season left by the row
    // before, also when the dates run backwards, as from 12/31 to 2/29.
    Campaign campaign;
    for (const Case& c : cases) {
        campaign.set_date(Date(1941, c.month, c.day));
        EXPECT_EQ(campaign.season, c.season) << c.month << "/" << c.day;
        EXPECT_EQ(campaign.date, Date(1941, c.month, c.day));
    }
}

// The less-than operator is turned round on purpose: std::priority_queue keeps the greatest
// element on top, so the position with the smallest distance has to compare as the greatest. With
// the natural order a path search would take the farthest open position first.
TEST(MapPathPosition, GreaterDistanceIsLesserSoTheQueueHandsOutTheNearest)
{
    MapPathPosition near(1, 1, 3.0f), far(2, 2, 5.0f), also_near(4, 4, 3.0f);
    EXPECT_TRUE(far < near);
    EXPECT_FALSE(near < far);
    // Two positions at distance 3 are not less than each other in either direction, although their
    // coordinates differ. The queue needs this strict ordering; an operator that answered yes for
    // equals would break the heap's precondition.
    EXPECT_FALSE(near < also_near);
    EXPECT_FALSE(also_near < near);
    std::priority_queue<MapPathPosition> open;
    // The distances go in unsorted, as 5, 3, 8, 1.5, and come out as 1.5, 3, 5, 8. The coordinates
    // are all 0, 0, so the distance alone decides the order.
    for (float distance : {5.0f, 3.0f, 8.0f, 1.5f}) open.push(MapPathPosition(0, 0, distance));
    std::vector<float> order;
    while (!open.empty()) {
        order.push_back(open.top().distance);
        open.pop();
    }
    EXPECT_EQ(order, (std::vector<float>{1.5f, 3.0f, 5.0f, 8.0f}));
}

// As with path positions, less means a higher number here: a rating of 5 is less than a rating of
// 3, which puts the best entry at the front of an ascending list.
TEST(SmallRecords, HqEntriesSortHighestRatingFirst)
{
    auto weak = std::make_shared<HqStruct>(), strong = std::make_shared<HqStruct>(),
         equal = std::make_shared<HqStruct>();
    weak->make_hq_struct("Gort", 3);
    strong->make_hq_struct("Montgomery", 5);
    equal->make_hq_struct("Alexander", 3);
    EXPECT_TRUE(*strong < *weak);
    EXPECT_FALSE(*weak < *equal);
    EXPECT_FALSE(*equal < *weak);
    SortedTwoWayList<std::shared_ptr<HqStruct>> list;
    // The list finds the place of each entry as it is added. Gort (3) goes in first, Montgomery
    // (5) then moves in front of him, and Alexander (3) goes behind Gort because an equal entry
    // doesn't overtake. i_th counts from 1, so position 2 is Gort.
    list.extend(weak);
    list.extend(strong);
    list.extend(equal);
    EXPECT_EQ(list.first()->name, "Montgomery");
    EXPECT_EQ(list.i_th(2)->name, "Gort"); // equal ratings keep the order they came in
    // The list holds shared pointers, so a change made through weak shows in the list as well. The
    // name takes no part in the ordering, so the entry keeps position 2.
    weak->set_hq_struct_name("Auchinleck");
    EXPECT_EQ(list.i_th(2)->name, "Auchinleck");
}

// Here less follows the calendar directly, unlike the ratings above: 31 May is less than 1 June,
// so the next arrival stands at the front. Entries of the same day are not less than each other.
TEST(SmallRecords, ProductionEntriesSortEarliestArrivalFirst)
{
    auto early = std::make_shared<ProductionStruct>(), late = std::make_shared<ProductionStruct>(),
         same = std::make_shared<ProductionStruct>();
    early->date = Date(1940, 5, 31);
    late->date = Date(1940, 6, 1);
    same->date = Date(1940, 6, 1);
    EXPECT_TRUE(*early < *late);
    EXPECT_FALSE(*late < *same);
    EXPECT_FALSE(*same < *late);
    SortedTwoWayList<std::shared_ptr<ProductionStruct>> queue;
    // The later entry goes in first, so the list has to reorder for early to come out in front.
    // The last check compares the pointers, so it asks for that very record and not for one with
    // an equal date.
    queue.extend(late);
    queue.extend(early);
    EXPECT_EQ(queue.first(), early);
}

// make takes many arguments of like types, and the compiler can't notice if two change places.
// This test pins which argument ends up in which field.
TEST(SmallRecords, ReplayMakeSetsTheTenFieldsInArgumentOrder)
{
    ReplayStruct replay;
    auto start = std::make_shared<MapPosition>(1, 2), end = std::make_shared<MapPosition>(3, 4);
    auto unit = new_unit_of_type(UnitIdConstants::army);
    // Neighbours of the same type get different values: start and end, 7 and 8, 13 and 5, true and
    // false. Any two of them exchanged would therefore fail one of the checks below.
    replay.make(start, end, 7, 8, 13, 5, LinkedList<std::shared_ptr<MapPosition>>{end}, unit, true, false);
    EXPECT_EQ(replay.start_position, start);
    EXPECT_EQ(replay.end_position, end);
    EXPECT_EQ(replay.value_1, 7);
    EXPECT_EQ(replay.value_2, 8);
    EXPECT_EQ(replay.type, 13);
    EXPECT_EQ(replay.country_id, 5);
    EXPECT_EQ(replay.list.count(), 1);
    EXPECT_EQ(replay.unit, unit);
    EXPECT_TRUE(replay.attacker_suppression);
    EXPECT_FALSE(replay.defender_suppression);
}

// Several neighbouring parameters share a type: three campaigns, four string lists and two times.
// Each gets its own value here, so an exchange of two shows up as a wrong field.
TEST(SavedGameRecord, MakeSavedGameTakesFifteenArgumentsInOrder)
{
    auto campaign = std::make_shared<Campaign>(), original = std::make_shared<Campaign>();
    auto options = std::make_shared<Options>();
    auto game = make_saved_game(
        campaign, original, nullptr, options, Date(2026, 12, 21), "v1.00", LinkedList<std::string>{"a 1"},
        LinkedList<std::string>{"b 2"}, LinkedList<std::string>{"c 3"}, LinkedList<std::string>{"d 4"}, 2, true,
        LinkedList<std::shared_ptr<ReplayStruct>>{std::make_shared<ReplayStruct>()}, Time(1, 2, 3), Time(4, 5, 6));
    EXPECT_EQ(game->campaign, campaign);
    EXPECT_EQ(game->original_campaign, original);
    // The third campaign is passed as null and must stay null; a saved game without a last
    // campaign is a valid record.
    EXPECT_FALSE(game->last_campaign);
    EXPECT_EQ(game->options, options);
    EXPECT_EQ(game->date_stamp, Date(2026, 12, 21));
    EXPECT_EQ(game->version, "v1.00");
    EXPECT_EQ(game->losses_summary_list.first(), "a 1");
    EXPECT_EQ(game->activity_summary_list.first(), "b 2");
    EXPECT_EQ(game->research_summary_list.first(), "c 3");
    EXPECT_EQ(game->victory_summary_list.first(), "d 4");
    EXPECT_EQ(game->reloads_count, 2);
    EXPECT_TRUE(game->reset_reloads_count);
    EXPECT_EQ(game->replay_list.count(), 1);
    EXPECT_EQ(game->master_play_time, Time(1, 2, 3));
    EXPECT_EQ(game->play_time, Time(4, 5, 6));
    // Both setters get values that differ from those the record was made with, 0 after 2 and false
    // after true, so a setter without effect would be noticed.
    game->set_reloads_count(0);
    game->set_reset_reloads_count(false);
    EXPECT_EQ(game->reloads_count, 0);
    EXPECT_FALSE(game->reset_reloads_count);
}

// Two conventions meet here. make_map takes rows and then columns, while the Map constructor takes
// width and then height, as the accessors take x and then y. Swapping the two gives a map with the
// same number of cells but other row ends.
TEST(MapLayers, CellsAreAddressedByColumnAndRow)
{
    Map<int> small = make_map<int>(2, 3); // rows first
    EXPECT_EQ(small.width(), 3);
    EXPECT_EQ(small.height(), 2);
    // The bounds count cells from 1, so a map of 3 by 2 runs from 1 to 6, whereas cells() is
    // indexed from 0.
    EXPECT_EQ(small.lower(), 1);
    EXPECT_EQ(small.upper(), 6);
    // A cell that nothing was put in reads as 0. The arguments after the map are column 2 and row
    // 1, the last cell.
    EXPECT_EQ(item_on_integer_map(small, 2, 1), 0);
    // Cells are stored row by row, at y * width + x: 1 * 3 + 2 = 5, the last of the six cells.
    put_on_integer_map(small, 9, 2, 1);
    EXPECT_EQ(small.cells()[5], 9); // element 6 counting from 1

    // Width 5 and height 2. Column 0 of row 1 is cell 1 * 5 + 0 = 5, the first cell of the second
    // row.
    Map<std::shared_ptr<Unit>> wide(5, 2);
    auto unit = new_unit_of_type(UnitIdConstants::corps);
    put_on_map(wide, unit, 0, 1);
    EXPECT_EQ(wide.cells()[5], unit);
    EXPECT_EQ(item_on_map(wide, 0, 1), unit);
    // Each coordinate has to be checked by itself. For x = 5, y = 0 the formula gives cell 5,
    // which is within the ten cells and holds the unit just put at column 0 of row 1; a check of
    // the computed index alone would return that unit instead of throwing.
    EXPECT_THROW(item_on_map(wide, 5, 0), Failure); // x stays below the width
    EXPECT_THROW(item_on_map(wide, 0, -1), Failure);

    Map<float> power = make_map<float>(2, 2);
    put_on_real_map(power, 0.5f, 1, 1);
    EXPECT_FLOAT_EQ(item_on_real_map(power, 1, 1), 0.5f);
}

// Columns are 64 pixels apart and so are rows, but every odd column sits half a tile, 32 pixels,
// lower. The left edge thus depends on x alone, while the top needs x as well as y.
TEST(MapLayers, TilePixelOrigins)
{
    struct Case {
        int x, y, left, top;
    };
    // Column 1, row 2 starts at 64 * 1 = 64 and 64 * 2 + 32 = 160. Column 4 is even and gets no
    // shift, so row 3 gives 64 * 3 = 192.
    const Case cases[] = {{0, 0, 0, 0}, {1, 0, 64, 32}, {2, 0, 128, 0}, {1, 2, 64, 160}, {4, 3, 256, 192}};
    for (const Case& c : cases) {
        EXPECT_EQ(tile_pixel_left(c.x, 0), c.left) << c.x << "," << c.y;
        EXPECT_EQ(tile_pixel_top(c.x, c.y, 0), c.top) << c.x << "," << c.y;
    }
    // A map of 10 columns and 5 rows spans 576 by 256 pixels between its corner tiles' origins.
    EXPECT_EQ(tile_pixel_left(9, 0) - tile_pixel_left(0, 0), 64 * 9);
    // Both tiles are in column 0, so the shift of odd columns doesn't enter the difference: four
    // rows make 256 pixels.
    EXPECT_EQ(tile_pixel_top(0, 4, 0) - tile_pixel_top(0, 0, 0), 64 * 4);
}

// The limit works upwards only. 10000 and 12345 become 9999, while -50 is stored as given, so a
// reader of mpp has to reckon with negative values.
TEST(Countries, SetMppStoresAtMost9999)
{
    struct Case {
        int given, stored;
    };
    const Case cases[] = {{10000, 9999}, {9999, 9999}, {12345, 9999}, {0, 0}, {-50, -50}, {500, 500}};
    Country country;
    for (const Case& c : cases) {
        country.set_mpp(c.given);
        EXPECT_EQ(country.mpp, c.stored) << c.given;
    }
}

// The setters store what they are given, null and zero included: null clears a reference, and a
// strength of 0 stays 0 without any other step being taken on the unit.
TEST(Units, AccessorsAreSettersOfOneAttribute)
{
    // static_pointer_cast makes no check at run time, so the cast relies on new_unit_of_type
    // having made a Transport for this id. If the factory chose another class, using the result
    // would be undefined behaviour.
    auto transport = std::static_pointer_cast<Transport>(new_unit_of_type(UnitIdConstants::transport));
    transport->set_unit(new_unit_of_type(UnitIdConstants::corps));
    transport->set_unit(nullptr);
    EXPECT_FALSE(transport->unit);
    // Setting and clearing the carried unit leaves the transport's own surface as the factory set
    // it.
    EXPECT_EQ(transport->type_id, TypeIdConstants::water);
    auto engineers = std::static_pointer_cast<Engineers>(new_unit_of_type(UnitIdConstants::engineers));
    engineers->set_fortification_start_date(std::make_shared<Date>(1940, 1, 1));
    engineers->set_fortification_start_date(nullptr);
    EXPECT_FALSE(engineers->fortification_start_date);
    EXPECT_EQ(engineers->type_id, TypeIdConstants::land);
    engineers->set_strength(0);
    EXPECT_EQ(engineers->strength, 0);
    // Strength and level get different numbers, so the two setters can't share one attribute
    // unnoticed.
    Resource city;
    city.set_resource_strength(7);
    city.set_resource_level(2);
    EXPECT_EQ(city.resource_strength(), 7);
    EXPECT_EQ(city.resource_level(), 2);
}

// The factory picks both the C++ class and the surface from the type id. Casts elsewhere depend on
// that choice, so a new or renumbered type has to be reflected here.
TEST(Units, TheClassFollowsTheType)
{
    struct Case {
        int id;
        const ClassDescription& stored_class;
        TypeId surface;
    };
    constexpr TypeId land = TypeId::land, water = TypeId::water;
    // Several ids share a class, as 1, 13 and 19 share LandUnit. The surfaces don't form two plain
    // ranges either: 18 is on water, 19 on land and 20 on water again, so neither can be derived
    // by comparing the id with a limit.
    const Case cases[] = {
        {0, Hq::description(), land},          {1, LandUnit::description(), land},
        {4, Engineers::description(), land},   {5, Paratroops::description(), land},
        {11, AirFleet::description(), land},   {13, LandUnit::description(), land},
        {14, Unit::description(), water},      {16, Unit::description(), water},
        {17, Carrier::description(), water},   {18, Sub::description(), water},
        {19, LandUnit::description(), land},   {20, Transport::description(), water},
        {21, Transport::description(), water},
    };
    for (const Case& c : cases) {
        auto unit = new_unit_of_type(c.id);
        // The addresses are compared because a class has one description object; this tells
        // LandUnit from its derived classes without relying on names.
        EXPECT_EQ(&unit->stored_class(), &c.stored_class) << c.id;
        EXPECT_EQ(unit->type_id, c.surface) << c.id;
        EXPECT_TRUE(unit_class_fits_type(*unit)) << c.id;
    }
    // Valid ids end at 21, the upper bound of unit_type_text. The neighbours on both sides, 22 and
    // -1, throw rather than yield null or a plain unit.
    EXPECT_THROW(new_unit_of_type(22), Failure);
    EXPECT_THROW(new_unit_of_type(-1), Failure);
}

// The size field of each class's type line, by the size rule: references 4 bytes from offset 0, then the
// booleans packed, then the integers and reals each at a multiple of 4.
TEST(StoredClasses, TypeLineSizesAndAttributeCounts)
{
    struct Case {
        const ClassDescription& stored_class;
        const char* name;
        size_t attributes;
        int size;
    };
    // REPLAY_STRUCT shows the rule at work: four references take 16 bytes, its two booleans take 2
    // and are padded to 20, and four integers bring it to 36, not 40. In SAVED_GAME the one
    // boolean still costs a full 4 bytes, because an integer follows: 13 * 4 = 52, then 56, then
    // 60. Adding or retyping an attribute changes a row, and the counts include inherited
    // attributes.
    const Case cases[] = {
        {MapPosition::description(), "MAP_POSITION", 2, 8},
        {MapPathPosition::description(), "MAP_PATH_POSITION", 3, 12},
        {MapEdge::description(), "MAP_EDGE", 3, 12},
        {RaiderEdge::description(), "RAIDER_EDGE", 3, 12},
        {GameObject::description(), "GAME_OBJECT", 2, 8},
        {MapObject::description(), "MAP_OBJECT", 3, 12},
        {Tile::description(), "TILE", 6, 24},
        {Terrain::description(), "TERRAIN", 6, 24},
        {Resource::description(), "RESOURCE", 8, 32},
        {Fortification::description(), "FORTIFICATION", 9, 36},
        {Unit::description(), "UNIT", 21, 84},
        {LandUnit::description(), "LAND_UNIT", 25, 100},
        {Hq::description(), "HQ", 28, 112},
        {Engineers::description(), "ENGINEERS", 27, 108},
        {Paratroops::description(), "PARATROOPS", 26, 100},
        {AirFleet::description(), "AIR_FLEET", 26, 104},
        {Carrier::description(), "CARRIER", 22, 88},
        {Sub::description(), "SUB", 22, 88},
        {Transport::description(), "TRANSPORT", 23, 92},
        {KillsStruct::description(), "KILLS_STRUCT", 16, 64},
        {CombatTargetStruct::description(), "COMBAT_TARGET_STRUCT", 30, 120},
        {Country::description(), "COUNTRY", 34, 116},
        {LossesStruct::description(), "LOSSES_STRUCT", 3, 12},
        {UnitBuildStruct::description(), "UNIT_BUILD_STRUCT", 5, 20},
        {Research::description(), "RESEARCH", 17, 68},
        {Diplomacy::description(), "DIPLOMACY", 12, 48},
        {DataMapEntry::description(), "DATA_MAP_ENTRY", 3, 12},
        {Campaign::description(), "CAMPAIGN", 118, 376},
        {Economy::description(), "ECONOMY", 10, 28},
        {Morale::description(), "MORALE", 19, 76},
        {Weather::description(), "WEATHER", 9, 36},
        {TerrainStruct::description(), "TERRAIN_STRUCT", 8, 32},
        {ResourceStruct::description(), "RESOURCE_STRUCT", 2, 8},
        {DamageStruct::description(), "DAMAGE_STRUCT", 3, 12},
        {ReinforceReformationStruct::description(), "REINFORCE_REFORMATION_STRUCT", 6, 24},
        {MapText::description(), "MAP_TEXT", 10, 28},
        {ReplayStruct::description(), "REPLAY_STRUCT", 10, 36},
        {HqStruct::description(), "HQ_STRUCT", 2, 8},
        {ProductionStruct::description(), "PRODUCTION_STRUCT", 2, 8},
        {MilitaryStrengthStruct::description(), "MILITARY_STRENGTH_STRUCT", 25, 100},
        {ResourceData::description(), "RESOURCE_DATA", 8, 32},
        {OffensiveDefensivePowerStruct::description(), "OFFENSIVE_DEFENSIVE_POWER_STRUCT", 3, 12},
        {SavedGame::description(), "SAVED_GAME", 15, 60},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.stored_class.name(), c.name);
        EXPECT_EQ(c.stored_class.attributes().size(), c.attributes) << c.name;
        EXPECT_EQ(c.stored_class.size(), c.size) << c.name;
    }
}

// The largest unit class lays out its attributes in the order the unit records list them.
TEST(StoredClasses, HqCanonicalOrder)
{
    // canonical_order() holds indexes into attributes(), not names, so each index is turned into
    // its name before comparing. The expected names are alphabetical within a group and start
    // afresh at action_points, where the integers begin, and at experience, where the reals begin.
    const ClassDescription& hq = Hq::description();
    std::vector<std::string> order;
    for (uint16_t index : hq.canonical_order()) order.push_back(hq.attributes()[index].name);
    const std::vector<std::string> expected = {"attached_unit_list",
                                               "attachment_range_list",
                                               "battle_honours",
                                               "combat_target_info",
                                               "hq_position",
                                               "kills",
                                               "name",
                                               "unloaded",
                                               "action_points",
                                               "control_id",
                                               "cost",
                                               "country_id",
                                               "edge_id",
                                               "entrenchment",
                                               "exceeded_builds",
                                               "hq_rating",
                                               "id",
                                               "index",
                                               "level_1",
                                               "level_2",
                                               "level_3",
                                               "mode",
                                               "strength",
                                               "strikes",
                                               "supply",
                                               "type_id",
                                               "experience",
                                               "morale"};
    EXPECT_EQ(order, expected);
}

// The rows stand at the edges of the ranges: majors are 1 to 6, minors 8 to 45. Ids 0 and 7 are
// neither, yet count as non-minor. Non-minor is not the opposite of minor: -1 and 46 lie outside
// the ids and get no from all three.
TEST(Constants, CountryIdPredicates)
{
    struct Case {
        int id;
        bool major, minor, non_minor;
    };
    const Case cases[] = {{-1, false, false, false}, {0, false, false, true},  {1, true, false, true},
                          {6, true, false, true},    {7, false, false, true},  {8, false, true, false},
                          {45, false, true, false},  {46, false, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(is_major_country_id(c.id), c.major) << c.id;
        EXPECT_EQ(is_minor_country_id(c.id), c.minor) << c.id;
        EXPECT_EQ(is_non_minor_country_id(c.id), c.non_minor) << c.id;
    }
}

// Each bit stands for one direction, clockwise from North at bit 0. 0b101 has bits 0 and 2, hence
// North and East, and bit 6 is West. The names are joined in bit order, and an empty mask gives an
// empty text.
TEST(Constants, DirectionMaskText)
{
    EXPECT_EQ(direction_mask_text(0b101), "North + East");
    EXPECT_EQ(direction_mask_text(1 << 6), "West");
    EXPECT_EQ(direction_mask_text(0), "");
    EXPECT_EQ(direction_mask_text(0xFF),
              "North + North East + East + South East + South + South West + West + North West");
    // Both calls must return the same object, so a reference to the table stays usable and the
    // names aren't built anew each time.
    EXPECT_EQ(&direction_names(), &direction_names());
    EXPECT_EQ(alignment_names().item(alignment_index(PoliticalAlignmentConstants::allied)), "Allied");
}

// A text list whose keys are those of a few constant tables, one of them missing from the loaded file.
class FewTexts : public LocalizationText {
public:
    FewTexts()
    {
        // Texts are matched to keys by position, so one entry is pushed for each key, an empty
        // optional where the text is missing; skipping that entry would shift all later texts by
        // one. keys_ is already filled when the constructor body runs.
        for (size_t i = 0; i < keys_.size(); ++i)
            localized_text_list.push_back(keys_[i] == "#WATER=" ? std::nullopt
                                                                : std::optional<std::string>("text of " + keys_[i]));
    }
    // The reference points at a member, so it is valid only while this object lives.
    const std::vector<std::string>& text_keys() const override { return keys_; }

private:
    std::vector<std::string> keys_ = {
        "#SEA=",     "#UK=",       "#YUGOSLAVIA=",           "#LAND=", "#WATER=", "#LAND_+_WATER=",
        "#JANUARY=", "#DECEMBER=", "#AMPHIBIOUS_TRANSPORT=", "#HQ="};
};

// The arrays get their bounds from the constants and not from the texts at hand: unit_type_text
// runs from 0 to 21 although the list above knows only two unit keys.
TEST(Constants, TextArraysHaveTheirBoundsAndTexts)
{
    FewTexts texts;
    struct Case {
        Array<std::string> array;
        int lower, upper;
    };
    // Surfaces and months start at 1, the other arrays at 0. An index has to be used as it is,
    // without shifting it to a zero base.
    const Case cases[] = {
        {country_text(texts), 0, 45},   {terrain_text(texts), 0, 11},     {resource_type_text(texts), 0, 7},
        {unit_type_text(texts), 0, 21}, {surface_type_text(texts), 1, 3}, {alignment_text(texts), 0, 2},
        {weather_text(texts), 0, 3},    {climate_text(texts), 0, 2},      {research_area_text(texts), 0, 17},
        {month_text(texts), 1, 12},     {season_text(texts), 0, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.array.lower(), c.lower);
        EXPECT_EQ(c.array.upper(), c.upper);
    }
    EXPECT_EQ(country_text(texts).item(CountryIdConstants::sea), "text of #SEA=");
    EXPECT_EQ(country_text(texts).item(CountryIdConstants::yugoslavia), "text of #YUGOSLAVIA=");
    EXPECT_EQ(unit_type_text(texts).item(UnitIdConstants::amphibious_transport), "text of #AMPHIBIOUS_TRANSPORT=");
    EXPECT_EQ(month_text(texts).item(MonthConstants::december), "text of #DECEMBER=");
    const Array<std::string> surfaces = surface_type_text(texts);
    EXPECT_FALSE(surfaces.valid_index(0));
    EXPECT_EQ(surfaces.item(type_id_index(TypeIdConstants::land_and_water)), "text of #LAND_+_WATER=");
    // The text for a missing key is whatever localized_text returns for it, so the expectation
    // asks for that instead of spelling it out; the array has to hold the same.
    EXPECT_EQ(surfaces.item(type_id_index(TypeIdConstants::water)),
              texts.localized_text("#WATER=")); // a missing key's text
}

} // namespace model_values_test
} // namespace qvk
