// Destroyers hunt submarines; the whole fleet strikes what the best attack position finds. Ships strike from
// where they stand or move to strike, and sail on along their route or home once their strikes are spent.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "ai/passes/combat_passes.h"
#include "ai/target_map.h"
#include "model/research.h"
#include "support/country_ids.h"
#include "support/plan_ids.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace sea_strikes_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using P = PlanIdConstants;
using Cell = std::pair<int, int>;

// Land in row 0, a coast in row 1, the sea below; a British destroyer on (4, 4). Every combat is written
// down as (attacker's tile, defender's tile); a strike costs the defender `damage` (1 unless a case says
// otherwise). A strike without moving costs 1 action point.
struct Fleet : TargetMap {
    std::shared_ptr<Unit> ship;
    std::vector<std::pair<Cell, Cell>> combats;
    int damage = 1;

    explicit Fleet(int type = U::destroyer, int strikes = 3)
        : TargetMap(
              {"LLLLLLLLLLL", "CCCCCCCCCCC", "WWWWWWWWWWW", "WWWWWWWWWWW", "WWWWWWWWWWW", "WWWWWWWWWWW", "WWWWWWWWWWW"})
    {
        ship = briton(4, 4, type);
        ship->strikes = strikes;
        while (campaign->movement_cost_list.count() < 19) campaign->movement_cost_list.extend(0);
        campaign->movement_cost_list.put_i_th(1, 12);
    }
    // An enemy that cannot reach the ship: its kind moves nowhere.
    std::shared_ptr<Unit> sitting(int x, int y, int type)
    {
        campaign->country_array.item(C::germany)->combat_target_info.item(type)->ap = 0;
        return german(x, y, type);
    }
    void dives(bool always) { campaign->country_array.item(C::germany)->research->initial_dive = always ? 100 : 0; }
    Game& start()
    {
        Game& g = play_on_the_core();
        view().texts.emplace("#DESTROYER=", "Destroyer");
        view().texts.emplace("#CRUISER=", "Cruiser");
        g.sorted_offensive_naval_unit_list.extend(MapPosition(4, 4));
        view().strike = [this](const MapPosition& a, const MapPosition& d) {
            combats.push_back({{a.x, a.y}, {d.x, d.y}});
            if (auto u = game().campaign->unit_map.item(d.x, d.y)) u->strength = std::max(0, u->strength - damage);
        };
        return g;
    }
    std::vector<Cell> strikes_from() const
    {
        std::vector<Cell> from;
        for (const auto& [a, d] : combats) from.push_back(a);
        return from;
    }
    Cell where() const
    {
        for (int x = 0; x < 11; ++x)
            for (int y = 0; y < 7; ++y)
                if (campaign->unit_map.item(x, y) == ship) return {x, y};
        return {-1, -1};
    }
};

// A destroyer next to a submarine that cannot reach it strikes it from where it stands: three times with
// three strikes (run 1), once with one (run 2); at strength 4 it is no candidate.
TEST(SeaStrikes, ADestroyerStrikesASubmarineFromWhereItStands)
{
    const struct {
        const char* name;
        int strength;
        int strikes;
        int struck;
    } cases[] = {{"three strikes", 10, 3, 3},
                 {"one strike", 10, 1, 1},
                 {"strength 5", 5, 1, 1},
                 {"strength 4", 4, 3, 0},
                 {"no strikes, action points left", 10, 0, 1}};
    for (const auto& c : cases) {
        Fleet fleet(U::destroyer, c.strikes);
        fleet.ship->strength = c.strength;
        auto sub = fleet.sitting(5, 4, U::sub);
        fleet.dives(false);
        fleet.start();
        animate_destroyer_unit_combat(fleet.game(), fleet.view().pass_context, fleet.view());
        EXPECT_EQ(int(fleet.combats.size()), c.struck) << c.name;
        for (const auto& [from, to] : fleet.combats) {
            EXPECT_EQ(from, Cell(4, 4)) << c.name;
            EXPECT_EQ(to, Cell(5, 4)) << c.name;
        }
        EXPECT_EQ(sub->strength, 10 - c.struck) << c.name;
        EXPECT_EQ(fleet.view().lines_starting("Combat (): Destroyer -> "), c.struck) << c.name;
        if (c.struck) {
            // The target still afloat: the destroyer's turn is over.
            EXPECT_EQ(fleet.ship->action_points, 0) << c.name;
            EXPECT_EQ(fleet.ship->strikes, 0) << c.name;
        }
        EXPECT_EQ(fleet.where(), Cell(4, 4)) << c.name; // no route and no port: it stays
    }
}

// When its target sinks and nothing else is in reach, the destroyer keeps its strikes and what the strike
// left of its action points, for a later pass.
TEST(SeaStrikes, ADestroyerWhoseTargetSankKeepsWhatItHasLeft)
{
    Fleet fleet(U::destroyer, 3);
    fleet.sitting(5, 4, U::sub);
    fleet.dives(false);
    fleet.damage = 10;
    fleet.start();
    animate_destroyer_unit_combat(fleet.game(), fleet.view().pass_context, fleet.view());
    EXPECT_EQ(fleet.combats.size(), 1u);
    EXPECT_FALSE(fleet.game().has_unit({5, 4}));
    EXPECT_EQ(fleet.ship->strikes, 2);
    EXPECT_EQ(fleet.ship->action_points, 2);
}

// A submarine that dives away is recorded as a dive and never fought; the strike still counts.
TEST(SeaStrikes, ASubmarineMayDiveAway)
{
    Fleet fleet(U::destroyer, 1);
    fleet.sitting(5, 4, U::sub);
    fleet.dives(true);
    fleet.start();
    animate_destroyer_unit_combat(fleet.game(), fleet.view().pass_context, fleet.view());
    EXPECT_TRUE(fleet.combats.empty());
    EXPECT_EQ(fleet.view().lines_starting("Combat (): Destroyer -> "), 1);
    EXPECT_EQ(fleet.ship->strikes, 0);
    EXPECT_TRUE(fleet.view().replay_refusals.is_empty());
}

// The destroyer strikes nothing but submarines; the fleet pass strikes a surface ship, with the best attack
// position's weight as the line's tag. Transports never strike.
TEST(SeaStrikes, TheDestroyerHuntsOnlySubmarinesTheFleetAnything)
{
    const struct {
        const char* name;
        int ship;
        int target;
        bool fleet_pass;
        int struck;
    } cases[] = {
        {"destroyer on a cruiser", U::destroyer, U::cruiser, false, 0},
        {"destroyer on a cruiser in the fleet pass", U::destroyer, U::cruiser, true, 1},
        {"cruiser on a submarine in the destroyer pass", U::cruiser, U::sub, false, 0},
        {"cruiser on a cruiser", U::cruiser, U::cruiser, true, 1},
        {"transport", U::transport, U::cruiser, true, 0},
        {"amphibious transport", U::amphibious_transport, U::cruiser, true, 0},
    };
    for (const auto& c : cases) {
        Fleet fleet(c.ship, 1);
        fleet.sitting(5, 4, c.target);
        fleet.dives(false);
        fleet.start();
        if (c.fleet_pass)
            animate_naval_combat(fleet.game(), fleet.view().pass_context, fleet.view());
        else
            animate_destroyer_unit_combat(fleet.game(), fleet.view().pass_context, fleet.view());
        EXPECT_EQ(int(fleet.combats.size()), c.struck) << c.name;
        if (c.struck) {
            // The tag is the weight of the best attack position: the number of the naval rule that chose.
            const std::string kind = c.ship == U::destroyer ? "Destroyer" : "Cruiser";
            const std::regex line("Combat \\((1[3-8])\\): " + kind + " -> ");
            int tagged = 0;
            for (const std::string& drawn : fleet.view().lines) tagged += std::regex_match(drawn, line);
            EXPECT_EQ(tagged, 1) << c.name;
        }
    }
}

// A destroyer with a submarine two tiles off moves next to it and strikes from there; its plan entry and
// its route go with it.
TEST(SeaStrikes, ADestroyerMovesToStrikeASubmarineOutOfReach)
{
    for (const bool sub_can_reach : {false, true}) {
        Fleet fleet(U::destroyer, 2);
        auto sub = sub_can_reach ? fleet.german(7, 4, U::sub) : fleet.sitting(7, 4, U::sub);
        fleet.dives(false);
        auto plan = fleet.plan(P::fleet, 9, 5);
        fleet.campaign->plan_map.put(plan, 4, 4);
        auto route = std::make_shared<LinkedList<std::shared_ptr<MapPosition>>>();
        route->extend(std::make_shared<MapPosition>(4, 4));
        fleet.campaign->waypoint_map.put(route, 4, 4);
        fleet.start();
        animate_destroyer_unit_combat(fleet.game(), fleet.view().pass_context, fleet.view());
        const Cell end = fleet.where();
        ASSERT_NE(end, Cell(4, 4)) << sub_can_reach;
        EXPECT_EQ(fleet.strikes_from(), std::vector<Cell>(2, end)) << sub_can_reach;
        EXPECT_EQ(sub->strength, 8) << sub_can_reach;
        EXPECT_EQ(fleet.campaign->plan_map.item(end.first, end.second), plan) << sub_can_reach;
        EXPECT_EQ(fleet.campaign->plan_map.item(4, 4), nullptr) << sub_can_reach;
        EXPECT_EQ(fleet.campaign->waypoint_map.item(end.first, end.second), route) << sub_can_reach;
        EXPECT_EQ(fleet.campaign->waypoint_map.item(4, 4), nullptr) << sub_can_reach;
    }
}

// Its strikes spent and the target afloat, a ship sails on towards its next waypoint and passes it once
// within 3 of it by sea; the route and the plan entry go with it.
TEST(SeaStrikes, AfterItsStrikesAShipSailsOnAlongItsRoute)
{
    Fleet fleet(U::destroyer, 1);
    fleet.sitting(5, 4, U::sub);
    fleet.dives(false);
    auto route = std::make_shared<LinkedList<std::shared_ptr<MapPosition>>>();
    for (auto [x, y] : {Cell{4, 4}, Cell{1, 3}, Cell{0, 6}}) route->extend(std::make_shared<MapPosition>(x, y));
    fleet.campaign->waypoint_map.put(route, 4, 4);
    auto plan = fleet.plan(P::fleet, 9, 5);
    fleet.campaign->plan_map.put(plan, 4, 4);
    fleet.start();
    animate_destroyer_unit_combat(fleet.game(), fleet.view().pass_context, fleet.view());
    ASSERT_EQ(fleet.combats.size(), 1u);
    const Cell end = fleet.where();
    ASSERT_NE(end, Cell(4, 4));
    Game& game = fleet.game();
    EXPECT_LT(game.calculate_distance_between_naval_positions({end.first, end.second}, {1, 3}),
              game.calculate_distance_between_naval_positions({4, 4}, {1, 3}));
    EXPECT_EQ(fleet.campaign->waypoint_map.item(end.first, end.second), route);
    EXPECT_EQ(fleet.campaign->plan_map.item(end.first, end.second), plan);
    const bool passed = game.position_within_range_of_other_position({1, 3}, {end.first, end.second}, 3, TypeId::water);
    EXPECT_EQ(route->count(), passed ? 2 : 3);
    EXPECT_EQ(*route->first(), MapPosition(4, 4)); // the first position is never removed
    EXPECT_EQ(fleet.ship->action_points, 0);
    EXPECT_EQ(fleet.ship->strikes, 0);
}

// A destroyer sunk by its target's return fire leaves its plan.
TEST(SeaStrikes, ADestroyerLostStrikingLeavesItsPlan)
{
    Fleet fleet(U::destroyer, 3);
    fleet.sitting(5, 4, U::sub);
    fleet.dives(false);
    auto plan = fleet.plan(P::fleet, 9, 5);
    plan->size = 1;
    fleet.campaign->plan_map.put(plan, 4, 4);
    fleet.start();
    fleet.view().strike = [&](const MapPosition& a, const MapPosition&) {
        fleet.combats.push_back({{a.x, a.y}, {5, 4}});
        fleet.game().campaign->unit_map.item(a.x, a.y)->strength = 0;
    };
    animate_destroyer_unit_combat(fleet.game(), fleet.view().pass_context, fleet.view());
    EXPECT_EQ(fleet.combats.size(), 1u);
    EXPECT_FALSE(fleet.game().has_unit({4, 4}));
    EXPECT_EQ(fleet.campaign->plan_map.item(4, 4), nullptr);
    EXPECT_EQ(plan->size, 0);
}

} // namespace sea_strikes_test
} // namespace qvk::testing
