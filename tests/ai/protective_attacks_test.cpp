// What a unit the computer moves to protect a town does where its move ends: it attacks the enemy beside it
// when its pass lets its kind attack and its country is at war, and a unit put straight onto its tile meets
// the hidden enemy there unless it flies.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ai/passes/pass_step.h"
#include "ai/passes/protective_choices.h"
#include "ai/passes/protective_movement.h"
#include "ai/protective_fixture.h"
#include "ai/target_map.h"
#include "model/country.h"

namespace qvk::testing {
namespace protective_attacks_test {

// A British unit at (2, 2) that is to move to (4, 2), beside a German corps at (5, 2) that its attack from
// there would destroy by the estimates.
struct MoveIntoContact : TargetMap {
    std::shared_ptr<Unit> mover;
    const MapPosition home{2, 2}, end{4, 2}, enemy{5, 2};

    explicit MoveIntoContact(int kind = U::corps, bool town = false)
    {
        mover = briton(home.x, home.y, kind);
        german(enemy.x, enemy.y, U::corps);
        if (town) own_resource(end.x, end.y, R::city)->name = "Leeds";
        leave_target_after_move(home, end, enemy, 0);
        play_on_the_core();
        view().texts = protective_texts();
        view().strike = [this](const MapPosition&, const MapPosition& d) { at(d.x, d.y).strength = 0; };
    }
    // The protective move with the pass's attack rule; by rail, the unit's range is left out so that it
    // moves operationally.
    void move(UnitKindSet attackers, bool by_rail = false)
    {
        prepare_pass_movement(game(), view().pass_context, *mover, home, OperationalMoves::none);
        if (by_rail) view().unit_movement_list.wipe_out();
        ProtectiveMoveChoices how;
        how.step.key = "#PROTECT_CITIES=";
        how.step.tag = "(1): ";
        how.attackers = attackers;
        PassProgress progress;
        ProtectiveMovement(game(), view().pass_context, view()).protective_move(home, end, end, how, progress);
    }
    bool enemy_stands() const { return campaign->unit_map.item(enemy.x, enemy.y) != nullptr; }
};

TEST(ProtectiveAttacks, AMovedUnitAttacksFromItsNewTileWhenThePassLetsItsKindAttack)
{
    const UnitKindSet all_but_corps = UnitKindSet::every_kind().without({U::corps});
    struct Case {
        const char* what;
        UnitKindSet attackers;
        bool at_war, by_rail;
        bool attacks;
    } cases[] = {
        {"every kind attacks", UnitKindSet::every_kind(), true, false, true},
        {"all but the support kinds attack", UnitKindSet::every_kind().without(support_kinds), true, false, true},
        {"the corps is not among the attackers", all_but_corps, true, false, false},
        {"no kind attacks", UnitKindSet(), true, false, false},
        {"its country is not at war", UnitKindSet::every_kind(), false, false, false},
        {"it came by rail", UnitKindSet::every_kind(), true, true, false},
    };
    for (const Case& c : cases) {
        MoveIntoContact map;
        while (map.campaign->movement_cost_list.count() < 19) map.campaign->movement_cost_list.extend(0);
        map.campaign->movement_cost_list.put_i_th(0, 19); // a free ride
        map.campaign->operational_movement_land = true;
        if (!c.at_war) map.campaign->country_array.item(C::uk)->activation = 90;
        map.move(c.attackers, c.by_rail);
        EXPECT_EQ(&map.at(map.end.x, map.end.y), map.mover.get()) << c.what;
        EXPECT_EQ(map.view().strikes_resolved, c.attacks ? 1 : 0) << c.what;
        EXPECT_EQ(map.enemy_stands(), !c.attacks) << c.what;
        const bool combat_line = std::any_of(map.view().lines.begin(), map.view().lines.end(),
                                             [](const std::string& line) { return line.rfind("Combat(", 0) == 0; });
        EXPECT_EQ(combat_line, c.attacks) << c.what;
        if (c.attacks) {
            EXPECT_EQ(map.mover->strikes, 0) << c.what;
        }
    }
}

TEST(ProtectiveAttacks, AHiddenEnemyThatHoldsBackTakesTheSingleStrikeOfAnAttacker)
{
    for (const bool attacker : {true, false}) {
        MoveIntoContact map;
        map.game().options->fog_of_war = true;
        map.campaign->fog_of_war_map.put(Fog::hidden, map.enemy.x, map.enemy.y); // the Allies do not see the corps
        // The hidden corps, unarmed against a well defended corps, expects to lose more than it would
        // inflict, so it holds back.
        TargetMap::arm(*map.mover, 2.0f, 10.0f);
        map.move(attacker ? UnitKindSet::every_kind() : UnitKindSet());
        EXPECT_EQ(map.view().strikes_resolved, attacker ? 1 : 0) << attacker;
        EXPECT_EQ(map.enemy_stands(), !attacker) << attacker;
        // The single strike leaves the strikes as they were.
        EXPECT_EQ(map.mover->strikes, 1) << attacker;
    }
}

// The towns' pass sends a defender into an empty town the German corps beside it could take: a fighting unit
// attacks the corps from there, a gun brought in on foot only holds the town.
TEST(ProtectiveAttacks, ADefenderThatWalksIntoAnEmptyTownAttacksUnlessItIsAGun)
{
    const struct {
        int kind;
        const char* line;
        bool attacks;
    } cases[] = {
        {U::corps, "Cities(1): Corps -> Leeds", true},
        {U::anti_tank, "Cities(4): Anti-tank -> Leeds", true},
        {U::artillery, "Cities(4): Artillery -> Leeds", false},
        {U::rockets, "Cities(4): Rockets -> Leeds", false},
    };
    for (const auto& c : cases) {
        MoveIntoContact map(c.kind, true);
        map.mover->name.clear();
        map.view().texts.insert({{"#ANTI_TANK=", "Anti-tank"}, {"#ARTILLERY=", "Artillery"}, {"#ROCKETS=", "Rockets"}});
        animate_protection_of_cities_and_fortifications(map.game(), map.view().pass_context, map.view());
        EXPECT_EQ(map.campaign->unit_map.item(map.end.x, map.end.y), map.mover) << c.kind;
        EXPECT_NE(std::find(map.view().lines.begin(), map.view().lines.end(), c.line), map.view().lines.end())
            << c.kind;
        EXPECT_EQ(map.view().strikes_resolved, c.attacks ? 1 : 0) << c.kind;
        EXPECT_EQ(map.enemy_stands(), !c.attacks) << c.kind;
    }
}

// The special units' pass puts its guns and aircraft straight onto their tile: a hidden German corps beside
// it shows itself to any of them but an aircraft.
TEST(ProtectiveAttacks, AUnitPutStraightOntoItsTileMeetsAHiddenEnemyUnlessItFlies)
{
    const struct {
        int kind;
        bool meets;
    } cases[] = {{U::anti_air, true}, {U::artillery, true}, {U::rockets, true}, {U::air_fleet, false}};
    for (const auto& c : cases) {
        ProtectiveMap map;
        while (map.campaign->combat_list.count() < 18) map.campaign->combat_list.extend(0.0f); // for the estimates
        auto unit = map.unit(2, 5, c.kind);
        map.unit(5, 5, U::corps, C::germany);
        UnwatchedPassView& window = map.start();
        window.game.options->fog_of_war = true;
        map.campaign->fog_of_war_map.put(Fog::hidden, 5, 5);
        prepare_pass_movement(window.game, window.pass_context, *unit, MapPosition(2, 5), OperationalMoves::none);
        ProtectiveMoveChoices how;
        how.step.key = "#PROTECTIVE_MOVEMENT=";
        how.step.tag = "(3): ";
        how.attackers = UnitKindSet();
        PassProgress progress;
        ProtectiveMovement(window.game, window.pass_context, window)
            .special_unit_move(MapPosition(2, 5), MapPosition(4, 5), MapPosition(4, 5), UnitKindSet{U::hq}, how,
                               progress);
        EXPECT_EQ(map.at(4, 5), unit) << c.kind;
        EXPECT_EQ(window.contacts.size(), c.meets ? 1u : 0u) << c.kind;
    }
}

} // namespace protective_attacks_test
} // namespace qvk::testing
