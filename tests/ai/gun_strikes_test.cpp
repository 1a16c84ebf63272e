// Rockets and artillery fire from where they stand while strikes, targets and strength last: the pass played
// on the core alone, its strikes costing what the test says.
#include <gtest/gtest.h>

#include "ai/passes/combat_passes.h"
#include "ai/target_map.h"
#include "support/country_ids.h"
#include "support/plan_ids.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace gun_strikes_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using P = PlanIdConstants;

// A British gun on (4, 2) with German corps on three of its neighbours, every strike costing them 3.
struct Battery : TargetMap {
    std::shared_ptr<Unit> gun;
    explicit Battery(int type = U::artillery, int strikes = 1)
    {
        gun = briton(4, 2, type);
        gun->strikes = strikes;
        for (auto [x, y] : {std::pair{5, 2}, {3, 2}, {4, 3}}) german(x, y, U::corps);
    }
    Game& start()
    {
        Game& g = play_on_the_core();
        g.sorted_offensive_land_unit_list.extend(MapPosition(4, 2));
        view().strikes_cost(3);
        return g;
    }
    void fire(void (*pass)(Game&, PassContext&, PassView&) = &animate_artillery_unit_combat)
    {
        pass(game(), view().pass_context, view());
    }
    int german_strength() const
    {
        int sum = 0;
        for (auto [x, y] : {std::pair{5, 2}, {3, 2}, {4, 3}})
            if (auto u = campaign->unit_map.item(x, y)) sum += u->strength;
        return sum;
    }
};

TEST(GunStrikes, AGunFiresOnceAStrikeWhileTargetsLast)
{
    const struct {
        int strikes;
        int fired;
    } cases[] = {{0, 0}, {1, 1}, {3, 3}};
    for (const auto& c : cases) {
        Battery map(U::artillery, c.strikes);
        map.start();
        map.fire();
        EXPECT_EQ(map.view().strikes_resolved, c.fired) << c.strikes;
        EXPECT_EQ(map.german_strength(), 30 - 3 * c.fired) << c.strikes;
        EXPECT_EQ(map.view().lines_starting("Combat ("), c.fired) << c.strikes;
        for (const std::string& line : map.view().lines)
            if (line.rfind("Combat (", 0) == 0) {
                EXPECT_TRUE(line.ends_with("): Artillery -> ")) << line;
            }
        EXPECT_EQ(map.gun->strikes, 0) << c.strikes;
        EXPECT_EQ(map.gun->action_points, c.fired ? 0 : 3) << c.strikes;
        EXPECT_TRUE(map.view().replay_list.is_empty());
    }
}

// Strength 6 fires, 5 not; neither do a gun without action points, one of a country not at war, nor a gun
// of the other kind.
TEST(GunStrikes, OnlyReadyGunsOfTheirKindAtWarFire)
{
    const struct {
        const char* name;
        int type;
        bool rocket_pass;
        void (*set_up)(Battery&);
        bool fires;
    } cases[] = {
        {"artillery of strength 6", U::artillery, false, [](Battery& b) { b.gun->strength = 6; }, true},
        {"artillery of strength 5", U::artillery, false, [](Battery& b) { b.gun->strength = 5; }, false},
        {"no action points", U::artillery, false, [](Battery& b) { b.gun->action_points = 0; }, false},
        {"not at war", U::artillery, false, [](Battery& b) { b.campaign->country_array.item(C::uk)->activation = 99; },
         false},
        {"artillery in the rocket pass", U::artillery, true, [](Battery&) {}, false},
        {"rockets in the rocket pass", U::rockets, true, [](Battery&) {}, true},
        {"rockets in the artillery pass", U::rockets, false, [](Battery&) {}, false},
    };
    for (const auto& c : cases) {
        Battery map(c.type);
        c.set_up(map);
        map.start();
        map.fire(c.rocket_pass ? &animate_rocket_unit_combat : &animate_artillery_unit_combat);
        EXPECT_EQ(map.view().strikes_resolved > 0, c.fires) << c.name;
        EXPECT_EQ(map.view().lines.front(), "Thinking...") << c.name;
    }
}

// A gun that its own strike destroys stops, and its tile leaves its plan.
TEST(GunStrikes, AGunLostInItsStrikeLeavesItsPlan)
{
    Battery map(U::artillery, 3);
    auto plan = map.plan(P::defensive, 9, 5);
    plan->size = 1;
    map.campaign->plan_map.put(plan, 4, 2);
    map.start();
    map.view().strikes_cost(3, 10);
    map.fire();
    EXPECT_EQ(map.view().strikes_resolved, 1);
    EXPECT_FALSE(map.game().has_unit({4, 2}));
    EXPECT_EQ(map.campaign->plan_map.item(4, 2), nullptr);
    EXPECT_EQ(plan->size, 0);
}

// A gun gathering for a build-up fires only when the build-up's goal is within its widest reach; other
// plans do not hold it back.
TEST(GunStrikes, ABuildUpHoldsItsGunsBackUnlessTheGoalIsInReach)
{
    const struct {
        int plan;
        int goal_x;
        bool fires;
    } cases[] = {{P::build_up_offensive, 9, false},
                 {P::build_up_transport_minor, 9, false},
                 {P::build_up_offensive, 5, true},
                 {P::garrison, 9, true},
                 {P::offensive, 9, true}};
    for (const auto& c : cases) {
        Battery map;
        map.campaign->plan_map.put(map.plan(c.plan, c.goal_x, 2), 4, 2);
        map.start();
        map.fire();
        EXPECT_EQ(map.view().strikes_resolved > 0, c.fires) << c.plan << " " << c.goal_x;
    }
}

} // namespace gun_strikes_test
} // namespace qvk::testing
