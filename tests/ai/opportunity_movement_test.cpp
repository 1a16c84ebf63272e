// The computer's land units take the empty enemy towns within their reach, else an enemy oil field or mine
// beside them; only fighting units that may leave their tile go, the last of the list first.
#include <gtest/gtest.h>

#include <algorithm>

#include "ai/passes/pass_step.h"
#include "ai/target_map.h"
#include "model/engineers.h"
#include "model/paratroops.h"
#include "model/resource.h"
#include "support/country_ids.h"
#include "support/plan_ids.h"
#include "support/resource_ids.h"
#include "support/stored_containers.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace opportunity_movement_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using R = ResourceIdConstants;
using P = PlanIdConstants;

// British units on the left of a wide land map; an empty German city a few tiles east of each.
struct Opportunities : TargetMap {
    Opportunities() : TargetMap(std::vector<std::string>(9, std::string(16, 'L'))) {}
    std::shared_ptr<Unit> mover(int x, int y, int type = U::corps)
    {
        auto unit = briton(x, y, type);
        unit->name.clear();
        listed.extend(MapPosition(x, y));
        return unit;
    }
    Game& start()
    {
        Game& g = play_on_the_core();
        g.sorted_offensive_land_unit_list = listed;
        view().texts.insert({{"#OPPORTUNITY=", "Opportunity"}, {"#CITY=", "City"}, {"#MINE=", "Mine"}});
        return g;
    }
    bool has(int x, int y) const { return campaign->unit_map.item(x, y) != nullptr; }
    PositionValueList listed;
};

TEST(OpportunityMovement, AUnitTakesAnEmptyEnemyCityBeforeAMineBesideIt)
{
    Opportunities map;
    auto corps = map.mover(4, 4);
    map.resource(5, 4, R::mine);
    map.resource(6, 4, R::city);
    map.start();
    animate_opportunity_movement(map.game(), map.view().pass_context, map.view(), nullptr);
    EXPECT_EQ(map.campaign->unit_map.item(6, 4), corps);
    EXPECT_EQ(map.view().lines.front(), "Thinking...");
    EXPECT_NE(std::find(map.view().lines.begin(), map.view().lines.end(), "Opportunity(1): Corps -> City"),
              map.view().lines.end());
}

TEST(OpportunityMovement, WithoutATownInReachTheMineBesideIsTaken)
{
    Opportunities map;
    auto corps = map.mover(4, 4);
    map.resource(5, 4, R::mine);
    map.start();
    animate_opportunity_movement(map.game(), map.view().pass_context, map.view(), nullptr);
    EXPECT_EQ(map.campaign->unit_map.item(5, 4), corps);
    EXPECT_NE(std::find(map.view().lines.begin(), map.view().lines.end(), "Opportunity(1): Corps -> Mine"),
              map.view().lines.end());
}

TEST(OpportunityMovement, OnlyReadyFightingUnitsFreeOfGarrisonsGo)
{
    const struct {
        const char* name;
        int type;
        void (*set_up)(Opportunities&, Unit&);
        bool goes;
    } cases[] = {
        {"corps", U::corps, [](Opportunities&, Unit&) {}, true},
        {"tank group", U::tank_group, [](Opportunities&, Unit&) {}, true},
        {"engineers", U::engineers, [](Opportunities&, Unit&) {}, true},
        {"engineers fortifying", U::engineers,
         [](Opportunities&, Unit& u) {
             dynamic_cast<Engineers&>(u).fortification_start_date = std::make_shared<Date>();
         },
         false},
        {"paratroops", U::paratroops, [](Opportunities&, Unit&) {}, true},
        {"paratroops ready to drop", U::paratroops,
         [](Opportunities&, Unit& u) { dynamic_cast<Paratroops&>(u).prepared = true; }, false},
        {"artillery", U::artillery, [](Opportunities&, Unit&) {}, false},
        {"HQ", U::hq, [](Opportunities&, Unit&) {}, false},
        {"partisans", U::partisans, [](Opportunities&, Unit&) {}, false},
        {"strength 5", U::corps, [](Opportunities&, Unit& u) { u.strength = 5; }, true},
        {"strength 4", U::corps, [](Opportunities&, Unit& u) { u.strength = 4; }, false},
        {"no action points", U::corps, [](Opportunities&, Unit& u) { u.action_points = 0; }, false},
        {"garrison", U::corps,
         [](Opportunities& m, Unit&) { m.campaign->plan_map.put(m.plan(P::garrison, 4, 4), 4, 4); }, false},
        {"offensive", U::corps,
         [](Opportunities& m, Unit&) { m.campaign->plan_map.put(m.plan(P::offensive, 9, 4), 4, 4); }, true},
    };
    for (const auto& c : cases) {
        Opportunities map;
        auto unit = map.mover(4, 4, c.type);
        c.set_up(map, *unit);
        map.resource(6, 4, R::city);
        map.start();
        animate_opportunity_movement(map.game(), map.view().pass_context, map.view(), nullptr);
        EXPECT_EQ(map.campaign->unit_map.item(6, 4) == unit, c.goes) << c.name;
        if (c.goes) {
            EXPECT_FALSE(map.campaign->plan_map.item(4, 4)) << c.name; // the plan entry is gone
        }
    }
}

TEST(OpportunityMovement, AUnitHoldingATownThatAnEnemyCanReachStays)
{
    const struct {
        int kind;
        bool goes;
    } cases[] = {{R::city, false}, {R::village, false}, {R::mine, true}, {R::port, true}};
    for (const auto& c : cases) {
        Opportunities map;
        auto corps = map.mover(4, 4);
        map.own_resource(4, 4, c.kind);
        map.german(2, 4, U::army);
        map.resource(6, 4, R::city);
        map.start();
        animate_opportunity_movement(map.game(), map.view().pass_context, map.view(), nullptr);
        EXPECT_EQ(map.campaign->unit_map.item(6, 4) == corps, c.goes) << c.kind;
    }
}

// The list is walked from its end back to the stop position, which is left alone.
// The units of the side let a move through, so they stand in its range: a mine beside the unit that one of
// them holds (the invading units of the campaign's first day stand on the enemy's land) is no target, and
// the replay plays every move the pass recorded.
TEST(OpportunityMovement, AMineThatAUnitOfTheSideHoldsIsNoTarget)
{
    Opportunities map;
    auto corps = map.mover(4, 4);
    map.resource(5, 4, R::mine);
    auto holder = map.briton(5, 4, U::artillery);
    map.start();
    animate_opportunity_movement(map.game(), map.view().pass_context, map.view(), nullptr);
    EXPECT_TRUE(map.view().replay_refusals.is_empty()) << map.view().replay_refusals.first();
    EXPECT_EQ(map.campaign->unit_map.item(4, 4), corps);
    EXPECT_EQ(map.campaign->unit_map.item(5, 4), holder);
}

TEST(OpportunityMovement, AStopPositionLeavesItAndTheUnitsBeforeIt)
{
    Opportunities map;
    auto first = map.mover(3, 3);
    auto second = map.mover(3, 4);
    auto third = map.mover(3, 5);
    // One city that each of them can reach: the last of the list gets it.
    map.resource(5, 4, R::city);
    map.start();
    animate_opportunity_movement(map.game(), map.view().pass_context, map.view(), std::make_shared<MapPosition>(3, 4));
    EXPECT_EQ(map.campaign->unit_map.item(5, 4), third);
    EXPECT_EQ(map.campaign->unit_map.item(3, 4), second);
    EXPECT_EQ(map.campaign->unit_map.item(3, 3), first);

    Opportunities last;
    last.mover(3, 3);
    last.mover(3, 4);
    last.resource(5, 4, R::city);
    last.start();
    animate_opportunity_movement(last.game(), last.view().pass_context, last.view(),
                                 std::make_shared<MapPosition>(3, 4));
    EXPECT_EQ(last.view().lines, std::vector<std::string>{"Thinking..."});
}

} // namespace opportunity_movement_test
} // namespace qvk::testing
