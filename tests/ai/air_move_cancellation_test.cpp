// Whether the computer gives up moving an anti-air unit or an air fleet because the move would strip a town of
// the cover it needs from the air.
#include <gtest/gtest.h>

#include "rules/drawn_map.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace air_move_cancellation_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using R = ResourceIdConstants;
using testing::place_resource;

// A 12 x 10 British land map, the Allies to move; an air cover unit of reach 2 at (4, 4), whose own defence
// counts 4.0 there, and a place two rows above it at (4, 2).
class AirMoveCancellation : public ::testing::Test {
protected:
    void SetUp() override { campaign->axis_turn = false; }

    Game& with_cover_unit(int type)
    {
        auto unit = testing::place_unit(*campaign, 4, 4, C::uk, type);
        unit->combat_target_info->sr = 2;
        game = fixtures::game_of(campaign);
        game->make_work_maps(game->map_height, game->map_width);
        game->defensive_power_map.put(4.0f, 4, 4);
        return *game;
    }
    void air_values_at_place(float threat, float defence)
    {
        game->tactical_air_threat_map.put(threat, 4, 2);
        game->tactical_air_defence_map.put(defence, 4, 2);
    }

    const MapPosition start{4, 4};
    const MapPosition still_covering{4, 3}; // one row nearer the place
    const MapPosition far_away{4, 9};       // seven rows from the place

    std::shared_ptr<Campaign> campaign = testing::uniform_campaign(12, 10);
    std::unique_ptr<Game> game;
};

TEST_F(AirMoveCancellation, OnlyTheTestedUnitTypeIsEverHeldBack)
{
    for (const int type : {U::corps, U::anti_air, U::air_fleet}) {
        campaign->unit_map.put(nullptr, 4, 4);
        Game& g = with_cover_unit(type);
        g.sorted_threatened_city_by_air_list.extend(MapPosition(4, 2));
        SCOPED_TRACE(type);
        EXPECT_EQ(g.cancel_anti_air_move(start, far_away), type == U::anti_air);
        EXPECT_EQ(g.cancel_air_fleet_move(start, far_away), type == U::air_fleet);
    }
}

TEST_F(AirMoveCancellation, AThreatenedTownMustStayCoveredFromTheDestination)
{
    Game& g = with_cover_unit(U::anti_air);
    place_resource(*campaign, 4, 2, R::city);
    g.sorted_threatened_city_by_air_list.extend(MapPosition(4, 2));
    air_values_at_place(1.0f, 9.0f); // rule of the town's own values would not hold it back
    EXPECT_FALSE(g.cancel_anti_air_move(start, still_covering));
    EXPECT_TRUE(g.cancel_anti_air_move(start, far_away));
    // Afterwards the unit stands where it stood, and only there.
    EXPECT_TRUE(campaign->unit_map.item(4, 4));
    EXPECT_FALSE(campaign->unit_map.item(far_away.x, far_away.y));
    EXPECT_FALSE(campaign->unit_map.item(still_covering.x, still_covering.y));
}

TEST_F(AirMoveCancellation, ATownWhoseDefenceHangsOnTheUnitHoldsItBack)
{
    struct Case {
        int resource;
        bool enemy_held;
        float threat, defence;
        bool cancels;
    };
    // The unit's share at distance 2 is 4.0 / 2 = 2.0: the move is given up when defence - 2.0 < threat.
    const Case cases[] = {
        {R::city, false, 3.0f, 4.5f, true},           {R::city, false, 3.0f, 5.0f, false},
        {R::city, false, 3.0f, 5.5f, false},          {R::village, false, 1.0f, 0.0f, true},
        {R::capital, false, 1.0f, 0.0f, true},        {R::fortress, false, 1.0f, 0.0f, true},
        {R::fortification, false, 9.0f, 0.0f, false}, {R::port, false, 9.0f, 0.0f, false},
        {R::oil, false, 9.0f, 0.0f, false},           {R::mine, false, 9.0f, 0.0f, false},
        {R::city, true, 9.0f, 0.0f, false},           {R::city, false, 0.0f, 0.0f, false},
    };
    for (const int type : {U::anti_air, U::air_fleet}) {
        for (const Case& c : cases) {
            campaign->unit_map.put(nullptr, 4, 4);
            Game& g = with_cover_unit(type);
            place_resource(*campaign, 4, 2, c.resource);
            const int holder = c.enemy_held ? C::germany : C::uk;
            testing::tile(*campaign, 4, 2).control_id = holder;
            air_values_at_place(c.threat, c.defence);
            SCOPED_TRACE(::testing::Message() << type << ": " << c.resource << " " << c.threat << " " << c.defence);
            const bool cancels = type == U::anti_air ? g.cancel_anti_air_move(start, far_away)
                                                     : g.cancel_air_fleet_move(start, far_away);
            EXPECT_EQ(cancels, c.cancels);
            // From a cell that still covers the town nothing is lost.
            const bool near_cancels = type == U::anti_air ? g.cancel_anti_air_move(start, still_covering)
                                                          : g.cancel_air_fleet_move(start, still_covering);
            EXPECT_FALSE(near_cancels);
        }
    }
}

TEST_F(AirMoveCancellation, ADestinationThatHoldsAUnitIsRefusedAndTheMapKept)
{
    Game& g = with_cover_unit(U::anti_air);
    auto corps = fixtures::unit(*campaign->country_array.item(C::uk), U::corps, "Corps");
    g.add_unit(corps, far_away);
    EXPECT_THROW(g.cancel_anti_air_move(start, far_away), Failure);
    EXPECT_EQ(campaign->unit_map.item(far_away.x, far_away.y), corps);
    EXPECT_THROW(g.cancel_air_fleet_move(MapPosition(0, 0), MapPosition(1, 1)), Failure); // nobody to move
}

} // namespace air_move_cancellation_test
} // namespace qvk
