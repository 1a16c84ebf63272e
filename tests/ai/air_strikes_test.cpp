// Bombers, tactical bombers and air fleets strike from where they stand, each sortie after the enemy's air
// defence over the target: anti-air fire, or an interceptor that a bomber's escort may take on.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "ai/passes/combat_passes.h"
#include "ai/target_map.h"
#include "model/air_fleet.h"
#include "support/country_ids.h"
#include "support/plan_ids.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace air_strikes_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using P = PlanIdConstants;
using R = ResourceIdConstants;
using Cell = std::pair<int, int>;

// A British air unit on (2, 3) and a German corps next to it on (3, 3). Every combat is written down as
// (attacker's tile, defender's tile, attacker's strength as it fought); the defender loses what `damage`
// says for the attacker's tile (3 unless a case says otherwise).
struct AirRaid : TargetMap {
    std::shared_ptr<Unit> flyer;
    std::shared_ptr<Unit> target;
    struct Fought {
        Cell attacker, defender;
        int attacker_strength;
        bool operator==(const Fought&) const = default;
    };
    std::vector<Fought> combats;
    std::map<Cell, int> damage;

    explicit AirRaid(int type = U::tactical_bombers, int strikes = 1)
    {
        flyer = briton(2, 3, type);
        flyer->strikes = strikes;
        target = german(3, 3, U::corps);
    }
    // An enemy unit that guards the target from afar, out of the flyer's own strike range.
    std::shared_ptr<Unit> guard(int x, int y, int type, int range)
    {
        auto unit = german(x, y, type);
        unit->combat_target_info->sr = range;
        unit->combat_target_info->sl = range;
        EXPECT_GT(game().calculate_distance_between_positions({2, 3}, {x, y}), 1.0f);
        EXPECT_LE(game().calculate_distance_between_positions({3, 3}, {x, y}), float(range));
        return unit;
    }
    std::shared_ptr<Unit> escort(int x, int y)
    {
        auto unit = briton(x, y, U::air_fleet);
        unit->combat_target_info->sr = 4;
        EXPECT_LE(game().calculate_distance_between_positions({3, 3}, {x, y}), 4.0f);
        return unit;
    }
    Game& start()
    {
        Game& g = play_on_the_core();
        g.sorted_offensive_land_unit_list.extend(MapPosition(2, 3));
        view().strike = [this](const MapPosition& a, const MapPosition& d) {
            Campaign& c = *game().campaign;
            const std::shared_ptr<Unit> attacker = c.unit_map.item(a.x, a.y);
            combats.push_back({{a.x, a.y}, {d.x, d.y}, attacker->strength});
            const auto found = damage.find({a.x, a.y});
            const int loss = found == damage.end() ? 3 : found->second;
            if (auto u = c.unit_map.item(d.x, d.y)) u->strength = std::max(0, u->strength - loss);
        };
        return g;
    }
    void fly()
    {
        switch (flyer->id) {
        case U::strategic_bombers: animate_bomber_unit_combat(game(), view().pass_context, view()); break;
        case U::tactical_bombers: animate_tactical_bomber_unit_combat(game(), view().pass_context, view()); break;
        default: animate_air_fleet_unit_combat(game(), view().pass_context, view()); break;
        }
    }
};

// What fights, in order, in one sortie of a tactical bomber against the corps.
TEST(AirStrikes, AnAntiAirCoverFiresFirstAndExcludesTheFighters)
{
    const struct {
        const char* name;
        void (*set_up)(AirRaid&);
        std::vector<AirRaid::Fought> combats;
    } cases[] = {
        {"nothing guards the target", [](AirRaid&) {}, {{{2, 3}, {3, 3}, 10}}},
        {"anti-air covers it: fire, then the strike with what is left",
         [](AirRaid& r) { r.guard(5, 3, U::anti_air, 2); },
         {{{5, 3}, {2, 3}, 10}, {{2, 3}, {3, 3}, 7}}},
        {"anti-air and fighters: only the anti-air fires",
         [](AirRaid& r) {
             r.guard(5, 3, U::anti_air, 2);
             r.guard(6, 4, U::air_fleet, 3);
         },
         {{{5, 3}, {2, 3}, 10}, {{2, 3}, {3, 3}, 7}}},
        {"fighters: the interceptor attacks the bomber",
         [](AirRaid& r) { r.guard(6, 4, U::air_fleet, 3); },
         {{{6, 4}, {2, 3}, 10}, {{2, 3}, {3, 3}, 7}}},
        {"fighters and an escort: the escort fights, the bomber strikes whole",
         [](AirRaid& r) {
             r.guard(6, 4, U::air_fleet, 3);
             r.escort(2, 5);
         },
         {{{2, 5}, {6, 4}, 10}, {{2, 3}, {3, 3}, 10}}},
        {"an escort without fighters stays out", [](AirRaid& r) { r.escort(2, 5); }, {{{2, 3}, {3, 3}, 10}}},
        {"fighters in escort mode do not intercept",
         [](AirRaid& r) {
             std::dynamic_pointer_cast<AirFleet>(r.guard(6, 4, U::air_fleet, 3))->mode = AirModeConstants::escort;
         },
         {{{2, 3}, {3, 3}, 10}}},
    };
    for (const auto& c : cases) {
        AirRaid raid;
        c.set_up(raid);
        raid.start();
        raid.fly();
        EXPECT_EQ(raid.combats, c.combats) << c.name;
        EXPECT_TRUE(raid.view().replay_list.is_empty()) << c.name;
        EXPECT_EQ(raid.flyer->action_points, 0) << c.name;
        // The replay applied the records in order.
        const int own_loss = c.combats.size() == 2 && c.combats[0].defender == Cell{2, 3} ? 3 : 0;
        EXPECT_EQ(raid.flyer->strength, 10 - own_loss) << c.name;
        EXPECT_EQ(raid.target->strength, 7) << c.name;
    }
}

// The units that fought a sortie cannot act again this turn; the ones that only stood by can.
TEST(AirStrikes, WhoFoughtTheSortieIsSpentForTheTurn)
{
    AirRaid raid;
    auto gun = raid.guard(5, 3, U::anti_air, 2);
    raid.start();
    raid.fly();
    EXPECT_EQ(gun->action_points, 0);
    EXPECT_EQ(gun->strikes, 0);
    EXPECT_EQ(gun->strength, 10); // its fire cost it nothing

    AirRaid escorted;
    auto fighter = escorted.guard(6, 4, U::air_fleet, 3);
    auto escort = escorted.escort(2, 5);
    escorted.start();
    escorted.fly();
    EXPECT_EQ(fighter->strength, 7);
    for (const auto& unit : {fighter, escort}) {
        EXPECT_EQ(unit->action_points, 0);
        EXPECT_EQ(unit->strikes, 0);
    }
    EXPECT_EQ(escorted.target->action_points, 3); // struck, but it fought nothing
}

// Anti-air fire that leaves the bomber nothing ends the sortie: only the fire is played, the bomber is lost
// and its tile leaves its plan.
TEST(AirStrikes, ABomberShotDownDoesNotStrike)
{
    AirRaid raid(U::tactical_bombers, 3);
    raid.guard(5, 3, U::anti_air, 2);
    auto plan = raid.plan(P::defensive, 9, 5);
    plan->size = 1;
    raid.campaign->plan_map.put(plan, 2, 3);
    raid.damage[{5, 3}] = 10;
    raid.start();
    raid.fly();
    ASSERT_EQ(raid.combats.size(), 1u);
    EXPECT_EQ(raid.combats[0].attacker, Cell(5, 3));
    EXPECT_FALSE(raid.game().has_unit({2, 3}));
    EXPECT_EQ(raid.campaign->plan_map.item(2, 3), nullptr);
    EXPECT_EQ(raid.target->strength, 10);
}

// The target on its own tile: an anti-air unit of strength 5 with action points fires, one of strength 4 or
// without action points does not; an air fleet intercepts a bomber by itself in auto or intercept mode with
// supply, never an attacking air fleet.
TEST(AirStrikes, TheTargetDefendsItselfWhenReady)
{
    const struct {
        const char* name;
        int flyer;
        int target;
        void (*set_up)(Unit&);
        bool fires;
    } cases[] = {
        {"anti-air of strength 5", U::tactical_bombers, U::anti_air, [](Unit& u) { u.strength = 5; }, true},
        {"anti-air of strength 4", U::tactical_bombers, U::anti_air, [](Unit& u) { u.strength = 4; }, false},
        {"anti-air without action points", U::tactical_bombers, U::anti_air, [](Unit& u) { u.action_points = 0; },
         false},
        {"air fleet in auto mode", U::strategic_bombers, U::air_fleet, [](Unit&) {}, true},
        {"air fleet in intercept mode", U::tactical_bombers, U::air_fleet,
         [](Unit& u) { dynamic_cast<AirFleet&>(u).mode = AirModeConstants::intercept; }, true},
        {"air fleet in ground mode", U::tactical_bombers, U::air_fleet,
         [](Unit& u) { dynamic_cast<AirFleet&>(u).mode = AirModeConstants::ground; }, false},
        {"air fleet without supply", U::tactical_bombers, U::air_fleet, [](Unit& u) { u.supply = 0; }, false},
        {"air fleet against an air fleet", U::air_fleet, U::air_fleet, [](Unit&) {}, false},
    };
    for (const auto& c : cases) {
        AirRaid raid(c.flyer);
        raid.campaign->unit_map.put(nullptr, 3, 3);
        raid.target = raid.german(3, 3, c.target);
        c.set_up(*raid.target);
        const int firing_strength = raid.target->strength;
        raid.start();
        raid.fly();
        std::vector<AirRaid::Fought> expected;
        if (c.fires) expected.push_back({{3, 3}, {2, 3}, firing_strength});
        expected.push_back({{2, 3}, {3, 3}, c.fires ? 7 : 10});
        EXPECT_EQ(raid.combats, expected) << c.name;
    }
}

// A unit strikes once a strike while targets last, choosing anew after each; only ready units of the pass's
// kind at war fly.
TEST(AirStrikes, StrikesLastWhileTargetsDo)
{
    const struct {
        const char* name;
        int type;
        int pass;
        int strikes;
        void (*set_up)(AirRaid&);
        int sorties;
    } cases[] = {
        {"three strikes", U::tactical_bombers, U::tactical_bombers, 3, [](AirRaid&) {}, 3},
        {"no strikes", U::tactical_bombers, U::tactical_bombers, 0, [](AirRaid&) {}, 0},
        {"strength 5", U::tactical_bombers, U::tactical_bombers, 1, [](AirRaid& r) { r.flyer->strength = 5; }, 0},
        {"no action points", U::air_fleet, U::air_fleet, 1, [](AirRaid& r) { r.flyer->action_points = 0; }, 0},
        {"not at war", U::strategic_bombers, U::strategic_bombers, 1,
         [](AirRaid& r) { r.campaign->country_array.item(C::uk)->activation = 99; }, 0},
        {"a bomber in the air fleet pass", U::strategic_bombers, U::air_fleet, 1, [](AirRaid&) {}, 0},
        {"an air fleet in its pass", U::air_fleet, U::air_fleet, 2, [](AirRaid&) {}, 2},
    };
    for (const auto& c : cases) {
        AirRaid raid(c.type, c.strikes);
        c.set_up(raid);
        raid.start();
        raid.flyer->id = c.type;
        const int kind = c.pass;
        if (kind == U::strategic_bombers)
            animate_bomber_unit_combat(raid.game(), raid.view().pass_context, raid.view());
        else if (kind == U::tactical_bombers)
            animate_tactical_bomber_unit_combat(raid.game(), raid.view().pass_context, raid.view());
        else
            animate_air_fleet_unit_combat(raid.game(), raid.view().pass_context, raid.view());
        EXPECT_EQ(int(raid.combats.size()), c.sorties) << c.name;
        EXPECT_EQ(raid.view().lines_starting("Combat ("), c.sorties) << c.name;
        EXPECT_EQ(raid.view().lines.front(), "Thinking...") << c.name;
        if (c.sorties) {
            EXPECT_EQ(raid.flyer->strikes, 0) << c.name;
            EXPECT_EQ(raid.flyer->action_points, 0) << c.name;
        }
    }
}

// A tactical bomber or air fleet of an offensive spares a fortress that is not the goal while a tile nearer
// the goal is within its reach; a strategic bomber never does.
TEST(AirStrikes, AnOffensiveSparesAFortressOffItsWay)
{
    const struct {
        const char* name;
        int type;
        int plan;
        Cell goal;
        bool strikes;
    } cases[] = {
        {"tactical bombers, goal far", U::tactical_bombers, P::offensive, {0, 0}, false},
        {"air fleet, goal far", U::air_fleet, P::offensive, {0, 0}, false},
        {"strategic bombers, goal far", U::strategic_bombers, P::offensive, {0, 0}, true},
        {"the fortress is the goal", U::tactical_bombers, P::offensive, {3, 3}, true},
        {"nothing nearer than the unit's own tile", U::tactical_bombers, P::offensive, {2, 3}, true},
        {"a defensive plan", U::tactical_bombers, P::defensive, {0, 0}, true},
    };
    for (const auto& c : cases) {
        AirRaid raid(c.type);
        raid.resource(3, 3, R::fortress);
        raid.leave_target({2, 3}, {3, 3}, 0); // a target worth striking: the strike destroys it
        raid.campaign->min_air_operational_supply = 0;
        raid.campaign->plan_map.put(raid.plan(c.plan, c.goal.first, c.goal.second), 2, 3);
        raid.start();
        raid.fly();
        EXPECT_EQ(!raid.combats.empty(), c.strikes) << c.name;
        EXPECT_EQ(raid.flyer->action_points, c.strikes ? 0 : 3) << c.name;
        EXPECT_EQ(raid.flyer->strikes, c.strikes ? 0 : 1) << c.name;
    }
}

} // namespace air_strikes_test
} // namespace qvk::testing
