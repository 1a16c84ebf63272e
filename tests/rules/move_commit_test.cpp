// The writes that make a unit's move final, on the small campaign without a window.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "fixtures/rules_game.h"
#include "fixtures/small_campaign.h"
#include "model/campaign.h"
#include "model/engineers.h"
#include "model/fortification.h"
#include "model/hq.h"
#include "model/land_unit.h"
#include "model/morale.h"
#include "model/paratroops.h"
#include "model/resource.h"
#include "model/terrain_struct.h"
#include "model/transport.h"
#include "rules/commits/move_commit.h"
#include "rules/engine/random_sequence.h"
#include "support/country_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace move_commit_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

class MoveCommit : public ::testing::Test {
protected:
    std::shared_ptr<Campaign> campaign = fixtures::small_campaign();
    std::unique_ptr<Game> game = fixtures::game_of(campaign);

    Unit& unit_on(int x, int y) { return *campaign->unit_map.item(x, y); }
    // A British unit of the type, at full strength and with action points and strikes left, put on (x, y).
    Unit& place(int type, int x, int y)
    {
        game->remove_unit(MapPosition(x, y));
        game->add_unit(fixtures::unit(*campaign->country_array.item(C::uk), type, "Placed"), MapPosition(x, y));
        Unit& unit = unit_on(x, y);
        unit.set_action_points(3);
        unit.set_strikes(2);
        return unit;
    }
    Hq& hq() { return dynamic_cast<Hq&>(unit_on(0, 1)); }
    bool hq_lists(int x, int y)
    {
        for (const auto& p : hq().attached_unit_list)
            if (*p == MapPosition(x, y)) return true;
        return false;
    }
};

TEST_F(MoveCommit, TheMoveEndsTheUnitsTurnSaveForATransportThatCanUnloadWhereItStopped)
{
    struct Case {
        int type, x, y;
        int action_points; // left after the move
        bool moved;        // a transport marked as moved
    };
    // (3, 1) is a port of strength 5; (5, 3) open sea; (1, 0) land.
    const Case cases[] = {
        {U::corps, 1, 0, 0, false},
        {U::transport, 3, 1, 1, true},
        {U::transport, 5, 3, 0, false},
        {U::amphibious_transport, 5, 3, 1, true}, // the empty German land on (4, 2) and (5, 2) is in reach
        {U::air_fleet, 0, 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " on (" << c.x << ", " << c.y << ")");
        Unit& unit = place(c.type, c.x, c.y);
        commit_unit_move_end(*game, unit, MapPosition(c.x, c.y));
        EXPECT_EQ(unit.action_points, c.action_points);
        EXPECT_EQ(unit.strikes, 0);
        if (auto* transport = dynamic_cast<Transport*>(&unit)) {
            EXPECT_EQ(transport->moved, c.moved);
        }
    }
    // A resource below strength 5 is no port to unload in.
    campaign->resource_map.item(3, 1)->strength = 4;
    Unit& transport = place(U::transport, 3, 1);
    commit_unit_move_end(*game, transport, MapPosition(3, 1));
    EXPECT_EQ(transport.action_points, 0);
    EXPECT_FALSE(dynamic_cast<Transport&>(transport).moved);
}

TEST_F(MoveCommit, ALandUnitThatMovesLosesItsEntrenchment)
{
    auto& corps = dynamic_cast<LandUnit&>(unit_on(1, 0));
    ASSERT_EQ(corps.entrenchment, 2);
    commit_unit_move_end(*game, corps, MapPosition(1, 0));
    EXPECT_EQ(corps.entrenchment, 0);
    EXPECT_EQ(corps.action_points, 0);
}

TEST_F(MoveCommit, ParatroopsLandReadyToFightAndLeaveTheirHqsList)
{
    auto& paratroops = dynamic_cast<Paratroops&>(unit_on(2, 2));
    hq().attached_unit_list.extend(fixtures::position(2, 2));
    // The morale the rules give the unit as it stands after landing, with full supply.
    paratroops.set_action_points(1);
    paratroops.set_strikes(1);
    paratroops.set_supply(10);
    const float landed_morale = game->calculate_individual_unit_morale(paratroops);
    paratroops.set_action_points(3);
    paratroops.set_strikes(0);
    paratroops.set_supply(3);
    const RandomSequence before = game->rnd;
    // (2, 2) has a road and a railway but no rough terrain and no resource: no casualties, and no draw.
    EXPECT_EQ(land_paratroops(*game, paratroops, MapPosition(2, 2)), 0);
    EXPECT_EQ(paratroops.action_points, 1);
    EXPECT_EQ(paratroops.strikes, 1);
    EXPECT_EQ(paratroops.supply, 10);
    EXPECT_TRUE(paratroops.unloaded);
    EXPECT_EQ(paratroops.morale, landed_morale);
    EXPECT_NE(paratroops.morale, 80.0f);
    EXPECT_EQ(paratroops.strength, 10);
    EXPECT_FALSE(hq_lists(2, 2));
    EXPECT_TRUE(hq_lists(1, 0));
    RandomSequence after = game->rnd, unchanged = before;
    EXPECT_EQ(after.next_real(), unchanged.next_real());
}

TEST_F(MoveCommit, ParatroopsLandingInRoughTerrainOrOnAResourceLoseStrengthOneTimeInTwo)
{
    // The forest on (2, 0) and London on (0, 0); each made at several times of day, so that both outcomes
    // come up. The draws repeat those of the rules object's sequence: first whether, then how many are left.
    int with_casualties = 0, without = 0;
    for (const MapPosition& at : {MapPosition(2, 0), MapPosition(0, 0)}) {
        for (int minute = 0; minute < 8; ++minute) {
            SCOPED_TRACE(::testing::Message() << "(" << at.x << ", " << at.y << ") at minute " << minute);
            auto small = fixtures::small_campaign();
            auto rules = fixtures::game_of(small, "/nonexistent-qvk-folder/", {12, minute, 0});
            auto paratroops = std::static_pointer_cast<Paratroops>(small->unit_map.item(2, 2));
            rules->remove_unit(MapPosition(2, 2));
            rules->add_unit(paratroops, at);
            const int32_t full = paratroops->strength;
            RandomSequence draws = rules->rnd;
            const bool hit = boolean_from_draw(50, draws.next_real());
            const int32_t left = hit ? integer_from_draw(full / 2, full - 1, draws.next_real()) : 0;
            EXPECT_EQ(land_paratroops(*rules, *paratroops, at), left);
            EXPECT_EQ(paratroops->strength, hit ? left : full);
            (hit ? with_casualties : without) += 1;
        }
    }
    EXPECT_GT(with_casualties, 0);
    EXPECT_GT(without, 0);
}

// A saved game may hold any strength: paratroops that lose strength on landing keep no more than they had,
// and a unit of no strength is left as it was.
TEST_F(MoveCommit, ParatroopsOfAStrengthAtEitherEndOf32BitsLandNoStrongerThanTheyWere)
{
    struct Case {
        int strength;
        int least_left; // when the landing costs them strength
    } cases[] = {{INT32_MIN, INT32_MIN}, {0, 0}, {1, 1}, {INT32_MAX, INT32_MAX / 2}};
    int hits = 0;
    for (const Case& c : cases) {
        for (int minute = 0; minute < 8; ++minute) {
            SCOPED_TRACE(::testing::Message() << "strength " << c.strength << " at minute " << minute);
            auto small = fixtures::small_campaign();
            auto rules = fixtures::game_of(small, "/nonexistent-qvk-folder/", {12, minute, 0});
            auto paratroops = std::static_pointer_cast<Paratroops>(small->unit_map.item(2, 2));
            rules->remove_unit(MapPosition(2, 2));
            rules->add_unit(paratroops, MapPosition(2, 0)); // the forest
            paratroops->strength = c.strength;
            hits += land_paratroops(*rules, *paratroops, MapPosition(2, 0)) != 0;
            EXPECT_GE(paratroops->strength, c.least_left);
            EXPECT_LE(paratroops->strength, c.strength);
        }
    }
    EXPECT_GT(hits, 0);
}

TEST_F(MoveCommit, TheHqListAndTheFogFollowTheMovedUnit)
{
    campaign->fog_of_war_map.put(Fog::hidden, 1, 0);
    auto& corps = dynamic_cast<LandUnit&>(unit_on(1, 0));
    follow_moved_unit(*game, &corps, MapPosition(1, 0), MapPosition(1, 1));
    EXPECT_TRUE(hq_lists(1, 1));
    EXPECT_FALSE(hq_lists(1, 0));
    EXPECT_EQ(campaign->fog_of_war_map.item(1, 0), Fog::unmarked);

    // Another unit than a land unit leaves the HQ lists alone; a unit that stayed leaves the fog alone.
    campaign->fog_of_war_map.put(Fog::hidden, 0, 2);
    follow_moved_unit(*game, nullptr, MapPosition(1, 1), MapPosition(2, 1));
    EXPECT_TRUE(hq_lists(1, 1));
    follow_moved_unit(*game, &corps, MapPosition(0, 2), MapPosition(0, 2));
    EXPECT_EQ(campaign->fog_of_war_map.item(0, 2), Fog::hidden);
}

TEST_F(MoveCommit, AnHqThatMovesKeepsItsOwnList)
{
    hq().attached_unit_list.extend(fixtures::position(0, 1)); // as if it listed its own tile
    follow_moved_unit(*game, &hq(), MapPosition(0, 1), MapPosition(0, 2));
    EXPECT_TRUE(hq_lists(0, 1));
    EXPECT_FALSE(hq_lists(0, 2));
    EXPECT_TRUE(hq_lists(1, 0));
}

TEST_F(MoveCommit, AUnitInAFortificationDigsInToHalfItsValue)
{
    const auto& line = dynamic_cast<const Fortification&>(*campaign->resource_map.item(4, 1));
    campaign->terrain_defence_list.i_th(line.id + 12)->me = 7;
    struct Case {
        int x, y;
        int entrenchment, expected;
    };
    const Case cases[] = {
        {4, 1, 0, 3}, // in the West Wall: half of 7
        {4, 1, 5, 5}, // dug in deeper already
        {1, 0, 0, 0}, // no fortification on the tile
        {3, 1, 0, 0}, // a port is no fortification
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ") from " << c.entrenchment);
        auto& land = dynamic_cast<LandUnit&>(place(U::corps, c.x, c.y));
        land.entrenchment = c.entrenchment;
        entrench_in_fortification(*game, land, MapPosition(c.x, c.y));
        EXPECT_EQ(land.entrenchment, c.expected);
    }
}

TEST_F(MoveCommit, AUnitArrivesByOperationalMoveWithItsTurnSpentAndSomeMoraleLost)
{
    campaign->morale->operational_min_loss = 10;
    campaign->morale->operational_max_loss = 30;
    campaign->unit_map.item(1, 0)->set_strikes(1);
    struct Case {
        int x, y; // the corps (entrenched), the engineers (fortifying), the paratroops (prepared)
    };
    for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{2, 2}}) {
        SCOPED_TRACE(::testing::Message() << "the unit on (" << c.x << ", " << c.y << ")");
        const Unit& unit = unit_on(c.x, c.y);
        RandomSequence draws = game->rnd;
        const int32_t loss = integer_from_draw(10, 30, draws.next_real());
        const std::shared_ptr<Unit> moved = unit_after_operational_move(*game, unit);
        ASSERT_NE(moved.get(), &unit);
        EXPECT_EQ(moved->name, unit.name);
        EXPECT_EQ(moved->action_points, 0);
        EXPECT_EQ(moved->strikes, 0);
        EXPECT_FLOAT_EQ(moved->morale, 80.0f - loss * 0.01f * 80.0f);
        EXPECT_EQ(dynamic_cast<const LandUnit&>(*moved).entrenchment, 0);
        if (const auto* engineers = dynamic_cast<const Engineers*>(moved.get())) {
            EXPECT_EQ(engineers->fortification_start_date, nullptr);
        }
        if (const auto* paratroops = dynamic_cast<const Paratroops*>(moved.get())) {
            EXPECT_FALSE(paratroops->prepared);
        }
        // The unit that stays on its tile until it is taken off is as it was.
        EXPECT_FLOAT_EQ(unit.morale, 80.0f);
        EXPECT_EQ(unit.action_points, 3);
    }
    EXPECT_EQ(dynamic_cast<const LandUnit&>(unit_on(1, 0)).entrenchment, 2);
    EXPECT_NE(dynamic_cast<const Engineers&>(unit_on(2, 1)).fortification_start_date, nullptr);
    EXPECT_TRUE(dynamic_cast<const Paratroops&>(unit_on(2, 2)).prepared);
}

TEST_F(MoveCommit, AUnitsTurnEnds)
{
    Unit& unit = place(U::tank_group, 1, 2);
    end_unit_turn(unit);
    EXPECT_EQ(unit.action_points, 0);
    EXPECT_EQ(unit.strikes, 0);
}

} // namespace move_commit_test
} // namespace qvk
