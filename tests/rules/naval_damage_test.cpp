// Storms at sea on a small drawn map: the Allies' turn ends, every damage entry strikes for sure.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "fixtures/recording_turn_view.h"
#include "platform/clock.h"
#include "rules/storm_map_fixture.h"
#include "rules/supply_map_fixture.h"
#include "rules/turn/naval_damage_at_sea.h"
#include "support/country_ids.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk::testing {
namespace naval_damage_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

// The loss is always 3 here, so strength 3 sinks and 4 survives with 1. That pins the boundary: a
// ship whose strength equals the loss is lost, not left afloat at 0.
TEST(NavalDamage, StrengthLossOrLossOfTheShipByWhatIsLeft)
{
    struct Case {
        int strength;
        bool lost;
        int left;
    } cases[] = {{3, true, 0}, {4, false, 1}, {9, false, 6}};
    for (const Case& c : cases) {
        StormMap map;
        auto cruiser = map.ship(4, 2, U::cruiser, c.strength);
        auto game = map.game();
        // Counted before the storm so that the check below rests on the change alone, whatever
        // count the campaign starts with.
        const int before = map.country(C::uk).losses->unit_losses_array.item(U::cruiser);
        // Working out the loss and applying it are two calls: the first gives no value when the
        // ship is spared, so it is asserted before being dereferenced, and the second returns
        // whether the ship was lost.
        const auto loss = game->naval_storm_loss(MapPosition(4, 2));
        ASSERT_TRUE(loss);
        EXPECT_EQ(*loss, 3);
        EXPECT_EQ(game->apply_naval_storm_loss(MapPosition(4, 2), *loss), c.lost);
        // The test's own shared pointer keeps the cruiser alive after it leaves the map, so its
        // final strength of 0 can still be read.
        EXPECT_EQ(cruiser->strength, c.left);
        EXPECT_EQ(game->has_unit(MapPosition(4, 2)), !c.lost) << c.strength;
        EXPECT_EQ(map.country(C::uk).losses->unit_losses_array.item(U::cruiser) - before, c.lost ? 1 : 0);
    }
}

// A saved game may hold any strength and any loss in its damage list: the storm leaves the ship between
// nothing and what it had (a gain held at what 32 bits hold), and the splash tells the same fate.
TEST(NavalDamage, AStrengthOrLossAtEitherEndOf32BitsLeavesTheShipBetweenNothingAndWhatItHad)
{
    struct Case {
        int strength, loss;
        bool lost;
        // Wider arithmetic is needed to get these right: 10 less INT32_MIN is 2147483658, above
        // INT32_MAX, so it is held at 2147483647. INT32_MIN less 3 would wrap to a large positive
        // strength in 32 bits, yet the ship must count as lost with 0 left.
        int left;
    } cases[] = {
        {INT32_MIN, 3, true, 0},
        {INT32_MIN, INT32_MAX, true, 0},
        {INT32_MAX, 3, false, INT32_MAX - 3},
        {INT32_MAX, INT32_MIN, false, INT32_MAX},
        {10, INT32_MAX, true, 0},
        {10, INT32_MIN, false, INT32_MAX},
    };
    for (const Case& c : cases) {
        clock::ScopedTestClock test_clock;
        StormMap map;
        // The damage list counts from 1. Setting least and greatest loss to the same value in
        // every entry leaves nothing to chance, whichever entry strikes.
        for (int entry = 1; entry <= map.campaign->damage_list.count(); ++entry)
            map.campaign->damage_list.i_th(entry)->min_strength_loss =
                map.campaign->damage_list.i_th(entry)->max_strength_loss = c.loss;
        auto cruiser = map.ship(4, 2, U::cruiser, c.strength);
        cruiser->name = "Ajax";
        fixtures::RecordingTurnView view;
        view.texts = {{"#LOST_AT_SEA=", "lost at sea"}, {"#DAMAGED_AT_SEA=", "damaged at sea"}};
        view.set_game(map.game());
        handle_naval_damages_at_sea(*view.game, view);
        const std::string splash = std::string("splash 3000 Ajax ") + (c.lost ? "lost" : "damaged") + " at sea flag 1";
        // Other calls are recorded as well, so the splash is looked for anywhere in the list
        // rather than at a fixed place.
        EXPECT_NE(std::find(view.calls.begin(), view.calls.end(), splash), view.calls.end())
            << c.strength << " less " << c.loss;
        EXPECT_EQ(view.game->has_unit(MapPosition(4, 2)), !c.lost) << c.strength << " less " << c.loss;
        EXPECT_EQ(cruiser->strength, c.left) << c.strength << " less " << c.loss;
    }
}

// The draws matter as much as the outcome: a ship sheltered by a port still uses 2 random numbers,
// while no weather, the wrong side or the computer's own transport uses none. Testing for the port
// before drawing would spare the same ships but shift every later random result in the game.
TEST(NavalDamage, WhoIsSparedAndWhoDrawsAnyway)
{
    struct Case {
        const char* what;
        int x, y, type, country_id;
        bool weather, ai, port_on_cell, port_beside;
        bool struck;
        int draws; // random numbers drawn
    } cases[] = {
        {"a warship in a storm", 4, 2, U::battleship, C::uk, true, false, false, false, true, 2},
        {"no weather", 4, 2, U::battleship, C::uk, false, false, false, false, false, 0},
        {"the other side's ship", 4, 2, U::battleship, C::germany, true, false, false, false, false, 0},
        {"in port", 4, 2, U::battleship, C::uk, true, false, true, false, false, 2},
        {"beside a port of its side", 4, 1, U::battleship, C::uk, true, false, false, true, false, 2},
        {"a transport against a person", 4, 2, U::transport, C::uk, true, false, false, false, true, 2},
        {"the computer's own transport", 4, 2, U::transport, C::uk, true, true, false, false, false, 0},
        {"the computer's own warship", 4, 2, U::sub, C::uk, true, true, false, false, true, 2},
    };
    for (const Case& c : cases) {
        StormMap map;
        map.ship(c.x, c.y, c.type, 9, c.country_id);
        if (c.port_on_cell) map.port(c.x, c.y, 5);
        // The port goes in row 0, which touches the ship only because the case that sets this flag
        // puts it in row 1.
        if (c.port_beside) map.port(c.x, 0, 5);
        map.weather = c.weather;
        map.ai = c.ai; // the computer plays the Allies, who are to move
        auto game = map.game();
        // A copy of the generator taken before the storm. Stepped on by the expected number of
        // draws, it must then give the same next number as the game's own; one draw too many or
        // too few puts the two out of step.
        RandomSequence before = game->rnd;
        EXPECT_EQ(game->naval_storm_loss(MapPosition(c.x, c.y)).has_value(), c.struck) << c.what;
        for (int i = 0; i < c.draws; ++i) before.next_real();
        EXPECT_EQ(before.next_real(), game->rnd.next_real()) << c.what << ": the draws";
    }
}

TEST(NavalDamage, ALostAmphibiousTransportCountsItsCargoAndFreesTheCargosName)
{
    StormMap map;
    // The cast is unchecked and relies on the fixture building a Transport for this unit type.
    // Strength 2 is below the loss of 3, so the carrier is sure to sink.
    auto carrier = std::static_pointer_cast<Transport>(map.ship(4, 2, U::amphibious_transport, 2));
    carrier->name = "Ark";
    auto cargo = fixtures::unit(map.country(C::uk), U::corps, "2nd Corps");
    // The cargo is not placed on the map; it is reached only through its carrier, so losing the
    // carrier has to account for both.
    carrier->unit = cargo;
    auto game = map.game();
    // Held by value, unlike the reference taken after the loss, so that the two can be compared.
    const Array<int> before = map.country(C::uk).losses->unit_losses_array;
    // Shows that the name is taken while the corps is aboard; without this the last check would
    // pass even if the name had never been listed.
    ASSERT_TRUE(game->build_list_has_unit_name(C::uk, U::corps, "2nd Corps"));
    EXPECT_TRUE(game->apply_naval_storm_loss(MapPosition(4, 2), *game->naval_storm_loss(MapPosition(4, 2))));
    const Array<int>& losses = map.country(C::uk).losses->unit_losses_array;
    EXPECT_EQ(losses.item(U::amphibious_transport) - before.item(U::amphibious_transport), 1);
    EXPECT_EQ(losses.item(U::corps) - before.item(U::corps), 1);
    EXPECT_FALSE(game->build_list_has_unit_name(C::uk, U::corps, "2nd Corps"));
}

// A saved game may hold any count of losses: a lost transport and its cargo count once more, held at what 32
// bits hold.
TEST(NavalDamage, ALossCountAtEitherEndOf32BitsCountsOnceMoreHeldWithin32Bits)
{
    const struct {
        // One more than INT32_MAX would overflow, so the count stays there; INT32_MIN simply rises
        // by one to -2147483647, which shows that only the upper end is held.
        int before, after;
    } cases[] = {{INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MIN + 1}};
    for (const auto& c : cases) {
        StormMap map;
        auto carrier = std::static_pointer_cast<Transport>(map.ship(4, 2, U::amphibious_transport, 2));
        carrier->unit = fixtures::unit(map.country(C::uk), U::corps, "2nd Corps");
        Array<int>& losses = map.country(C::uk).losses->unit_losses_array;
        // The value comes first and the index second. As losses is a reference into the country's
        // own array, these writes set the starting counts and the checks below see the updated
        // ones.
        losses.put(c.before, U::amphibious_transport);
        losses.put(c.before, U::corps);
        auto game = map.game();
        // The loss is passed in directly, without asking for a storm first; 3 against strength 2
        // sinks the carrier.
        EXPECT_TRUE(game->apply_naval_storm_loss(MapPosition(4, 2), 3));
        EXPECT_EQ(losses.item(U::amphibious_transport), c.after) << c.before;
        EXPECT_EQ(losses.item(U::corps), c.after) << c.before;
    }
}

TEST(NavalDamage, TheWindowShowsEachEventAndPlaysTheStormOnce)
{
    clock::ScopedTestClock test_clock;
    StormMap map;
    map.ship(2, 2, U::cruiser, 3)->name = "Ajax";
    map.ship(6, 2, U::destroyer, 9)->name = "Cossack";
    fixtures::RecordingTurnView view;
    view.texts = {{"#LOST_AT_SEA=", "lost at sea"}, {"#DAMAGED_AT_SEA=", "damaged at sea"}};
    view.set_game(map.game());
    handle_naval_damages_at_sea(*view.game, view);
    const std::vector<std::string>& calls = view.calls;
    // Gives the size of the list when the call is missing, so a result is a real position only if
    // it is less than that size. The assertions below establish this for both splashes before
    // their order is compared.
    auto index_of = [&](const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) - calls.begin();
    };
    ASSERT_LT(size_t(index_of("splash 3000 Ajax lost at sea flag 1")), calls.size());
    ASSERT_LT(size_t(index_of("splash 3000 Cossack damaged at sea flag 1")), calls.size());
    // The map must be centred on the ship before its splash appears. A missing centring call would
    // give the list's size and fail here too.
    EXPECT_LT(index_of("center 2,2 redraw"), index_of("splash 3000 Ajax lost at sea flag 1"));
    EXPECT_FALSE(view.game->has_unit(MapPosition(2, 2)));
    EXPECT_EQ(view.game->campaign->unit_map.item(6, 2)->strength, 6);
    // Behind the fog of war the computer's events happen unseen.
    StormMap hidden;
    hidden.ship(2, 2, U::cruiser, 9);
    fixtures::RecordingTurnView computer;
    computer.set_game(hidden.game());
    computer.game->options->fog_of_war = true;
    computer.ai_turn = true;
    handle_naval_damages_at_sea(*computer.game, computer);
    // The storm still does its damage, 9 less 3, even though nothing is shown.
    EXPECT_EQ(computer.game->campaign->unit_map.item(2, 2)->strength, 6);
    // Searching backwards from position 0 can match only at the start, so this tests whether the
    // call begins with the word.
    for (const std::string& call : computer.calls) EXPECT_EQ(call.rfind("splash", 0), std::string::npos) << call;
}

} // namespace naval_damage_test
} // namespace qvk::testing
