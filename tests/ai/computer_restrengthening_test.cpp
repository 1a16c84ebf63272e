// The computer's restrengthening: which units each pass reinforces, normally or as elite, what they pay and
// what the other side is shown.
#include <gtest/gtest.h>

#include "ai/passes/restrengthening.h"
#include "ai/purchasing_game.h"
#include "model/land_unit.h"
#include "model/reinforce_reformation_struct.h"
#include "model/resource.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace computer_restrengthening_test {

using C = CountryIdConstants;
using R = ResourceIdConstants;
using U = UnitIdConstants;
using testing::place_resource;
using testing::place_unit;

// A 9 x 7 map of British land with London on (4, 3), the Allies to move; a point of normal reinforcement
// costs 10 percent of the unit's cost, an elite point 15 percent.
class ComputerRestrengthening : public ::testing::Test, protected testing::PurchasingGame {
protected:
    // London is entered twice, as a resource on the tile and as a position in the country's list
    // of capitals, so code that reads either one finds it.
    ComputerRestrengthening()
    {
        place_resource(campaign(), 4, 3, R::capital, TypeIdConstants::land, 10);
        uk().capitals_list.extend(fixtures::position(4, 3));
        // Both kinds of reinforcement start switched on. A test that wants to see the elite kind,
        // or no reinforcement at all, switches the normal kind off itself.
        campaign().reinforcement = true;
        campaign().elite_reinforcement = true;
        game().options->fog_of_war = false;
        // Far more than any test here spends, so a unit left weak is never left so for want of
        // money, and the cost can be read as the drop from 1000.
        uk().mpp = 1000;
    }
    Country& uk() { return country(C::uk); }
    // A British corps (cost 101) of the strength at the position, in the side's list of land units.
    std::shared_ptr<Unit> corps_at(int x, int y, int strength)
    {
        auto unit = place_unit(campaign(), x, y, C::uk, U::corps);
        unit->name = "1st Corps";
        unit->strength = strength;
        // The position is put in the list by hand, next to placing the unit on the map. The German
        // corps further down is entered the same way, because a position in this list says nothing
        // about the side of the unit on it.
        game().sorted_defensive_land_unit_list.extend(MapPosition(x, y));
        return unit;
    }
};

TEST_F(ComputerRestrengthening, TheSpecialPassReinforcesEveryWeakenedLandUnit)
{
    auto corps = corps_at(2, 3, 6);
    corps->experience = 2.0f;
    animate_restrengthening_of_land_units_special(window.game, window.pass_context, window);
    EXPECT_EQ(corps->strength, 10);
    EXPECT_EQ(corps->action_points, 0);
    // 10 percent of 101 is 10.1, so four points come to 40 whether each point or the sum is
    // rounded down.
    EXPECT_EQ(corps->strikes, 0);
    // Four points at 10 percent of 101 each, rounded down; a share of the experience.
    EXPECT_EQ(uk().mpp, 1000 - 40);
    // Four of ten strength points are new, so four tenths of the experience go: 2.0 - 0.8 leaves
    // 1.2.
    EXPECT_FLOAT_EQ(corps->experience, 2.0f - 2.0f * 4 / 10);
    // The 4 in the line is not the number of points gained: the elite test shows 4E after a single
    // point.
    const std::vector<std::string> lines = {"Thinking...", "Restrengthening(4): 1st Corps"};
    EXPECT_EQ(window.lines, lines);
    EXPECT_TRUE(window.replay_list.is_empty());
}

// All three corps have the same strength, so only the place they stand on can decide which pass
// takes them.
TEST_F(ComputerRestrengthening, EachTilePassReinforcesOnItsOwnPlaces)
{
    auto in_capital = corps_at(4, 3, 6);
    auto in_field = corps_at(2, 3, 6);
    place_resource(campaign(), 6, 3, R::city, TypeIdConstants::land, 6);
    auto in_city = corps_at(6, 3, 6);
    animate_restrengthening_of_units_in_capitals(window.game, window.pass_context, window);
    EXPECT_EQ(in_capital->strength, 10);
    EXPECT_EQ(in_field->strength, 6);
    EXPECT_EQ(in_city->strength, 6);

    // A city is reinforced only while it is threatened.
    animate_restrengthening_of_units_in_cities_and_fortifications(window.game, window.pass_context, window);
    EXPECT_EQ(in_city->strength, 6);
    // One entry in the naval list is enough to count as threatened; nothing is put in the lists
    // for land and air.
    game().sorted_threatened_city_by_naval_list.extend(MapPosition(6, 3));
    animate_restrengthening_of_units_in_cities_and_fortifications(window.game, window.pass_context, window);
    EXPECT_EQ(in_city->strength, 10);
    EXPECT_EQ(in_field->strength, 6);
}

TEST_F(ComputerRestrengthening, ABadlyWeakenedUnitIsAlwaysReinforcedByTheLandPass)
{
    // The pass runs once, without a loop of tries like the one for ships, so at strength 5 the
    // reinforcement must not hang on a draw.
    auto weak = corps_at(2, 3, 5);
    animate_restrengthening_of_land_units(window.game, window.pass_context, window);
    EXPECT_EQ(weak->strength, 10);
}

// The special pass would take any of these corps at strength 5 were it not for the one trait each
// is given, so every trait is tested alone. The untouched money shows that nothing was paid for
// either.
TEST_F(ComputerRestrengthening, UnitsOfTheOtherSideOrWithoutActionPointsOrJustLandedGetNothing)
{
    auto tired = corps_at(2, 3, 5);
    tired->action_points = 0;
    auto landed = corps_at(6, 3, 5);
    // The flag belongs to LandUnit while the helper returns a Unit; the static cast holds because
    // a corps is a land unit.
    static_cast<LandUnit&>(*landed).unloaded = true;
    auto german = place_unit(campaign(), 2, 5, C::germany, U::corps);
    german->strength = 5;
    game().sorted_defensive_land_unit_list.extend(MapPosition(2, 5));
    animate_restrengthening_of_land_units_special(window.game, window.pass_context, window);
    EXPECT_EQ(tired->strength, 5);
    EXPECT_EQ(landed->strength, 5);
    EXPECT_EQ(german->strength, 5);
    EXPECT_EQ(uk().mpp, 1000);
}

TEST_F(ComputerRestrengthening, AnExperiencedUnitAtFullStrengthTakesAnElitePoint)
{
    // With normal reinforcement off, only the elite kind is left to explain a change.
    campaign().reinforcement = false;
    auto veteran = corps_at(2, 3, 10);
    veteran->experience = 1.5f;
    animate_restrengthening_of_land_units_special(window.game, window.pass_context, window);
    EXPECT_EQ(veteran->strength, 11);
    // 15 percent of 101 is 15.15, rounded down to 15.
    EXPECT_EQ(uk().mpp, 1000 - 15);
    // Unlike normal points, the elite point takes no share of the experience.
    EXPECT_FLOAT_EQ(veteran->experience, 1.5f);
    const std::vector<std::string> lines = {"Thinking...", "Restrengthening(4E): 1st Corps"};
    EXPECT_EQ(window.lines, lines);
}

TEST_F(ComputerRestrengthening, ShipsInPortAreReinforcedWhileTheCapitalIsSafe)
{
    place_resource(campaign(), 6, 3, R::port, TypeIdConstants::land_and_water, 10);
    place_resource(campaign(), 6, 5, R::port, TypeIdConstants::land_and_water, 10);
    auto cruiser = place_unit(campaign(), 6, 3, C::uk, U::cruiser);
    cruiser->strength = 4;
    auto transport = place_unit(campaign(), 6, 5, C::uk, U::transport);
    transport->strength = 4;
    // One call need not reinforce the cruiser, so the pass gets up to 20 tries with the action
    // points refilled before each. The loop stops at the first change of strength, which means the
    // step from 4 to 10 must come from a single call.
    for (int turn = 0; turn < 20 && cruiser->strength == 4; ++turn) {
        cruiser->action_points = 3;
        animate_restrengthening_of_naval_units(window.game, window.pass_context, window);
    }
    EXPECT_EQ(cruiser->strength, 10);
    EXPECT_EQ(transport->strength, 4);

    cruiser->strength = 4;
    game().sorted_threatened_city_by_land_list.extend(MapPosition(4, 3));
    // Here all 20 tries are made, since a single call without effect would not prove that the
    // threat to London holds the pass back.
    for (int turn = 0; turn < 20; ++turn) {
        cruiser->action_points = 3;
        animate_restrengthening_of_naval_units(window.game, window.pass_context, window);
    }
    EXPECT_EQ(cruiser->strength, 4);
}

TEST_F(ComputerRestrengthening, ASingleUnitIsReinforcedWhereItStandsWithoutAThinkingLine)
{
    auto corps = corps_at(2, 3, 7);
    animate_restrengthening_of_unit(window.game, window.pass_context, window, MapPosition(2, 3));
    EXPECT_EQ(corps->strength, 10);
    EXPECT_EQ(window.lines, std::vector<std::string>{"Restrengthening(S): 1st Corps"});
    // The corps now has full strength, fresh action points and twice the experience that earned an
    // elite point above, and elite reinforcement is still on. That it stays at 10 shows that this
    // routine gives no elite points.
    campaign().reinforcement = false;
    corps->strength = 10;
    corps->experience = 3.0f;
    corps->action_points = 3;
    animate_restrengthening_of_unit(window.game, window.pass_context, window, MapPosition(2, 3));
    EXPECT_EQ(corps->strength, 10);
}

TEST_F(ComputerRestrengthening, UnderTheFogAUnitTheOtherSideDoesNotSeeIsReinforcedUnannounced)
{
    game().options->fog_of_war = true;
    // The value comes before the coordinates here, unlike in the placing helpers. The corps on the
    // hidden tile is still reinforced; only its own line is missing, while the thinking line is
    // shown.
    campaign().ai_fog_of_war_map.put(Fog::hidden, 2, 3);
    auto corps = corps_at(2, 3, 6);
    animate_restrengthening_of_land_units_special(window.game, window.pass_context, window);
    EXPECT_EQ(corps->strength, 10);
    EXPECT_EQ(window.lines, std::vector<std::string>{"Thinking..."});
}

} // namespace computer_restrengthening_test
} // namespace qvk
