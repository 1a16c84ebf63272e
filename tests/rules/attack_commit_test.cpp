// The writes of an attack around the combat itself, on the small campaign without a window.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "fixtures/rules_game.h"
#include "fixtures/small_campaign.h"
#include "model/campaign.h"
#include "model/losses_struct.h"
#include "model/reinforce_reformation_struct.h"
#include "model/transport.h"
#include "rules/commits/attack_commit.h"
#include "support/country_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace attack_commit_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

class AttackCommit : public ::testing::Test {
protected:
    std::shared_ptr<Campaign> campaign = fixtures::small_campaign();
    // Built on the campaign declared above it, so the order of these two members matters. Tests
    // then change the campaign directly and the game sees it.
    std::unique_ptr<Game> game = fixtures::game_of(campaign);

    void SetUp() override
    {
        // The movement costs up to the twelfth, that of an attack: 4 action points.
        while (campaign->movement_cost_list.count() < 12) campaign->movement_cost_list.extend(1);
        // Entries count from 1, and the list has to reach twelve of them before the twelfth can be
        // set.
        campaign->movement_cost_list.put_i_th(4, 12);
    }
    // Replaces whatever stands on the tile with a British unit and returns the one the map holds.
    // The next call for the same tile takes that unit off the map, so a reference from an earlier
    // row must not be used again.
    Unit& place(int type, int x, int y, int action_points, int strikes)
    {
        game->remove_unit(MapPosition(x, y));
        game->add_unit(fixtures::unit(*campaign->country_array.item(C::uk), type, "Attacker"), MapPosition(x, y));
        Unit& unit = *campaign->unit_map.item(x, y);
        unit.set_action_points(action_points);
        unit.set_strikes(strikes);
        return unit;
    }
};

TEST_F(AttackCommit, AnAttackFromWhereTheUnitStandsCostsAStrikeAndTheAttacksMovementCost)
{
    struct Case {
        int type, action_points, strikes;
        int points_left, strikes_left;
    };
    // An attack costs 4 points and one strike, both held at 0 from below: 6 - 4 leaves 2, 3 - 4
    // leaves 0. Artillery, anti-air and strategic bombers give up all their points, so 6 goes to 0
    // instead of 2. Taking 4 from INT32_MIN would not fit 32 bits, yet has to end at 0.
    const Case cases[] = {
        {U::corps, 6, 2, 2, 1},         {U::corps, 3, 1, 0, 0}, // never below none
        {U::tank_group, 4, 3, 0, 2},    {U::corps, 6, 0, 2, 0}, // no strike left stays none
        {U::artillery, 6, 2, 0, 1},                             // fires from where it stands: all its points
        {U::anti_air, 2, 1, 0, 0},      {U::strategic_bombers, 5, 2, 0, 1},
        {U::corps, INT32_MIN, 2, 0, 1}, // the fewest points a saved game may hold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "type " << c.type << " with " << c.action_points << " points and " << c.strikes << " strikes");
        Unit& attacker = place(c.type, 1, 2, c.action_points, c.strikes);
        pay_for_attack_from_where_it_stands(*game, attacker);
        EXPECT_EQ(attacker.action_points, c.points_left);
        EXPECT_EQ(attacker.strikes, c.strikes_left);
    }
}

TEST_F(AttackCommit, OnlyAHiddenUnitComesOutOfTheFog)
{
    struct Case {
        int fog, fog_after;
        bool revealed;
    };
    // Only fog value 1 changes, to 2, and reports true; a second call on the same tile would
    // therefore report false.
    const Case cases[] = {{1, 2, true}, {0, 0, false}, {2, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "fog " << c.fog);
        campaign->fog_of_war_map.put(static_cast<Fog>(c.fog), 3, 3);
        EXPECT_EQ(reveal_hidden_unit(*game, MapPosition(3, 3)), c.revealed);
        EXPECT_EQ(fog_index(campaign->fog_of_war_map.item(3, 3)), c.fog_after);
    }
}

TEST_F(AttackCommit, AUnitThatReactsSpendsItsTurnAndComesOut)
{
    Unit& battleship = *campaign->unit_map.item(3, 3);
    battleship.set_strikes(2);
    campaign->fog_of_war_map.put(Fog::hidden, 3, 3);
    // A second hidden tile beside the reacting unit shows that the reveal stays on the unit's own
    // tile.
    campaign->fog_of_war_map.put(Fog::hidden, 4, 3);
    commit_defensive_reaction(*game, MapPosition(3, 3));
    EXPECT_EQ(battleship.action_points, 0);
    // Reacting takes both strikes, where paying for an attack takes one.
    EXPECT_EQ(battleship.strikes, 0);
    EXPECT_EQ(campaign->fog_of_war_map.item(3, 3), Fog::spotted);
    EXPECT_EQ(campaign->fog_of_war_map.item(4, 3), Fog::hidden);
}

TEST_F(AttackCommit, AnAttackerThatMovedKeepsAStrikeForAnotherAttack)
{
    Unit& attacker = place(U::tank_group, 1, 2, 2, 3);
    campaign->fog_of_war_map.put(Fog::hidden, 1, 1);
    // The position is passed apart from the unit, which was placed at (1, 2), and the fog is
    // lifted at the position given. It goes to unmarked, not to spotted as after a reaction.
    keep_attacker_for_another_strike(*game, attacker, MapPosition(1, 1));
    EXPECT_EQ(attacker.action_points, 0);
    EXPECT_EQ(attacker.strikes, 2);
    EXPECT_EQ(campaign->fog_of_war_map.item(1, 1), Fog::unmarked);
}

TEST_F(AttackCommit, ADestroyedUnitCountsAsALossAndGivesItsNameBackStarredWhenItMayBeFormedAgain)
{
    // Reformation entries count from 1 and type ids from 0, hence the + 1. With the minimum at 5,
    // a corps with supply 5 or 6 can be formed again and one with 4 cannot.
    campaign->reinforce_reformation_list.i_th(U::corps + 1)->min_supply = 5;
    Country& uk = *campaign->country_array.item(C::uk);
    struct Case {
        int type;
        std::string name;
        int supply;
        bool defender;
        std::string listed; // the name the build list holds afterwards, "" for none
        int cargo_losses;   // a transport's tank group counted lost with it
    };
    const Case cases[] = {
        {U::corps, "2nd Corps", 6, true, "2nd Corps*", 0}, // listed, and formed again
        {U::corps, "1st Corps", 4, false, "", 0},          // listed, too short of supply
        {U::corps, "9th Corps", 5, true, "9th Corps*", 0}, // not listed, formed again
        {U::hq, "Wavell", 10, true, "", 0},                // an HQ is never formed again
        {U::transport, "Convoy", 10, true, "", 1},
        {U::transport, "Convoy", 10, false, "", 0}, // sunk attacking: the cargo is not counted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + (c.defender ? " defending" : " attacking"));
        Array<int>& losses = uk.losses->unit_losses_array;
        // The counts add up over the rows, so each row compares with what it found.
        const int lost = losses.item(c.type), tanks_lost = losses.item(U::tank_group);
        std::shared_ptr<Unit> unit = fixtures::unit(uk, c.type, c.name);
        unit->set_supply(c.supply);
        // The cargo has to be aboard before the loss is recorded, as it is counted along with a
        // transport sunk while defending.
        if (c.type == U::transport)
            dynamic_cast<Transport&>(*unit).unit = fixtures::unit(uk, U::tank_group, "7th Armoured");
        record_unit_destroyed_in_combat(*game, *unit, c.defender);
        EXPECT_EQ(losses.item(c.type), lost + 1);
        EXPECT_EQ(losses.item(U::tank_group), tanks_lost + c.cargo_losses);
        // The plain name must be off the build list in every row, whether or not the unit can be
        // formed again; the starred name is what tells that it can.
        EXPECT_FALSE(game->build_list_has_unit_name(C::uk, c.type, c.name));
        if (!c.listed.empty()) {
            EXPECT_TRUE(game->build_list_has_unit_name(C::uk, c.type, c.listed));
        }
    }
}

// A saved game may hold any count of losses: a sunk transport and its cargo count once more, held at what 32
// bits hold.
TEST_F(AttackCommit, ALossCountAtEitherEndOf32BitsCountsOnceMoreHeldWithin32Bits)
{
    // A count at INT32_MAX stays there instead of wrapping round to a negative one, while
    // INT32_MIN simply goes up by one.
    const struct {
        int before, after;
    } cases[] = {{INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MIN + 1}};
    Country& uk = *campaign->country_array.item(C::uk);
    for (const auto& c : cases) {
        Array<int>& losses = uk.losses->unit_losses_array;
        losses.put(c.before, U::transport);
        losses.put(c.before, U::tank_group);
        std::shared_ptr<Unit> convoy = fixtures::unit(uk, U::transport, "Convoy");
        dynamic_cast<Transport&>(*convoy).unit = fixtures::unit(uk, U::tank_group, "7th Armoured");
        // Recorded as a defender, so that the cargo's count is put to the same test as the
        // transport's.
        record_unit_destroyed_in_combat(*game, *convoy, true);
        EXPECT_EQ(losses.item(U::transport), c.after) << c.before;
        EXPECT_EQ(losses.item(U::tank_group), c.after) << c.before;
    }
}

} // namespace attack_commit_test
} // namespace qvk
