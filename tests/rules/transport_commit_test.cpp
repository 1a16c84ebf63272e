// What moving a unit by rail or by sea costs and its payment, and a transport's cargo as it goes ashore, on
// the small campaign without a window.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "fixtures/rules_game.h"
#include "fixtures/small_campaign.h"
#include "model/campaign.h"
#include "model/campaign_check.h"
#include "model/combat_target_struct.h"
#include "model/land_unit.h"
#include "model/research.h"
#include "model/terrain_struct.h"
#include "model/transport.h"
#include "model/unit_classes.h"
#include "rules/commits/transport_commit.h"
#include "rules/engine/random_sequence.h"
#include "support/country_ids.h"
#include "support/stored_graph.h"
#include "support/terrain_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace transport_commit_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

class TransportCommit : public ::testing::Test {
protected:
    std::shared_ptr<Campaign> campaign = fixtures::small_campaign();
    std::unique_ptr<Game> game = fixtures::game_of(campaign);

    void SetUp() override { campaign->axis_turn = false; }

    Country& country(int id) { return *campaign->country_array.item(id); }
    // A British transport of the type carrying a fresh corps, put on (x, y).
    Transport& transport_on(int type, int x, int y)
    {
        game->remove_unit(MapPosition(x, y));
        auto transport = std::static_pointer_cast<Transport>(fixtures::unit(country(C::uk), type, "Convoy"));
        transport->strength = 7;
        transport->supply = 4;
        transport->morale = 60.0f;
        transport->unit = fixtures::unit(country(C::uk), U::corps, "3rd Corps");
        game->add_unit(transport, MapPosition(x, y));
        return *transport;
    }
};

TEST_F(TransportCommit, AMoveCostsItsEntrysShareOfTheUnitsCostLessTheResearchDiscountAndItsCommanderPays)
{
    while (campaign->movement_cost_list.count() < MovementCostEntry::amphibious_transport)
        campaign->movement_cost_list.extend(0);
    campaign->movement_cost_list.put_i_th(30, MovementCostEntry::operational);
    campaign->movement_cost_list.put_i_th(45, MovementCostEntry::transport);
    campaign->movement_cost_list.put_i_th(75, MovementCostEntry::amphibious_transport);
    struct Case {
        int country_id, entry, level, increment;
        int cost; // of a unit that costs 100 MPP
    };
    const Case cases[] = {
        {C::uk, MovementCostEntry::operational, 0, 10, 30},
        {C::uk, MovementCostEntry::operational, 2, 10, 24},
        {C::uk, MovementCostEntry::transport, 1, 5, 42},                 // 42.75 rounded down
        {C::canada, MovementCostEntry::amphibious_transport, 3, 10, 52}, // 52.5, and Britain pays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "entry " << c.entry << ", level " << c.level);
        Research& research = *country(c.country_id).research;
        research.level_array.put(c.level, 15);
        research.increment_array.put(c.increment, 15);
        const std::shared_ptr<Unit> unit = fixtures::unit(country(c.country_id), U::corps, "Moving");
        unit->cost = 100;
        EXPECT_EQ(movement_cost_in_mpp(*campaign, *unit, c.entry), c.cost);
        const int mpp = country(C::uk).mpp;
        pay_movement_cost(*game, *unit, c.entry);
        EXPECT_EQ(country(C::uk).mpp, mpp - c.cost);
    }
}

TEST_F(TransportCommit, TheCargoGoesAshoreWithTheTransportsStrengthAndAFreshMorale)
{
    Transport& transport = transport_on(U::transport, 3, 1); // in Dover
    Unit& cargo = *transport.unit;
    // The cargo as it lands, with the transport's morale before its own is worked out anew.
    const std::shared_ptr<Unit> as_landed = deep_copy(transport.unit);
    as_landed->set_strength(7);
    as_landed->set_supply(5);
    as_landed->set_morale(60.0f);
    const RandomSequence before = game->rnd;
    const Landing landing = unload_cargo(*game, transport, MapPosition(3, 1), MapPosition(2, 1));
    EXPECT_FALSE(landing.casualties());
    EXPECT_EQ(cargo.strength, 7);
    EXPECT_EQ(cargo.supply, 5);
    EXPECT_EQ(cargo.action_points, 1);
    EXPECT_EQ(cargo.strikes, 1);
    EXPECT_TRUE(dynamic_cast<LandUnit&>(cargo).unloaded);
    EXPECT_FLOAT_EQ(cargo.morale, game->calculate_individual_unit_morale(*as_landed));
    RandomSequence after = game->rnd, unchanged = before;
    EXPECT_EQ(after.next_real(), unchanged.next_real()); // no casualty roll
}

TEST_F(TransportCommit, AnAmphibiousLandingOnEnemyLandAwayFromAPortMaySufferCasualties)
{
    campaign->terrain_map.put(fixtures::feature(TerrainIdConstants::forest, 0, 2), 5, 2);
    struct Case {
        int from_x, from_y, to_x, to_y;
        int rolls; // 0 none, 1 by the supply only, 2 also for the rough ground
    };
    const Case cases[] = {
        {3, 1, 4, 1, 0}, // from the port of Dover
        {4, 3, 2, 1, 0}, // onto British land
        {4, 3, 4, 2, 1}, // onto open German land
        {4, 3, 5, 2, 2}, // into a German forest
    };
    for (const uint32_t seed : {1u, 2u, 3u, 7u, 11u, 40u}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", onto (" << c.to_x << ", " << c.to_y << ")");
            game->rnd.set_seed(seed);
            Transport& transport = transport_on(U::amphibious_transport, c.from_x, c.from_y);
            Unit& cargo = *transport.unit;
            // The cargo's supply is one more than the transport's: 5, so that the first roll hits at 60 in 100.
            RandomSequence draws = game->rnd;
            std::vector<int32_t> expected;
            int32_t strength = 7;
            for (int roll = 1; roll <= c.rolls; ++roll) {
                if (!boolean_from_draw(roll == 1 ? 60 : 50, draws.next_real())) continue;
                const int32_t left = integer_from_draw(strength / 2, strength - 1, draws.next_real());
                if (left >= 1) strength = left;
                expected.push_back(strength);
            }
            const Landing landing =
                unload_cargo(*game, transport, MapPosition(c.from_x, c.from_y), MapPosition(c.to_x, c.to_y));
            EXPECT_EQ(landing.strengths_after_casualties, expected);
            EXPECT_EQ(cargo.strength, strength);
            EXPECT_EQ(cargo.supply, 5);
            RandomSequence after = game->rnd;
            EXPECT_EQ(after.next_real(), draws.next_real());
        }
    }
}

// A saved game may hold any strength and supply: the cargo lands with one more supply held at what 32 bits
// hold, the casualty roll hits for sure at the lowest supply and never at the highest, and a casualty leaves
// the cargo no stronger than it was, nor below 1 unless it had less.
TEST_F(TransportCommit, ALandingAtEitherEndOf32BitsLeavesTheCargoNoStrongerThanItWas)
{
    struct Case {
        int strength, supply;
        int landed_supply;
        size_t casualties;
        int least_left, most_left;
    } cases[] = {
        {7, INT32_MAX, INT32_MAX, 0, 7, 7},
        {7, INT32_MIN, INT32_MIN + 1, 1, 3, 6},
        {INT32_MIN, INT32_MIN, INT32_MIN + 1, 1, INT32_MIN, INT32_MIN},
        {INT32_MAX, INT32_MIN, INT32_MIN + 1, 1, INT32_MAX / 2, INT32_MAX - 1},
    };
    for (const uint32_t seed : {1u, 2u, 3u}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << "seed " << seed << ", strength " << c.strength << ", supply " << c.supply);
            game->rnd.set_seed(seed);
            Transport& transport = transport_on(U::amphibious_transport, 4, 3);
            transport.strength = c.strength;
            transport.supply = c.supply;
            Unit& cargo = *transport.unit;
            // Onto open German land: the supply's roll only.
            const Landing landing = unload_cargo(*game, transport, MapPosition(4, 3), MapPosition(4, 2));
            EXPECT_EQ(cargo.supply, c.landed_supply);
            EXPECT_EQ(landing.strengths_after_casualties.size(), c.casualties);
            EXPECT_GE(cargo.strength, c.least_left);
            EXPECT_LE(cargo.strength, c.most_left);
        }
    }
}

TEST_F(TransportCommit, ALandUnitPutToSeaGoesAboardANewTransportOfItsNation)
{
    auto pictures = std::make_shared<SpriteDataList>();
    for (int n = 1; n <= 45; ++n)
        pictures->extend(new_unit_of_type(n == 41 ? U::transport : n == 42 ? U::amphibious_transport : U::corps));
    game->unit_sprite_data_list = pictures;
    CombatTargetStruct& values = *country(C::uk).combat_target_info.item(U::amphibious_transport);
    values.set_naval_attack(3.0f);
    values.set_carrier_attack(1.0f);
    values.set_submarine_attack(2.0f);
    values.set_naval_defence(6.0f);
    values.set_carrier_defence(0.0f);
    values.set_submarine_defence(3.0f);
    struct Case {
        bool amphibious;
        int x, y; // where it sets out
        int supply, action_points;
    };
    const int most = country(C::uk).combat_target_info.item(U::transport)->maximum_action_points();
    const Case cases[] = {
        {false, 3, 1, 5, most - 1}, // from Dover, a port of strength 5
        {true, 4, 3, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amphibious ? "amphibious" : "by transport");
        const std::shared_ptr<Unit> corps = campaign->unit_map.item(1, 0);
        const std::shared_ptr<Transport> transport =
            transport_for_voyage(*game, corps, MapPosition(c.x, c.y), c.amphibious, "1st Corps Transport");
        EXPECT_EQ(transport->id, c.amphibious ? U::amphibious_transport : U::transport);
        EXPECT_EQ(transport->unit, corps);
        EXPECT_EQ(transport->name, "1st Corps Transport");
        EXPECT_EQ(transport->country_id, C::uk);
        EXPECT_EQ(transport->control_id, corps->control_id);
        EXPECT_EQ(transport->strength, corps->strength);
        EXPECT_FLOAT_EQ(transport->experience, corps->experience);
        EXPECT_EQ(transport->supply, c.supply);
        EXPECT_EQ(transport->action_points, c.action_points);
        EXPECT_EQ(dynamic_cast<const LandUnit&>(*corps).entrenchment, 0);
        EXPECT_EQ(campaign->unit_map.item(1, 0), corps); // it still stands on its tile
        if (c.amphibious) {
            EXPECT_FLOAT_EQ(transport->combat_target_info->o, 2.0f);
            EXPECT_FLOAT_EQ(transport->combat_target_info->d, 3.0f);
            EXPECT_NE(transport->combat_target_info.get(), &values); // a copy of the country's values
        } else {
            EXPECT_FLOAT_EQ(transport->morale, corps->morale);
        }
    }
}

} // namespace transport_commit_test
} // namespace qvk
