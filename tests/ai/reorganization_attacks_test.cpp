// The attacks that follow the computer's reorganisation and fortification moves: a land unit that ends its move
// with an enemy in its strike range attacks, unless it is an HQ or a gun (anti-air, artillery, rockets); a
// warship attacks from where it ends; an engineer on its way to a fortification site fights too, and starts
// building once the site is clear. Only units of a country at war attack. The enemy here is a German anti-tank
// unit, which threatens no tile, so that every kind of unit may end within its reach.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ai/passes/fortification.h"
#include "ai/passes/reorganization.h"
#include "ai/reorganization_map.h"
#include "ai/target_map.h"
#include "model/combat_target_struct.h"
#include "model/engineers.h"
#include "support/country_ids.h"
#include "support/plan_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace reorganization_attacks_test {

using C = CountryIdConstants;
using P = PlanIdConstants;
using U = UnitIdConstants;
using testing::place_unit;
using testing::Reorganization;
using testing::TargetMap;

// Every unit strikes two tiles far; every strike destroys what it hits.
struct Front : Reorganization {
    explicit Front(std::shared_ptr<Campaign> map = testing::uniform_campaign(16, 10)) : Reorganization(map)
    {
        window.texts.emplace("#COMBAT=", "Combat");
        window.texts.emplace("#FORTIFICATION=", "Fortification");
        window.strike = [this](const MapPosition&, const MapPosition& d) {
            if (auto hit = campaign->unit_map.item(d.x, d.y)) hit->strength = 0;
        };
    }
    std::shared_ptr<Unit> briton(int x, int y, int type)
    {
        auto unit = ours(x, y, type);
        unit->strikes = 1;
        unit->combat_target_info->sr = 2;
        TargetMap::arm(*unit, 5.0f, 1.0f);
        return unit;
    }
    std::shared_ptr<Unit> german(int x, int y, int type)
    {
        auto unit = place_unit(*campaign, x, y, C::germany, type);
        unit->strength = 1;
        TargetMap::arm(*unit, 0.0f, 0.0f);
        testing::tile(*campaign, x, y).country_id = testing::tile(*campaign, x, y).control_id = C::germany;
        return unit;
    }
    int attacks() const
    {
        int n = 0;
        for (const std::string& line : window.lines) n += line.rfind("Combat(", 0) == 0;
        return n;
    }
    // Whether the unit, where it stands, has a target it would choose.
    bool target_in_reach(const std::shared_ptr<Unit>& unit)
    {
        const MapPosition at = where(unit);
        Game& game = window.game;
        return game.calculate_weakest_attackable_enemy_position(at, game.calculate_unit_strike_range_list(at), true) !=
               nullptr;
    }
};

const MapPosition enemy_at(9, 4);

TEST(ReorganizationAttacks, ALandUnitThatEndsItsMoveWithinReachOfTheEnemyAttacksUnlessItIsAnHqOrAGun)
{
    const struct {
        int type;
        bool at_war;
        bool attacks;
    } cases[] = {
        {U::corps, true, true},     {U::tank_group, true, true}, {U::anti_tank, true, true}, {U::hq, true, false},
        {U::anti_air, true, false}, {U::artillery, true, false}, {U::rockets, true, false},  {U::corps, false, false},
    };
    for (const auto& c : cases) {
        Front t;
        auto enemy = t.german(enemy_at.x, enemy_at.y, U::anti_tank);
        auto unit = t.briton(4, 4, c.type);
        unit->strength = 10;
        auto plan = t.plan(P::offensive, {enemy_at});
        t.assign(plan, 4, 4);
        if (!c.at_war) t.uk().activation = 50;

        handle_land_unit_reorganization(t.window.game, t.window.pass_context, t.window);

        const MapPosition end = t.where(unit);
        ASSERT_FALSE(end == MapPosition(4, 4)) << "type " << c.type;
        EXPECT_EQ(t.campaign->plan_map.item(end.x, end.y), plan) << "type " << c.type;
        EXPECT_EQ(t.attacks(), c.attacks ? 1 : 0) << "type " << c.type;
        EXPECT_EQ(t.campaign->unit_map.item(enemy_at.x, enemy_at.y) == nullptr, c.attacks) << "type " << c.type;
        // The units that held back had their target in reach.
        if (!c.attacks && c.at_war) {
            EXPECT_TRUE(t.target_in_reach(unit)) << "type " << c.type;
        }
        EXPECT_EQ(unit->action_points, 0) << "type " << c.type;
        EXPECT_EQ(unit->strikes, 0) << "type " << c.type;
    }
}

const std::vector<std::string> coast_and_sea = {
    "LLLLLLLLLLLLLLLL", "CCCCCCCCCCCCCCCC", "WWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWW",
    "WWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWW",
};

TEST(ReorganizationAttacks, AWarshipAttacksFromWhereItsMoveEndsWhenItsCountryIsAtWar)
{
    for (bool at_war : {true, false}) {
        Front t(testing::drawn_campaign(coast_and_sea));
        t.window.game.calculate_naval_connection_map(true);
        const MapPosition goal(12, 5);
        auto enemy = t.german(goal.x, goal.y, U::transport);
        auto ship = t.briton(4, 5, U::cruiser);
        ship->supply = 10;
        t.assign(t.plan(P::offensive, {goal}), 4, 5);
        if (!at_war) t.uk().activation = 50;

        handle_naval_unit_reorganization(t.window.game, t.window.pass_context, t.window);

        ASSERT_FALSE(t.where(ship) == MapPosition(4, 5)) << "at war " << at_war;
        EXPECT_EQ(t.attacks(), at_war ? 1 : 0) << "at war " << at_war;
        EXPECT_EQ(t.campaign->unit_map.item(goal.x, goal.y) == nullptr, at_war) << "at war " << at_war;
        if (!at_war) {
            EXPECT_TRUE(t.target_in_reach(ship));
        }
    }
}

TEST(ReorganizationAttacks, AnEngineerFightsWhereItsMoveEndsAndStartsBuildingOnceItsSiteIsClear)
{
    for (bool at_war : {true, false}) {
        Front t;
        const MapPosition site(7, 4);
        auto enemy = t.german(8, 4, U::anti_tank);
        auto engineer = std::static_pointer_cast<Engineers>(t.briton(4, 4, U::engineers));
        auto plan = t.plan(P::fortify, {site});
        t.assign(plan, 4, 4);
        if (!at_war) t.uk().activation = 50;

        animate_fortification(t.window.game, t.window.pass_context, t.window);

        ASSERT_EQ(t.where(engineer), site) << "at war " << at_war;
        EXPECT_EQ(t.attacks(), at_war ? 1 : 0) << "at war " << at_war;
        EXPECT_EQ(t.campaign->unit_map.item(8, 4) == nullptr, at_war) << "at war " << at_war;
        // At war it builds because it cleared its site; at peace an enemy beside it does not matter.
        EXPECT_TRUE(engineer->fortification_start_date) << "at war " << at_war;
    }
}

} // namespace reorganization_attacks_test
} // namespace qvk
