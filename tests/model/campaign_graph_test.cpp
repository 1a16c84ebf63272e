// A campaign with a few of everything survives a store and a read whole; a deep copy shares nothing with its
// original; a damaged campaign fails its load with a clear text.
#include "fixtures/graph_compare.h"
#include "fixtures/small_campaign.h"
#include "model/campaign_check.h"
#include "model/loop_circuit.h"
#include "model/transport.h"
#include "model/unit_classes.h"
#include "support/country_ids.h"
#include "support/months_and_seasons.h"
#include "support/stored_graph.h"
#include "support/unit_ids.h"
#include <algorithm>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>

namespace qvk {
namespace campaign_graph_test {

// The graph goes through the store in memory, without a file. The cast gives null when the root
// that comes back is of another class, so callers assert the result before they use it.
template <class T>
std::shared_ptr<T> stored_and_read(const T& root)
{
    MemorySink sink;
    store_graph(root, sink);
    MemorySource source(sink.bytes);
    return std::dynamic_pointer_cast<T>(retrieve_graph(source));
}

// The game holds its campaign, a deep copy of it as a second campaign, and a null last campaign.
// That lets the tests cover both a present and an absent graph behind a pointer.
std::shared_ptr<SavedGame> small_saved_game()
{
    auto campaign = fixtures::small_campaign();
    LinkedList<std::string> losses{"Lost a corps 1"}, activity{"Took Paris 5"}, research{}, victory{};
    LinkedList<std::shared_ptr<ReplayStruct>> replays;
    auto replay = std::make_shared<ReplayStruct>();
    // The replay points at the very unit that stands at (1, 0) on the campaign's map. One object
    // is thus reached by two paths, which a store must not turn into two.
    replay->make(fixtures::position(1, 0), fixtures::position(2, 0), 7, 0, 4, CountryIdConstants::uk,
                 LinkedList<std::shared_ptr<MapPosition>>{fixtures::position(1, 0), fixtures::position(2, 0)},
                 campaign->unit_map.item(1, 0), true, false);
    replays.extend(replay);
    return make_saved_game(campaign, deep_copy(campaign), nullptr, std::make_shared<Options>(), Date(2026, 12, 21),
                           "v1.00", losses, activity, research, victory, 3, true, replays, Time(1, 30, 0),
                           Time(0, 45, 10));
}

// The damage tests below rest on this one: if the untouched campaign failed its check, their
// refusals would prove nothing about the damage.
TEST(CampaignGraph, SmallCampaignPassesItsChecks) { EXPECT_NO_THROW(check_campaign(*fixtures::small_campaign())); }

TEST(CampaignGraph, CampaignStoredAndReadBackIsEqual)
{
    auto campaign = fixtures::small_campaign();
    auto read = stored_and_read(*campaign);
    ASSERT_TRUE(read);
    EXPECT_TRUE(fixtures::same_graph_by_attributes(*campaign, *read));
    // Equality alone would also hold for two equally damaged graphs, so the read campaign has to
    // pass the check as well.
    EXPECT_NO_THROW(check_campaign(*read));

    // Spot checks that the read graph is the campaign and not only bytes alike.
    EXPECT_EQ(read->country_array.item(CountryIdConstants::germany)->mpp, 105);
    EXPECT_EQ(read->description_text, "A few of everything");
    EXPECT_EQ(read->season, SeasonConstants::summer); // 1 September
    // The map holds pointers to the base class. The casts here prove that the read made objects of
    // the derived classes again, and that the cargo came along inside its transport.
    auto transport = std::dynamic_pointer_cast<Transport>(read->unit_map.item(5, 3));
    ASSERT_TRUE(transport && transport->unit);
    EXPECT_EQ(transport->unit->name, "7th Armoured");
    auto hq = std::dynamic_pointer_cast<Hq>(read->unit_map.item(0, 1));
    ASSERT_TRUE(hq);
    EXPECT_EQ(hq->attachment_range_list.count(), 2);
    auto engineers = std::dynamic_pointer_cast<Engineers>(read->unit_map.item(2, 1));
    ASSERT_TRUE(engineers && engineers->fortification_start_date);
    EXPECT_EQ(*engineers->fortification_start_date, Date(1940, 5, 10));
    // The resource map can hold fortifications too, so the derived class has to survive there as
    // on the unit map.
    EXPECT_TRUE(std::dynamic_pointer_cast<Fortification>(read->resource_map.item(4, 1)));
    const auto& names = read->country_array.item(CountryIdConstants::uk)->unit_build_info->name_array;
    EXPECT_EQ(names.item(UnitIdConstants::corps).first(), "1st Corps");
    const auto& hqs = read->country_array.item(CountryIdConstants::uk)->unit_build_info->hq_list;
    EXPECT_EQ(hqs.first()->name, "Montgomery"); // the highest rating first
}

TEST(CampaignGraph, SavedGameStoredAndReadBackIsEqual)
{
    auto game = small_saved_game();
    auto read = stored_and_read(*game);
    ASSERT_TRUE(read);
    EXPECT_TRUE(fixtures::same_graph_by_attributes(*game, *read));
    EXPECT_NO_THROW(check_saved_game(*read));
    EXPECT_EQ(read->reloads_count, 3);
    EXPECT_TRUE(read->reset_reloads_count);
    // A null pointer must come back as null and not as an empty campaign.
    EXPECT_FALSE(read->last_campaign);
    // The count is asserted before first() is used, so an empty list ends the test here.
    ASSERT_EQ(read->replay_list.count(), 1);
    // The replay's unit is the campaign's unit, not a copy of it.
    EXPECT_EQ(read->replay_list.first()->unit, read->campaign->unit_map.item(1, 0));
}

TEST(CampaignGraph, DeepCopySharesNothingWithItsOriginal)
{
    auto campaign = fixtures::small_campaign();
    auto copy = deep_copy(campaign);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(fixtures::same_graph_by_attributes(*campaign, *copy));

    // Both campaigns stay alive while their addresses are compared. Otherwise memory freed by one
    // could be reused by the other and look like a shared object.
    const fixtures::ReachedObjects reached_original(*campaign), reached_copy(*copy);
    const auto& original_objects = reached_original.addresses();
    const auto& copied_objects = reached_copy.addresses();
    // A walk that stopped near the root would find nothing shared and prove nothing, so it has to
    // reach more than 500 objects.
    EXPECT_GT(original_objects.size(), 500u);
    EXPECT_EQ(original_objects.size(), copied_objects.size());
    std::vector<const void*> shared;
    // set_intersection needs both ranges sorted in the same order, so addresses() has to hand them
    // out sorted.
    std::set_intersection(original_objects.begin(), original_objects.end(), copied_objects.begin(),
                          copied_objects.end(), std::back_inserter(shared));
    EXPECT_TRUE(shared.empty()) << shared.size() << " objects are shared";

    // Changing the copy leaves the original as it was.
    copy->unit_map.item(1, 0)->set_strength(3);
    // The strength tests an object on the map, and this one tests a position inside a list of a
    // country, several pointers deep.
    copy->country_array.item(CountryIdConstants::uk)->capitals_list.first()->set_x(4);
    EXPECT_EQ(campaign->unit_map.item(1, 0)->strength, 10);
    EXPECT_EQ(campaign->country_array.item(CountryIdConstants::uk)->capitals_list.first()->x, 0);
}

TEST(CampaignGraph, NewUnitFromATemplateIsADeepCopy)
{
    auto campaign = fixtures::small_campaign();
    auto template_unit = campaign->unit_map.item(1, 0);
    auto unit = deep_copy(template_unit);
    // The template is held through a pointer to Unit, yet the copy has to keep its real class and
    // not be cut down to the base.
    ASSERT_TRUE(std::dynamic_pointer_cast<LandUnit>(unit));
    EXPECT_NE(unit->combat_target_info, template_unit->combat_target_info);
    EXPECT_NE(unit->kills, template_unit->kills);
    // The comparison comes before the edits below, which make the two units differ on purpose.
    EXPECT_TRUE(fixtures::same_graph_by_attributes(*template_unit, *unit));
    unit->combat_target_info->set_soft_attack(9.0f);
    // Together with the soft attack this covers both ways of sharing: a pointed-to object and a
    // list held by the unit. The template must keep its 2.5 and its single honour.
    unit->battle_honours.extend("Tobruk");
    EXPECT_FLOAT_EQ(template_unit->combat_target_info->soft_attack(), 2.5f);
    EXPECT_EQ(template_unit->battle_honours.count(), 1);
}

// One way to break a campaign, with the text that names it when an expectation fails. apply
// changes the campaign in place.
struct Damage {
    const char* what;
    std::function<void(Campaign&)> apply;
};

// A corps of the campaign on its way round a loop from (1, 0) to (0, 0).
std::shared_ptr<LoopStruct> on_a_loop(Campaign& campaign)
{
    auto traveller = std::make_shared<LoopStruct>();
    // The unit is taken from the map before its square is cleared, and the traveller then keeps it
    // alive. Clearing the square leaves the unit in one place only, on the loop.
    traveller->make_loop_struct(campaign.unit_map.item(1, 0), nullptr, nullptr, 1);
    campaign.unit_map.put(nullptr, 1, 0);
    auto circuit = std::make_shared<LoopCircuit>();
    circuit->make_loop_circuit({traveller}, {std::make_shared<MapPosition>(1, 0)},
                               {std::make_shared<MapPosition>(0, 0)}, 2, 4);
    campaign.loop_list.extend(circuit);
    // The traveller is returned so that a caller can damage the unit on the loop, which no longer
    // has a square on the map to be found by.
    return traveller;
}

TEST(CampaignCheck, AUnitOnALoopIsStoredAndPassesTheCheck)
{
    auto campaign = fixtures::small_campaign();
    on_a_loop(*campaign);
    EXPECT_NO_THROW(check_campaign(*campaign));
    auto read = stored_and_read(*campaign);
    ASSERT_TRUE(read);
    // The unit is off the map, so the store has to reach it through the loop list for the two
    // graphs to match.
    EXPECT_TRUE(same_graph(*read, *campaign));
}

TEST(CampaignCheck, DamagedCampaignsFailTheirLoad)
{
    using C = CountryIdConstants;
    // Many rows go just one step outside what is allowed. Countries run from 0 to 45, so 46 is
    // refused, and the unit types end at 21, so 22 is. The map is 6 by 4, which makes x = 6 and y
    // = 4 the first positions off it.
    const Damage damages[] = {
        {"a missing country", [](Campaign& c) { c.country_array.put(nullptr, 12); }},
        {"a short country array", [](Campaign& c) { c.country_array = Array<std::shared_ptr<Country>>(0, 44); }},
        {"a parent outside the countries", [](Campaign& c) { c.country_array.item(20)->parent_id = 46; }},
        {"an occupier below 0", [](Campaign& c) { c.country_array.item(20)->occupier_id = -1; }},
        {"an alignment of 3", [](Campaign& c) { c.country_array.item(C::uk)->alignment = static_cast<Alignment>(3); }},
        {"short research arrays",
         [](Campaign& c) { c.country_array.item(C::uk)->research->level_array = Array<int>(0, 16); }},
        {"combat templates for 21 types",
         [](Campaign& c) {
             // Array takes its first and last index. 0 to 20 gives 21 slots, one too few for the
             // unit types 0 to 21.
             c.country_array.item(C::uk)->combat_target_info = Array<std::shared_ptr<CombatTargetStruct>>(0, 20);
         }},
        {"an upgrade entry without slot 3",
         [](Campaign& c) {
             // This array starts at index 1 and holds two values, so it has slots 1 and 2 and a
             // read of slot 3 would fall outside it.
             c.country_array.item(C::uk)->research->upgrade_list.put_i_th(Array<int>(1, {5, 5}), 2);
         }},
        {"a unit type of 22", [](Campaign& c) { c.unit_map.item(1, 0)->id = 22; }},
        {"a unit of the wrong class", [](Campaign& c) { c.unit_map.item(1, 0)->id = UnitIdConstants::hq; }},
        {"a unit country of 99", [](Campaign& c) { c.unit_map.item(1, 0)->country_id = 99; }},
        {"cargo controlled by -5",
         [](Campaign& c) { std::static_pointer_cast<Transport>(c.unit_map.item(5, 3))->unit->control_id = -5; }},
        {"a queued unit of type -1",
         [](Campaign& c) { c.country_array.item(C::germany)->production_list.first()->unit->id = -1; }},
        {"a tile owner of 46", [](Campaign& c) { c.tile_map.write(2, 2)->country_id = 46; }},
        {"a missing tile", [](Campaign& c) { c.tile_map.put(nullptr, 2, 2); }},
        {"a surface of 0", [](Campaign& c) { c.tile_map.write(0, 0)->type_id = TypeId::none; }},
        {"a weather zone that does not exist", [](Campaign& c) { c.weather_map.put(3, 1, 1); }},
        {"a unit map of another size", [](Campaign& c) { c.unit_map = Map<std::shared_ptr<Unit>>(5, 4); }},
        {"a resource type of 8", [](Campaign& c) { c.resource_map.item(0, 0)->id = 8; }},
        {"a short resource list", [](Campaign& c) { c.resource_list.remove_i_th(8); }},
        {"a short reinforcement list", [](Campaign& c) { c.reinforce_reformation_list.remove_i_th(22); }},
        {"a short terrain defence list",
         [](Campaign& c) {
             while (c.terrain_defence_list.count() > 18) c.terrain_defence_list.remove_i_th(1);
         }},
        {"a month of 13", [](Campaign& c) { c.date = Date(1940, 13, 1); }},
        {"no economy", [](Campaign& c) { c.economy = nullptr; }},
        {"a capital off the map", [](Campaign& c) { c.country_array.item(C::uk)->capitals_list.first()->set_x(6); }},
        {"an attached unit off the map",
         [](Campaign& c) {
             // The static cast is not checked at run time. It relies on the small campaign having
             // its headquarters at (0, 1).
             std::static_pointer_cast<Hq>(c.unit_map.item(0, 1))->attached_unit_list.first()->set_y(-1);
         }},
        {"an HQ position off the map",
         [](Campaign& c) { std::static_pointer_cast<LandUnit>(c.unit_map.item(1, 0))->hq_position->set_y(4); }},
        {"an initial unit off the map",
         [](Campaign& c) { c.country_array.item(C::germany)->initial_units_list.first()->x = 9; }},
        {"no centre position", [](Campaign& c) { c.center_position = nullptr; }},
        {"a climate of 3", [](Campaign& c) { c.weather_zone_list.first()->zone = Climate(3); }},
        {"a loop unit of type 22", [](Campaign& c) { on_a_loop(c)->unit->id = 22; }},
        {"a loop unit that is not there", [](Campaign& c) { on_a_loop(c)->unit = nullptr; }},
        {"a loop that ends off the map",
         [](Campaign& c) {
             on_a_loop(c);
             // The loop is sound except for the added end at x = 7, beyond the last column 5, so
             // the refusal comes from the finish list.
             c.loop_list.first()->finish_list.extend(std::make_shared<MapPosition>(7, 0));
         }},
    };
    for (const Damage& damage : damages) {
        // Each row starts from a new campaign, so a refusal can come only from its own damage.
        auto campaign = fixtures::small_campaign();
        damage.apply(*campaign);
        EXPECT_THROW(check_campaign(*campaign), Failure) << damage.what;
        // Stored and read back, the damaged campaign is refused as a whole.
        auto read = stored_and_read(*campaign);
        // The damaged graph still has to be readable. The refusal belongs to the check that
        // follows the read, which reports it by a null result instead of an exception.
        ASSERT_TRUE(read) << damage.what;
        EXPECT_FALSE(checked_campaign(read)) << damage.what;
    }
}

// A campaign changed by `apply` is refused by the check, and stored and read back refused as a whole; or
// accepted.
void expect_check(const char* what, const std::function<void(Campaign&)>& apply, bool refused)
{
    // The campaign is built anew for each call, so cases cannot affect one another.
    auto campaign = fixtures::small_campaign();
    apply(*campaign);
    if (refused) {
        EXPECT_THROW(check_campaign(*campaign), Failure) << what;
        auto read = stored_and_read(*campaign);
        // A failed assertion returns from this helper only, so the calling loop goes on to its
        // next case.
        ASSERT_TRUE(read) << what;
        EXPECT_FALSE(checked_campaign(read)) << what;
    } else {
        // An accepted campaign is checked in memory alone; the store and read are covered by the
        // tests above.
        EXPECT_NO_THROW(check_campaign(*campaign)) << what;
    }
}

// A step adds up the costs of the tile, its terrain, road and rivers and a few entries of the cost list: a
// campaign whose costs lie outside what a step may charge is refused, so that no flood or search of the rules
// counts past its points or runs on for ever (tiles below 0, or features below the -1 of impassable ground).
TEST(CampaignCheck, MovementCostsOutsideWhatAStepMayChargeAreRefused)
{
    // Terrain, road and river features are built alike, with no sides and only the cost varied, so
    // a refusal can be traced to the cost.
    auto feature_at = [](int cost) { return fixtures::feature(1, 0, cost); };
    struct Case {
        const char* what;
        std::function<void(Campaign&)> apply;
        bool refused;
    };
    // The rows mark both ends of each range. Tiles and cost entries may lie from 0 to 1000.
    // Features may go down to -1 for impassable ground, so -1 passes there while -2 is refused.
    // The 32-bit limits are included because adding anything to them would overflow the sum of a
    // step.
    const Case cases[] = {
        {"every tile at -1",
         [](Campaign& c) {
             // The loop takes each pointer by reference and changes the tiles themselves through
             // write_cells, so the campaign under test holds the new costs.
             for (auto& tile : c.tile_map.write_cells()) tile->movement_cost = -1;
         },
         true},
        {"a tile at the 32-bit limit", [](Campaign& c) { c.tile_map.write(2, 2)->movement_cost = INT32_MAX; }, true},
        {"a tile one dearer than the dearest", [](Campaign& c) { c.tile_map.write(2, 2)->movement_cost = 1001; }, true},
        {"a tile at the dearest", [](Campaign& c) { c.tile_map.write(2, 2)->movement_cost = 1000; }, false},
        {"a tile at no cost", [](Campaign& c) { c.tile_map.write(2, 2)->movement_cost = 0; }, false},
        {"impassable terrain", [&](Campaign& c) { c.terrain_map.put(feature_at(-1), 2, 2); }, false},
        {"terrain at -2", [&](Campaign& c) { c.terrain_map.put(feature_at(-2), 2, 2); }, true},
        {"terrain at the 32-bit limit", [&](Campaign& c) { c.terrain_map.put(feature_at(INT32_MAX), 2, 2); }, true},
        {"terrain at the lowest 32-bit value", [&](Campaign& c) { c.terrain_map.put(feature_at(INT32_MIN), 2, 2); },
         true},
        {"a road of 1001", [&](Campaign& c) { c.road_map.put(feature_at(1001), 1, 1); }, true},
        {"a river of -7", [&](Campaign& c) { c.river_map.put(feature_at(-7), 1, 1); }, true},
        {"a cost entry of -1", [](Campaign& c) { c.movement_cost_list.put_i_th(-1, 2); }, true},
        {"a cost entry at the 32-bit limit", [](Campaign& c) { c.movement_cost_list.put_i_th(INT32_MAX, 5); }, true},
        {"a cost entry of 1000", [](Campaign& c) { c.movement_cost_list.put_i_th(1000, 3); }, false},
    };
    for (const Case& test : cases) expect_check(test.what, test.apply, test.refused);
}

// The numbers a saved campaign may hold at the ends of what 32 bits hold: a country array that starts at the
// highest number is refused by its bounds, and the turn lengths may move the date only within the years a
// date holds (to 32767), two turns past the end date.
TEST(CampaignCheck, BoundsAndTurnLengthsAtThe32BitLimitsAreRefused)
{
    using Countries = Array<std::shared_ptr<Country>>;
    struct Case {
        const char* what;
        std::function<void(Campaign&)> apply;
        bool refused;
    };
    // The small campaign's turns follow the seasons; `fixed` gives every turn the same length.
    auto fixed = [](int32_t days) {
        // days is captured by value because the returned function runs after this call has ended,
        // when the parameter is gone.
        return [days](Campaign& c) {
            // Both fields are needed: while seasonal is set, the lengths of the seasons are used
            // and turn_length would not be what the check judges.
            c.economy->seasonal = false;
            c.economy->turn_length = days;
        };
    };
    auto from_the_last_december = [&fixed](int32_t days) {
        return [days, &fixed](Campaign& c) {
            fixed(days)(c);
            // The start and end dates are the same, so the two turns past the end are counted from
            // 1 December. Two turns of 15 days reach 31 December 32767, the last day a date can
            // hold. Two of 16 days reach 2 January 32768 and are refused.
            c.date = Date(32767, 12, 1);
            c.end_date = Date(32767, 12, 1);
        };
    };
    const Case cases[] = {
        {"a country array from the 32-bit limit",
         [](Campaign& c) { c.country_array = Countries(INT32_MAX, INT32_MAX); }, true},
        {"a turn length at the 32-bit limit", fixed(INT32_MAX), true},
        {"a winter length at the 32-bit limit, the seasons in use",
         [](Campaign& c) { c.economy->winter_length = INT32_MAX; }, true},
        {"an unused winter length at the 32-bit limit",
         [&](Campaign& c) {
             // This turns the seasons off first, so the winter length below is out of use and may
             // hold any number. In the row above the seasons are still on, and the same length is
             // refused.
             fixed(14)(c);
             c.economy->winter_length = INT32_MAX;
         },
         false},
        {"a turn of ten years", fixed(3653), false},
        {"turns of 15 days from the 1st of December 32767", from_the_last_december(15), false},
        {"turns of 16 days from the 1st of December 32767", from_the_last_december(16), true},
    };
    for (const Case& test : cases) expect_check(test.what, test.apply, test.refused);
}

TEST(CampaignCheck, FailureTextNamesTheFault)
{
    auto campaign = fixtures::small_campaign();
    // Country 50 lies above the last index 45, and the tile at (2, 3) has different coordinates,
    // so a text that swapped x and y would not match.
    campaign->tile_map.write(2, 3)->control_id = 50;
    try {
        check_campaign(*campaign);
        // This line is reached only if nothing was thrown. Without it a check that let the tile
        // pass would leave the test green.
        FAIL() << "the check passed";
    } catch (const Failure& failure) {
        // The whole text is compared, so it must name the field, the position, the value found and
        // the range allowed.
        EXPECT_EQ(failure.text(), "Campaign check: the controller of the tile at (2, 3) is 50, outside 0 to 45");
    }
}

TEST(CampaignCheck, CheckedRootsKeepOnlyTheirOwnClass)
{
    auto game = small_saved_game();
    // A root that passes comes back as the same object, not as a copy.
    EXPECT_EQ(checked_saved_game(game), game);
    // The saved game is sound but of another class, so asking for a campaign gives null. The
    // reverse case below does the same.
    EXPECT_FALSE(checked_campaign(game));
    EXPECT_EQ(checked_campaign(game->campaign), game->campaign);
    EXPECT_FALSE(checked_saved_game(game->campaign));
    // This comes last because it damages the game the lines above rely on. The class is right now,
    // so the null result comes from the failed check.
    game->options = nullptr;
    EXPECT_FALSE(checked_saved_game(game));
}

TEST(CampaignCheck, SpriteDataListsRefuseTransportsThatCarryTransports)
{
    using U = UnitIdConstants;
    using Cargo = std::function<std::shared_ptr<Unit>(const std::shared_ptr<Transport>&)>;
    // The cargo is made by a function that receives the transport, because one case has to put the
    // transport inside itself.
    auto list_with = [](const Cargo& cargo_of) {
        SpriteDataList list;
        auto transport = std::static_pointer_cast<Transport>(new_unit_of_type(U::transport));
        transport->set_unit(cargo_of(transport));
        list.extend(new_unit_of_type(U::corps));
        // The transport is added after the corps and positions count from 1, which is why the
        // failure text speaks of entry 2.
        list.extend(transport);
        auto read = stored_and_read(list);
        // A transport that carries itself holds a shared pointer to itself, so its count would not
        // reach zero when the list goes out of scope. The graph is released by hand, and only
        // after it has been stored and read.
        release_graph(list);
        return read;
    };
    const Cargo corps = [](const std::shared_ptr<Transport>&) { return new_unit_of_type(U::corps); };
    const Cargo itself = [](const std::shared_ptr<Transport>& transport) { return transport; };
    const Cargo another = [](const std::shared_ptr<Transport>&) { return new_unit_of_type(U::transport); };

    const auto carrying_a_corps = list_with(corps);
    ASSERT_TRUE(carrying_a_corps);
    // The counterpart to the refusals: a transport with a corps aboard is allowed, and its list
    // comes back as the same object.
    EXPECT_EQ(checked_sprite_data_list(carrying_a_corps), carrying_a_corps);

    // The first case makes a cycle and the second does not, so the rule has to hold for any
    // transport as cargo and not just for a cycle.
    for (const Cargo* cargo : {&itself, &another}) {
        auto refused = list_with(*cargo);
        ASSERT_TRUE(refused);
        try {
            // This form of the check throws and leaves the graph in place, so the entry can still
            // be fetched from the list afterwards.
            check_sprite_data_list(*refused);
            FAIL() << "the list passed";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.text(), "Campaign check: sprite data entry 2 carries a transport");
        }
        // Refused and released: once the reader lets go, nothing of the graph is left, cycle or not.
        std::weak_ptr<Stored> transport = refused->i_th(2);
        EXPECT_FALSE(checked_sprite_data_list(refused));
        // The test's own pointer to the list goes here. The weak pointer keeps nothing alive, so
        // it can tell whether the transport is gone; for the one that carries itself, that needs
        // the cycle to have been broken by the refusal above.
        refused = nullptr;
        EXPECT_TRUE(transport.expired());
    }
    // A root of another class is left to its caller.
    auto campaign = fixtures::small_campaign();
    EXPECT_FALSE(checked_sprite_data_list(campaign));
    // The null result for the foreign root must not have released it: the same campaign still
    // passes its own check afterwards.
    EXPECT_EQ(checked_campaign(campaign), campaign);
}

} // namespace campaign_graph_test
} // namespace qvk
