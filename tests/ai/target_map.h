// A drawn map for the computer's target choice: British attackers, German targets, the Allies to move. The
// estimates are the game's own; the helpers tune strengths and values until an estimate says what a case
// needs, so that each case shows the rule and not the arithmetic of the estimates.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/unwatched_pass_view.h"
#include "events/plan_event.h"
#include "rules/drawn_map.h"
#include "support/country_ids.h"
#include "support/options.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"

namespace qvk::testing {

class TargetMap {
public:
    using C = CountryIdConstants;
    using U = UnitIdConstants;
    using R = ResourceIdConstants;

    explicit TargetMap(std::vector<std::string> rows = std::vector<std::string>(7, std::string(11, 'L')))
        : campaign(drawn_campaign(rows))
    {
        campaign->axis_turn = false;
        // No combat bonuses and no cover anywhere, unless a case gives them.
        campaign->combat_list.wipe_out();
        for (int i = 1; i <= 18; ++i) campaign->combat_list.extend(0.0f);
        for (auto& entry : campaign->terrain_defence_list) *entry = TerrainStruct();
    }

    std::shared_ptr<Campaign> campaign;
    bool fog_of_war = false;
    bool weather = false;

    // Made at the first use, after the units are placed; or the game of a window, once handed over.
    Game& game()
    {
        if (played) return *played;
        if (!made) {
            made = fixtures::game_of(campaign);
            made->options->fog_of_war = fog_of_war;
            made->options->weather = weather;
        }
        return *made;
    }
    // The computer plays the game, made now, on the core alone, watched by `view()`.
    Game& play_on_the_core()
    {
        Game& g = game();
        g.options->ai = true;
        striking.emplace(g);
        return g;
    }
    UnwatchedPassView& view() { return *striking; }
    const UnwatchedPassView& view() const { return *striking; }
    template <class Window>
    Game& play_in(Window& window)
    {
        window.set_game(fixtures::game_of(campaign));
        played = window.game.get();
        played->options->fog_of_war = fog_of_war;
        played->options->weather = weather;
        played->options->ai = true;
        window.ai_turn = true;
        return *played;
    }

    // A unit that attacks with `attack` and defends with `defence` against every class of target.
    std::shared_ptr<Unit> unit(int x, int y, int type, int country_id, float attack = 2.0f, float defence = 0.0f)
    {
        auto placed = place_unit(*campaign, x, y, country_id, type);
        placed->strikes = 1;
        placed->combat_target_info->sr = 1;
        arm(*placed, attack, defence);
        if (country_id != C::uk) control(x, y, country_id);
        return placed;
    }
    std::shared_ptr<Unit> briton(int x, int y, int type, float attack = 2.0f)
    {
        return unit(x, y, type, C::uk, attack);
    }
    std::shared_ptr<Unit> german(int x, int y, int type, float defence = 0.0f)
    {
        return unit(x, y, type, C::germany, 0.0f, defence);
    }

    static void arm(Unit& unit, float attack, float defence)
    {
        arm_attack(unit, attack);
        CombatTargetStruct& v = *unit.combat_target_info;
        for (float* value : {&v.sd, &v.td, &v.ad, &v.bd, &v.nd, &v.cd, &v.ud}) *value = defence;
    }
    static void arm_attack(Unit& unit, float attack)
    {
        CombatTargetStruct& v = *unit.combat_target_info;
        for (float* value : {&v.sa, &v.ta, &v.aa, &v.ba, &v.na, &v.ca, &v.ua, &v.ra}) *value = attack;
    }

    void control(int x, int y, int country_id)
    {
        tile(*campaign, x, y).country_id = country_id;
        tile(*campaign, x, y).control_id = country_id;
    }
    // A German resource (the tile becomes German).
    std::shared_ptr<Resource> resource(int x, int y, int kind, int strength = 5)
    {
        control(x, y, C::germany);
        return place_resource(*campaign, x, y, kind, tile(*campaign, x, y).type_id, strength);
    }
    std::shared_ptr<Resource> own_resource(int x, int y, int kind, int strength = 5)
    {
        return place_resource(*campaign, x, y, kind, tile(*campaign, x, y).type_id, strength);
    }

    // A British plan of the kind aimed at the cell.
    std::shared_ptr<PlanEvent> plan(int kind, int x, int y)
    {
        auto made_plan = std::make_shared<PlanEvent>();
        made_plan->country_id = C::uk;
        made_plan->id = kind;
        made_plan->goal_position_list.extend(std::make_shared<MapPosition>(x, y));
        campaign->plan_event_list.extend(made_plan);
        return made_plan;
    }

    Unit& at(int x, int y) { return *campaign->unit_map.item(x, y); }

    // ---- the estimates of an attack from `from` on `to` ----
    int defender_loss(MapPosition from, MapPosition to, bool moved = false)
    {
        return game().calculate_estimated_defender_losses(from, to, false, moved, false);
    }
    int attacker_loss(MapPosition from, MapPosition to, bool moved = false)
    {
        return game().calculate_estimated_attacker_losses(from, to, false, moved);
    }
    int exchange(MapPosition from, MapPosition to, bool moved = false)
    {
        return game().calcluate_defender_minus_attacker_attack_value(from, to, false, moved);
    }
    int return_fire(MapPosition from, MapPosition to, bool moved = false)
    {
        return game().calcluate_return_fire_value(from, to, false, moved);
    }

    // The target's strength (and, where the rounding of the estimate skips a value, its morale) such that
    // the attack leaves it `remaining` (0: exactly destroyed).
    void leave_target(MapPosition from, MapPosition to, int remaining, bool moved = false)
    {
        Unit& target = at(to.x, to.y);
        for (float morale = target.morale; morale >= 1.0f; morale -= 1.0f) {
            target.morale = morale;
            for (int strength = 1; strength <= 60; ++strength) {
                target.strength = strength;
                if (strength - defender_loss(from, to, moved) == remaining) return;
            }
        }
        FAIL() << "no strength leaves the target at (" << to.x << "," << to.y << ") with " << remaining;
    }
    // The same for an attack by the unit at `home` after it moved to `tile` (it stands on both meanwhile).
    void leave_target_after_move(MapPosition home, MapPosition tile, MapPosition to, int remaining)
    {
        game().add_unit(campaign->unit_map.item(home.x, home.y), tile);
        leave_target(tile, to, remaining, true);
        game().remove_unit(tile);
    }
    // The target's defence such that the attacker expects to lose `loss`.
    void cost_attacker(MapPosition from, MapPosition to, int loss, bool moved = false)
    {
        if (!costs_attacker(from, to, loss, moved)) FAIL() << "no defence costs the attacker " << loss;
    }
    bool costs_attacker(MapPosition from, MapPosition to, int loss, bool moved = false)
    {
        // In quarters of a point, and where those skip the loss, in sixteenths.
        Unit& target = at(to.x, to.y);
        for (int steps : {4, 16})
            for (int step = 0; step <= 100 * steps; ++step) {
                arm(target, 0.0f, float(step) / float(steps));
                if (attacker_loss(from, to, moved) == loss) return true;
            }
        return false;
    }

    // The target's attack such that its counter-attack leaves the return fire of the attack at `balance`.
    void answer_attack(MapPosition from, MapPosition to, int balance, bool moved = false)
    {
        // In quarters of a point, and where those skip the balance, in sixteenths.
        for (int steps : {4, 16})
            for (int step = 0; step <= 100 * steps; ++step) {
                arm_attack(at(to.x, to.y), float(step) / float(steps));
                if (return_fire(from, to, moved) == balance) return;
            }
        FAIL() << "no attack of the target at (" << to.x << "," << to.y << ") answers with " << balance;
    }

    // The attacker's strength and the target's strength and defence such that the attack leaves the target
    // `remaining`, scores `value` and leaves the attacker `kept`.
    void tune_attack(MapPosition from, MapPosition to, int remaining, int value, int kept, bool moved = false)
    {
        for (int strength = 1; strength <= 30; ++strength) {
            at(from.x, from.y).strength = strength;
            leave_target(from, to, remaining, moved);
            const int loss = defender_loss(from, to, moved) - value;
            if (loss < 0 || strength - loss != kept || !costs_attacker(from, to, loss, moved)) continue;
            ASSERT_EQ(at(to.x, to.y).strength - defender_loss(from, to, moved), remaining);
            ASSERT_EQ(exchange(from, to, moved), value);
            ASSERT_EQ(strength - attacker_loss(from, to, moved), kept);
            return;
        }
        FAIL() << "no attack on (" << to.x << "," << to.y << ") scores " << value << " and keeps " << kept;
    }

    // Where the next draws of the random sequence fall in the ranges they are drawn from: all at the low end
    // (2 to 3 draws 2, 1 to 3 draws 1) or all at the high end (2 to 3 draws 3, 2 to 4 draws 4).
    enum class Draw { low, high };
    void next_draws_at(Draw end, int count = 3)
    {
        for (uint32_t seed = 1;; ++seed) {
            RandomSequence sequence;
            sequence.set_seed(seed);
            RandomSequence next = sequence;
            int at_end = 0;
            while (at_end < count) {
                const float r = next.next_real();
                if (end == Draw::low ? r >= 0.25f : r < 0.75f) break;
                ++at_end;
            }
            if (at_end == count) {
                game().rnd = sequence;
                return;
            }
        }
    }

    std::shared_ptr<MapPosition> choose(MapPosition from, PositionValueList candidates, bool moved = false)
    {
        return game().calculate_weakest_attackable_enemy_position(from, candidates, moved);
    }

private:
    std::unique_ptr<Game> made;
    Game* played = nullptr;
    std::optional<UnwatchedPassView> striking;
};

inline PositionValueList cells_at(std::initializer_list<std::pair<int, int>> cells)
{
    PositionValueList list;
    for (auto [x, y] : cells) list.extend(MapPosition(x, y));
    return list;
}

// A movement range by hand: the tiles in the order a flood would list them, the unit's own first.
inline EdgeList range_of(std::initializer_list<std::pair<int, int>> cells)
{
    EdgeList list;
    for (auto [x, y] : cells)
        list.extend(std::make_shared<MapEdge>(nullptr, std::make_shared<MapPosition>(x, y), 0.0f));
    return list;
}

inline std::pair<int, int> cell_of(const std::shared_ptr<MapPosition>& position)
{
    return position ? std::pair<int, int>{position->x, position->y} : std::pair<int, int>{-1, -1};
}

} // namespace qvk::testing
