// The computer's ground attacks: units that hold their ground strike from their tile, several times in the
// first sweep and once in the second, and may then advance; units free to go move to an attack position and
// strike from there.
#include <gtest/gtest.h>

#include <algorithm>

#include "ai/passes/combat_passes.h"
#include "ai/target_map.h"
#include "model/country.h"
#include "model/engineers.h"
#include "support/country_ids.h"
#include "support/plan_ids.h"
#include "support/resource_ids.h"
#include "support/stored_containers.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace land_unit_combat_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using R = ResourceIdConstants;
using P = PlanIdConstants;

// A British unit on (4, 4) of a defensive plan (so it holds its tile) with a German corps beside it on
// (5, 4) that its attack would not destroy; every strike costs the German 1.
struct Line : TargetMap {
    std::shared_ptr<Unit> unit;
    MapPosition home{4, 4}, enemy{5, 4};
    explicit Line(int type = U::corps, int strikes = 2) : TargetMap(std::vector<std::string>(9, std::string(14, 'L')))
    {
        while (campaign->movement_cost_list.count() < 21) campaign->movement_cost_list.extend(1);
        unit = briton(home.x, home.y, type);
        unit->strikes = strikes;
        campaign->plan_map.put(plan(P::defensive, 4, 4), home.x, home.y);
        german(enemy.x, enemy.y, U::corps);
    }
    int remaining = 5; // what the estimate of an attack leaves the German
    Game& start()
    {
        if (campaign->unit_map.item(enemy.x, enemy.y)) leave_target(home, enemy, remaining);
        Game& g = play_on_the_core();
        for (int x = 0; x < 14; ++x)
            for (int y = 0; y < 9; ++y)
                if (auto u = campaign->unit_map.item(x, y); u && u->country_id == C::uk)
                    g.sorted_offensive_land_unit_list.extend(MapPosition(x, y));
        view().strikes_cost(1);
        return g;
    }
    int attacks() const { return view().lines_starting("Combat ("); }
};

TEST(LandUnitCombat, AUnitHoldingItsTileStrikesFromThereAsItsStrikesAndTheSweepAllow)
{
    const struct {
        const char* name;
        int type;
        int strikes;
        void (*set_up)(Line&);
        int attacks;
    } cases[] = {
        {"two strikes: both in the first sweep", U::corps, 2, [](Line&) {}, 2},
        {"three strikes", U::tank_group, 3, [](Line&) {}, 3},
        {"one strike: once in the second sweep", U::corps, 1, [](Line&) {}, 1},
        {"no strikes: once in the second sweep", U::corps, 0, [](Line&) {}, 1},
        {"strength 6", U::corps, 1,
         [](Line& l) {
             l.unit->strength = 6;
             l.remaining = 0;
         },
         1},
        {"strength 5", U::corps, 1,
         [](Line& l) {
             l.unit->strength = 5;
             l.remaining = 0;
         },
         0},
        {"no action points", U::corps, 1, [](Line& l) { l.unit->action_points = 0; }, 0},
        {"not at war", U::corps, 1, [](Line& l) { l.campaign->country_array.item(C::uk)->activation = 99; }, 0},
        {"artillery", U::artillery, 1, [](Line&) {}, 0},
        {"engineers fortifying", U::engineers, 1,
         [](Line& l) { dynamic_cast<Engineers&>(*l.unit).fortification_start_date = std::make_shared<Date>(); }, 0},
        {"gathering for a build-up", U::corps, 2,
         [](Line& l) { l.campaign->plan_map.put(l.plan(P::build_up_offensive, 9, 4), 4, 4); }, 0},
    };
    for (const auto& c : cases) {
        Line line(c.type, c.strikes);
        c.set_up(line);
        line.start();
        const int strength = line.at(5, 4).strength;
        const int points = line.unit->action_points;
        animate_land_unit_combat(line.game(), line.view().pass_context, line.view());
        EXPECT_EQ(line.attacks(), c.attacks) << c.name;
        EXPECT_EQ(line.view().strikes_resolved, c.attacks) << c.name;
        EXPECT_EQ(line.at(5, 4).strength, strength - c.attacks) << c.name;
        EXPECT_EQ(line.campaign->unit_map.item(4, 4), line.unit) << c.name; // no advance
        if (c.attacks) {
            EXPECT_EQ(line.unit->action_points, 0) << c.name;
            EXPECT_EQ(line.unit->strikes, 0) << c.name;
        } else {
            EXPECT_EQ(line.unit->action_points, points) << c.name;
        }
    }
}

TEST(LandUnitCombat, AUnitThatDestroysItsTargetAdvancesIntoTheCityNowInReach)
{
    Line line(U::corps, 2);
    line.resource(7, 4, R::city);
    line.start();
    line.view().strikes_cost(100);
    animate_land_unit_combat(line.game(), line.view().pass_context, line.view());
    EXPECT_FALSE(line.campaign->unit_map.item(5, 4));
    EXPECT_EQ(line.campaign->unit_map.item(7, 4), line.unit);
    EXPECT_FALSE(line.campaign->plan_map.item(4, 4)); // the plan does not follow the unit
    EXPECT_EQ(line.unit->action_points, 0);
    EXPECT_EQ(line.unit->strikes, 0);
}

// Free of plans and on open ground, a unit goes to where it strikes best and attacks from there, the combat
// line naming the rule that chose its target.
TEST(LandUnitCombat, AFreeUnitMovesToItsBestAttackPositionAndStrikes)
{
    Line line(U::corps, 1);
    line.campaign->plan_map.put(nullptr, 4, 4);
    line.campaign->unit_map.put(nullptr, 5, 4);
    line.german(7, 4, U::corps);
    line.enemy = MapPosition(7, 4);
    Game& game = line.start();
    game.add_unit(line.unit, MapPosition(6, 4));
    line.leave_target(MapPosition(6, 4), line.enemy, 5, true);
    game.remove_unit(MapPosition(6, 4));
    animate_land_unit_combat(line.game(), line.view().pass_context, line.view());
    EXPECT_FALSE(line.campaign->unit_map.item(4, 4));
    EXPECT_EQ(line.attacks(), 1);
    EXPECT_EQ(line.unit->strikes, 0);
    const auto combat = std::find_if(line.view().lines.begin(), line.view().lines.end(),
                                     [](const std::string& l) { return l.rfind("Combat (", 0) == 0; });
    ASSERT_NE(combat, line.view().lines.end());
    EXPECT_TRUE(combat->ends_with("): Corps -> ")) << *combat;
}

// A city in reach of a free unit goes first to the units after it in the list, the last one first; the unit
// itself goes only when the city is still there.
TEST(LandUnitCombat, ACityInReachIsLeftToTheUnitsAfterTheOneThatSawIt)
{
    Line line(U::corps, 2);
    line.campaign->plan_map.put(nullptr, 4, 4);
    line.campaign->unit_map.put(nullptr, 5, 4);
    auto later = line.briton(4, 6, U::corps);
    line.resource(6, 5, R::city);
    line.start();
    ASSERT_EQ(line.game().sorted_offensive_land_unit_list.count(), 2);
    animate_land_unit_combat(line.game(), line.view().pass_context, line.view());
    EXPECT_EQ(line.campaign->unit_map.item(6, 5), later);
    EXPECT_EQ(line.campaign->unit_map.item(4, 4), line.unit);
}

} // namespace land_unit_combat_test
} // namespace qvk::testing
