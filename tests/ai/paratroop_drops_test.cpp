// Paratroops are readied in one turn for a plan's goal beyond their walk, and dropped on or next to it in a
// later one.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ai/passes/combat_passes.h"
#include "ai/target_map.h"
#include "model/country.h"
#include "model/paratroops.h"
#include "model/research.h"
#include "model/weather.h"
#include "support/country_ids.h"
#include "support/plan_ids.h"
#include "support/research_areas.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk::testing {
namespace paratroop_drops_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using P = PlanIdConstants;
using Cell = std::pair<int, int>;

// British paratroops on (1, 3) of an empty land map (or the map drawn), walking 2 and dropping 8; every
// strike costs the defender 3 and is written down as (attacker's tile, defender's tile).
struct Drop : TargetMap {
    std::shared_ptr<Paratroops> unit;
    std::vector<std::pair<Cell, Cell>> combats;

    explicit Drop(std::vector<std::string> rows = std::vector<std::string>(7, std::string(11, 'L')))
        : TargetMap(std::move(rows))
    {
        unit = std::dynamic_pointer_cast<Paratroops>(briton(1, 3, U::paratroops));
        unit->combat_target_info->ap = 2;
        unit->combat_target_info->opr = 8;
    }
    std::shared_ptr<PlanEvent> plan_at_unit(int kind, Cell goal)
    {
        auto made = plan(kind, goal.first, goal.second);
        campaign->plan_map.put(made, 1, 3);
        return made;
    }
    // Readied in an earlier turn: its drop allowance in action points.
    void readied()
    {
        unit->prepared = true;
        unit->action_points = 8;
    }
    Game& start()
    {
        Game& g = play_on_the_core();
        view().texts.emplace("#PARATROOPS=", "Paratroops");
        g.sorted_offensive_land_unit_list.extend(MapPosition(1, 3));
        view().strike = [this](const MapPosition& a, const MapPosition& d) {
            combats.push_back({{a.x, a.y}, {d.x, d.y}});
            if (auto u = game().campaign->unit_map.item(d.x, d.y)) u->strength -= 3;
        };
        return g;
    }
    Cell where() const
    {
        for (int x = 0; x < campaign->unit_map.width(); ++x)
            for (int y = 0; y < campaign->unit_map.height(); ++y)
                if (campaign->unit_map.item(x, y) == unit) return {x, y};
        return {-1, -1};
    }
};

// A goal beyond the unit's walk and within its drop readies it: its tile joins the plan, and it rests.
// A goal within its walk, or beyond its drop, or a plan of a kind it does not serve, leaves it as it was.
TEST(ParatroopDrops, AUnitIsReadiedForAGoalBeyondItsWalk)
{
    const struct {
        const char* name;
        int kind;
        Cell goal;
        int drop_range;
        bool readied;
    } cases[] = {
        {"offensive goal far", P::offensive, {9, 3}, 8, true},
        {"build-up goal far", P::build_up_offensive, {9, 3}, 8, true},
        {"amphibious goal far", P::amphibious, {9, 3}, 8, true},
        {"goal within the walk", P::offensive, {2, 3}, 8, false},
        {"goal beyond the drop", P::offensive, {9, 3}, 2, false},
        {"a defensive plan", P::defensive, {9, 3}, 8, false},
    };
    for (const auto& c : cases) {
        Drop drop;
        drop.unit->combat_target_info->opr = c.drop_range;
        auto plan = drop.plan(c.kind, c.goal.first, c.goal.second);
        Game& game = drop.start();
        ASSERT_GT(game.calculate_distance_between_land_positions({1, 3}, {9, 3}, true, false) - 1.0f, 2.0f);
        animate_paratroop_unit_combat(drop.game(), drop.view().pass_context, drop.view());
        EXPECT_EQ(drop.unit->prepared, c.readied) << c.name;
        EXPECT_EQ(drop.campaign->plan_map.item(1, 3), c.readied ? plan : nullptr) << c.name;
        EXPECT_EQ(drop.unit->action_points, c.readied ? 0 : 3) << c.name;
        EXPECT_EQ(drop.where(), Cell(1, 3)) << c.name; // readied units drop in a later turn
    }
}

// A readied unit drops onto its plan's free goal, and the goal's tile leaves the plan once it is there.
TEST(ParatroopDrops, AReadiedUnitDropsOntoItsGoal)
{
    Drop drop;
    drop.readied();
    auto plan = drop.plan_at_unit(P::offensive, {7, 3});
    drop.start();
    animate_paratroop_unit_combat(drop.game(), drop.view().pass_context, drop.view());
    EXPECT_EQ(drop.where(), Cell(7, 3));
    EXPECT_FALSE(drop.unit->prepared);
    EXPECT_TRUE(drop.unit->unloaded);
    EXPECT_EQ(drop.unit->strength, 10); // open ground: no landing casualties
    EXPECT_EQ(drop.campaign->plan_map.item(1, 3), nullptr);
    EXPECT_EQ(drop.campaign->plan_map.item(7, 3), nullptr);
    EXPECT_TRUE(drop.view().replay_refusals.is_empty());
}

// Bad weather and plans it does not drop for keep a readied unit where it is.
TEST(ParatroopDrops, WeatherAndOtherPlansKeepItOnTheGround)
{
    const struct {
        const char* name;
        int kind;
        Sky sky;
        bool drops;
    } cases[] = {{"offensive, clear", P::offensive, Sky::clear, true},
                 {"offensive, rain", P::offensive, Sky::rain_fog, false},
                 {"offensive, snow", P::offensive, Sky::snow, false},
                 {"transport, clear", P::transport, Sky::clear, true},
                 {"build-up, clear", P::build_up_offensive, Sky::clear, false},
                 {"defensive, clear", P::defensive, Sky::clear, false}};
    for (const auto& c : cases) {
        Drop drop;
        drop.weather = true;
        auto zone = std::make_shared<Weather>();
        zone->secondary = c.sky;
        drop.campaign->weather_zone_list.extend(zone);
        drop.campaign->weather_map.put(drop.campaign->weather_zone_list.count(), 1, 3);
        drop.readied();
        drop.plan_at_unit(c.kind, {7, 3});
        drop.start();
        animate_paratroop_unit_combat(drop.game(), drop.view().pass_context, drop.view());
        EXPECT_EQ(drop.where() != Cell(1, 3), c.drops) << c.name;
        EXPECT_EQ(drop.unit->prepared, !c.drops) << c.name;
    }
}

// A readied unit without a plan and no landing of its country to serve strikes the enemy next to it
// without dropping, and rests.
TEST(ParatroopDrops, WithoutAPlanItStrikesFromWhereItStands)
{
    Drop drop;
    drop.readied();
    drop.unit->combat_target_info->opr = 1;
    drop.unit->action_points = 1;
    auto enemy = drop.german(2, 3, U::corps);
    drop.start();
    animate_paratroop_unit_combat(drop.game(), drop.view().pass_context, drop.view());
    ASSERT_EQ(drop.combats.size(), 1u);
    EXPECT_EQ(drop.combats[0], std::make_pair(Cell(1, 3), Cell(2, 3)));
    EXPECT_EQ(enemy->strength, 7);
    EXPECT_FALSE(drop.unit->prepared);
    EXPECT_EQ(drop.unit->action_points, 0);
    EXPECT_EQ(drop.unit->strikes, 0);
    EXPECT_EQ(drop.where(), Cell(1, 3));
}

// A goal held by the enemy: the unit drops on the tile to attack it from and strikes it from there.
TEST(ParatroopDrops, AnOccupiedGoalIsStruckFromTheLandingTile)
{
    Drop drop;
    drop.readied();
    drop.plan_at_unit(P::offensive, {7, 3});
    auto enemy = drop.german(7, 3, U::corps);
    Game& game = drop.start();
    animate_paratroop_unit_combat(drop.game(), drop.view().pass_context, drop.view());
    const Cell landed = drop.where();
    ASSERT_NE(landed, Cell(1, 3));
    EXPECT_EQ(game.calculate_distance_between_positions({landed.first, landed.second}, {7, 3}), 1.0f);
    ASSERT_EQ(drop.combats.size(), 1u);
    EXPECT_EQ(drop.combats[0], std::make_pair(landed, Cell(7, 3)));
    EXPECT_EQ(enemy->strength, 7);
    EXPECT_EQ(drop.unit->strikes, 0);
    EXPECT_EQ(drop.campaign->plan_map.item(landed.first, landed.second), nullptr);
    EXPECT_TRUE(drop.view().replay_refusals.is_empty());
}

// A landing's goal held by the enemy readies the unit only when half the landing's amphibious transports
// (rounded up) can reach its coast: with half their reach, each with action points left; or, when the landing
// has only one, with its whole reach.
TEST(ParatroopDrops, AHeldLandingGoalWaitsForHalfItsTransports)
{
    struct Transport {
        int x; // on row 7, east of the coast to land on at (9, 7): 1 step a second column
        int action_points = 4;
    };
    const struct {
        const char* name;
        int kind;
        std::vector<Transport> transports;
        bool readied;
    } cases[] = {
        {"no transport", P::amphibious, {}, false},
        {"one 1 step away", P::amphibious, {{11}}, true},
        {"one 1 step away, for a build-up", P::build_up_amphibious, {{11}}, true},
        {"one 1 step away, spent", P::amphibious, {{11, 0}}, false},
        {"the only one, 3 steps away", P::amphibious, {{15}}, true},
        {"the only one, 5 steps away", P::amphibious, {{19}}, false},
        {"two of three within 2 steps", P::amphibious, {{11}, {13}, {19}}, true},
        {"one of three within 2 steps", P::amphibious, {{11}, {15}, {19}}, false},
        {"one of two within 2 steps", P::amphibious, {{11}, {19}}, true},
    };
    for (const auto& c : cases) {
        std::vector<std::string> rows(5, std::string(21, 'L'));
        rows.push_back(std::string(21, 'C'));
        rows.resize(9, std::string(21, 'W'));
        Drop drop(rows);
        // Amphibious transports move 4 steps, no research added: half their reach is 2.
        Country& uk = *drop.campaign->country_array.item(C::uk);
        uk.combat_target_info.item(U::amphibious_transport)->ap = 4;
        uk.research->level_array.put(0, ResearchConstants::amphibious_warfare);
        auto landing = drop.plan(c.kind, 9, 3);
        landing->goal_position_list.extend(std::make_shared<MapPosition>(9, 7));
        drop.german(9, 3, U::corps);
        for (const Transport& t : c.transports) {
            auto ship = place_unit(*drop.campaign, t.x, 7, C::uk, U::amphibious_transport);
            ship->action_points = t.action_points;
            drop.campaign->plan_map.put(landing, t.x, 7);
        }
        Game& game = drop.start();
        ASSERT_EQ(game.calculate_distance_between_positions({15, 7}, {9, 7}), 3.0f);
        animate_paratroop_unit_combat(drop.game(), drop.view().pass_context, drop.view());
        EXPECT_EQ(drop.unit->prepared, c.readied) << c.name;
        EXPECT_EQ(drop.campaign->plan_map.item(1, 3), c.readied ? landing : nullptr) << c.name;
    }
}

// Under the fog of war a hidden enemy beside the landing tile shows itself and strikes first when it expects
// to lose no more than the paratroops; else the paratroops strike once at the weakest enemy they see. Either
// way they hold the landing tile, and their plan lets them go.
TEST(ParatroopDrops, AHiddenEnemyAtTheLandingEndsTheDrop)
{
    for (const bool ambush : {true, false}) {
        Drop drop;
        drop.fog_of_war = true;
        drop.readied();
        drop.plan_at_unit(P::offensive, {7, 3});
        auto hidden = drop.german(7, 4, U::corps);
        drop.campaign->fog_of_war_map.put(Fog::hidden, 7, 4); // not seen by the Allies
        auto seen = drop.german(7, 2, U::corps);
        // The ambusher's attack against the paratroops' defence.
        TargetMap::arm(*hidden, ambush ? 4.0f : 0.0f, 0.0f);
        TargetMap::arm(*drop.unit, 2.0f, ambush ? 0.0f : 4.0f);
        Game& game = drop.start();
        game.add_unit(drop.unit, {7, 3}); // as it will stand once landed
        ASSERT_EQ(game.calculate_estimated_attacker_losses({7, 4}, {7, 3}, true, false) <=
                      game.calculate_estimated_defender_losses({7, 4}, {7, 3}, true, false, false),
                  ambush);
        game.remove_unit({7, 3});
        animate_paratroop_unit_combat(drop.game(), drop.view().pass_context, drop.view());

        EXPECT_EQ(drop.where(), Cell(7, 3)) << ambush;
        EXPECT_EQ(drop.view().contacts, std::vector<MapPosition>{MapPosition(7, 4)}) << ambush;
        const std::vector<std::pair<Cell, Cell>> expected = {ambush ? std::make_pair(Cell(7, 4), Cell(7, 3))
                                                                    : std::make_pair(Cell(7, 3), Cell(7, 2))};
        EXPECT_EQ(drop.combats, expected) << ambush;
        EXPECT_EQ(seen->strength, ambush ? 10 : 7) << ambush;
        EXPECT_EQ(drop.campaign->plan_map.item(1, 3), nullptr) << ambush;
        EXPECT_EQ(drop.campaign->plan_map.item(7, 3), nullptr) << ambush;
    }
}

} // namespace paratroop_drops_test
} // namespace qvk::testing
