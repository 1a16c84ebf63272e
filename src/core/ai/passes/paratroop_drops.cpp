// The computer's paratroops drop in two turns. In the first a unit is readied for the goal of one of its
// country's offensives or landings that lies beyond its walk but within its drop: its tile joins that plan
// and it rests for the turn. In a later one it drops on or next to the goal (a unit without a plan next to
// the nearest landing goal), may suffer landing casualties, and holds the landing tile or moves on into a
// city or to the tile to attack from, and strikes.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/passes/combat_passes.h"
#include "ai/passes/pass_context.h"
#include "ai/passes/pass_step.h"
#include "ai/passes/pass_view.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/map_edge.h"
#include "model/paratroops.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/tile.h"
#include "model/weather.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "support/country_ids.h"
#include "support/plan_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "support/vorn_delay.h"
#include "support/weather_states.h"

namespace qvk {

namespace {

using U = UnitIdConstants;
using P = PlanIdConstants;

// The kinds of enemy that keep paratroops on a town or fortress they could lose.
const std::vector<int32_t> threats_to_held_towns = {U::corps,      U::army,       U::commando, U::engineers,
                                                    U::paratroops, U::tank_group, U::partisans};

bool offensive_goal(int32_t plan_id) { return plan_id == P::build_up_offensive || plan_id == P::offensive; }
bool landing_goal(int32_t plan_id) { return plan_id == P::build_up_amphibious || plan_id == P::amphibious; }

class ParatroopDrops {
public:
    ParatroopDrops(Game& game, PassContext& context, PassView& view)
        : game_(game), context_(context), view_(view), campaign_(*game.campaign)
    {}

    void run()
    {
        draw_pass_opening_line(view_);
        walk([&](const MapPosition& p) { ready(p); });
        draw_pass_opening_line(view_);
        walk([&](const MapPosition& p) { drop(p); });
    }

private:
    Game& game_;
    PassContext& context_;
    PassView& view_;
    Campaign& campaign_;

    template <class Handle>
    void walk(Handle&& handle)
    {
        const PositionValueList& positions = game_.sorted_offensive_land_unit_list;
        for (int32_t i = 1; i <= positions.count(); ++i) {
            process_pending_message();
            handle(positions.i_th(i));
        }
    }

    std::shared_ptr<Paratroops> paratroops_at(const MapPosition& p) const
    {
        return std::dynamic_pointer_cast<Paratroops>(campaign_.unit_map.item(p.x, p.y));
    }
    const Country& country_of(const Unit& unit) const { return checked_country(campaign_, unit.country_id); }
    bool at_war(const Unit& unit) const { return country_of(unit).activation == Country::at_war; }
    // A unit on a village, town, capital or fort stays there while an enemy that could take it is in reach.
    bool may_leave(const MapPosition& p) { return may_leave_position(game_, p, threats_to_held_towns); }
    PlanEvent* plan_at(const MapPosition& p) const { return campaign_.plan_map.item(p.x, p.y).get(); }
    void leave_plan(const MapPosition& p)
    {
        if (plan_at(p)) game_.remove_entry_from_plan(p);
    }
    void rest(Unit& unit)
    {
        unit.action_points = 0;
        unit.strikes = 0;
    }

    // ---- the first turn: readied for a plan's goal ----

    void ready(const MapPosition& p)
    {
        const std::shared_ptr<Paratroops> unit = paratroops_at(p);
        if (!unit || unit->prepared || unit->action_points == 0 || unit->strength <= 5) return;
        if (unit->supply < country_of(*unit).paratroops_supply || !at_war(*unit) || !may_leave(p)) return;
        for (const auto& plan : campaign_.plan_event_list) {
            if (unit->prepared) break;
            ready_for(*unit, p, plan);
        }
    }

    // The unit is readied for the plan when the goal is beyond its walk, within its drop, it is not in
    // contact with the enemy, and the goal is free or will be fought for.
    void ready_for(Paratroops& unit, const MapPosition& p, const std::shared_ptr<PlanEvent>& plan)
    {
        if (!offensive_goal(plan->id) && !landing_goal(plan->id)) return;
        if (plan->country_id != unit.country_id || plan->goal_position_list.is_empty()) return;
        const MapPosition goal = *plan->goal_position_list.first();
        const Map<int32_t>& areas = game_.land_connection_map;
        const bool neutral_goal = game_.tile_at(goal).control_id == CountryIdConstants::neutral;
        const bool beyond_walk = areas.item(p.x, p.y) != areas.item(goal.x, goal.y) ||
                                 game_.calculate_distance_between_land_positions(p, goal, true, neutral_goal) - 1.0f >
                                     float(unit.combat_target_info->maximum_action_points());
        if (!beyond_walk) return;

        const int32_t action_points = unit.action_points;
        unit.action_points = std::max(unit.combat_target_info->opr, 1);
        unit.prepared = true;
        if (drop_possible(unit, p, *plan, goal)) {
            campaign_.plan_map.put(plan, p.x, p.y);
            rest(unit);
            return;
        }
        unit.prepared = false;
        unit.action_points = action_points;
    }

    bool drop_possible(const Paratroops& unit, const MapPosition& p, const PlanEvent& plan, const MapPosition& goal)
    {
        if (game_.calculate_distance_between_positions(p, goal) > float(unit.action_points)) return false;
        if (game_.adjacent_units(1, p, TypeIdConstants::land, TypeIdConstants::land, true, true)) return false;
        if (!game_.has_unit(goal)) return true;
        if (offensive_goal(plan.id)) return game_.friendly_units_within_range_of_offensive_goal_position(goal);
        // An occupied landing goal is dropped on when half the landing's amphibious transports (rounded up)
        // can reach its coast.
        const int32_t transports = game_.plan_unit_type_count(plan, U::amphibious_transport);
        return game_.amphibious_transports_within_range_of_coastal_position(plan, (transports + 1) / 2, 0.5f);
    }

    // ---- a later turn: the drop ----

    void drop(const MapPosition& p)
    {
        const std::shared_ptr<Paratroops> unit = paratroops_at(p);
        if (!unit || !unit->prepared || (unit->action_points == 0 && unit->strikes == 0)) return;
        if (unit->strength <= 5 || !at_war(*unit) || grounded(p) || !may_leave(p)) return;
        const PlanEvent* plan = plan_at(p);
        if (plan && plan->id != P::offensive && plan->id != P::amphibious && plan->id != P::amphibious_minor &&
            plan->id != P::transport && plan->id != P::transport_minor)
            return;

        context_.unit_movement_list = game_.calculate_unit_movement_range_list(*unit, p, PositionList());
        const std::optional<MapPosition> tile = plan && !plan->goal_position_list.is_empty()
                                                    ? drop_tile_for(p, *plan->goal_position_list.first())
                                                    : drop_tile_without_plan(*unit, p);
        if (!tile) return;
        const MapPosition here = *tile == p ? strike_without_dropping(*unit, p) : drop_on(*unit, p, *tile);
        leave_plan(here);
    }

    // Rain, fog, snow and sandstorms keep paratroops on the ground.
    bool grounded(const MapPosition& p) const
    {
        if (!game_.options->weather) return false;
        const int32_t zone = campaign_.weather_map.item(p.x, p.y);
        if (zone == no_weather_zone) return false;
        const Sky sky = campaign_.weather_zone_list.i_th(zone)->secondary;
        return sky == Sky::rain_fog || sky == Sky::snow || sky == Sky::sandstorms;
    }

    std::optional<MapPosition> node1_of(const std::shared_ptr<MapEdge>& attack) const
    {
        return attack ? std::optional<MapPosition>(*attack->node1) : std::nullopt;
    }

    // The goal itself when it is free and in reach, else the tile to attack it from, else the tile in reach
    // nearest to it.
    std::optional<MapPosition> drop_tile_for(const MapPosition& p, const MapPosition& goal)
    {
        if (!game_.has_unit(goal) && game_.edge_list_has_map_position(context_.unit_movement_list, goal)) return goal;
        if (auto tile = node1_of(game_.calculate_best_attack_position(p, goal, context_.unit_movement_list)))
            return tile;
        context_.unit_operate_list.wipe_out();
        const auto nearest = game_.calculate_position_nearest_desired_destination_position(
            p, goal, context_.unit_movement_list, context_.unit_operate_list, 0, 0, 0, false, false, true);
        return nearest ? std::optional<MapPosition>(*nearest) : std::nullopt;
    }

    // Without a plan: next to the nearest landing goal of the country that it can drop within 5 of, else
    // the tile to attack from around its own tile.
    std::optional<MapPosition> drop_tile_without_plan(const Unit& unit, const MapPosition& p)
    {
        float best = 1000.0f;
        std::optional<MapPosition> chosen;
        for (const auto& plan : campaign_.plan_event_list) {
            if (plan->id != P::amphibious && plan->id != P::amphibious_minor) continue;
            if (plan->country_id != unit.country_id || plan->goal_position_list.is_empty()) continue;
            const MapPosition goal = *plan->goal_position_list.first();
            const float distance = game_.calculate_distance_between_positions(p, goal);
            if (!(distance < best)) continue; // the earlier of equally near goals stays
            const std::optional<MapPosition> tile = drop_tile_for(p, goal);
            if (!tile || game_.calculate_distance_between_land_positions(*tile, goal, true, false) > 5.0f) continue;
            best = distance;
            chosen = tile;
        }
        if (chosen) return chosen;
        return node1_of(game_.calculate_best_attack_position(p, p, context_.unit_movement_list));
    }

    // The best attack position's target, or the weakest enemy in reach; none: no strike. The attack is
    // always made as by a unit that moved (paratroops fight as they land).
    bool strike(const MapPosition& from, const std::shared_ptr<MapEdge>& attack, bool moved)
    {
        const auto target = attack ? attack->node2
                                   : game_.calculate_weakest_attackable_enemy_position(
                                         from, game_.calculate_unit_strike_range_list(from), moved);
        if (!target) return false;
        strike_with_artillery_support(game_, context_, view_, from, *target, true,
                                      attack ? weight_tag(attack->weight) : std::to_string(game_.combat_mode));
        return true;
    }

    MapPosition strike_without_dropping(Paratroops& unit, const MapPosition& p)
    {
        const auto target =
            game_.calculate_weakest_attackable_enemy_position(p, game_.calculate_unit_strike_range_list(p), false);
        if (!target) return p;
        unit.prepared = false;
        unit.action_points = 1;
        unit.strikes = 1;
        strike_with_artillery_support(game_, context_, view_, p, *target, true, std::to_string(game_.combat_mode));
        leave_plan(p);
        rest(unit);
        return p;
    }

    void record(std::shared_ptr<MapPosition> start, std::shared_ptr<MapPosition> end, int32_t value_1, int32_t value_2)
    {
        auto entry = std::make_shared<ReplayStruct>();
        entry->make(std::move(start), std::move(end), value_1, value_2, ReplayAction::move, 0, {}, nullptr, false,
                    false);
        context_.replay_list.extend(entry);
    }

    // The drop onto `tile`, the landing casualties, and what the unit does next: the tile where its plan
    // entry ends.
    MapPosition drop_on(Paratroops& unit, const MapPosition& p, const MapPosition& tile)
    {
        context_.unit_movement_list = game_.calculate_unit_movement_range_list(unit, p, PositionList());
        const std::shared_ptr<MapPosition> contact = contact_next_to(game_, unit, tile, PassStepChoices());
        record(std::make_shared<MapPosition>(p), std::make_shared<MapPosition>(tile), 0, 0);
        // Landing on rough ground or a town may cost the unit: the record tells the strength it keeps.
        int32_t kept = 0;
        if ((campaign_.terrain_map.item(tile.x, tile.y) || campaign_.resource_map.item(tile.x, tile.y)) &&
            game_.random_boolean(50))
            kept = game_.random_integer(unit.strength / 2, unit.strength);
        record(nullptr, nullptr, kept, ReplayStruct::landing_casualties);
        view_.pass_play();
        context_.replay_list.wipe_out();
        if (campaign_.unit_map.item(tile.x, tile.y).get() != &unit) return p; // the replay refused the drop
        game_.update_hq_attached_unit_list_with_new_unit_position(p, tile, unit.country_id);

        if (contact) {
            if (!meet_hidden_enemy(game_, context_, view_, tile, *contact))
                strike_after_pass_move(game_, context_, view_, tile);
            leave_plan(p);
            return p;
        }
        campaign_.plan_map.put(campaign_.plan_map.item(p.x, p.y), tile.x, tile.y);
        campaign_.plan_map.put(nullptr, p.x, p.y);
        hold_or_advance(unit, tile);
        return tile;
    }

    void hold_or_advance(Paratroops& unit, const MapPosition& landed)
    {
        if (unit.strength <= 5 || !may_leave(landed)) {
            strike(landed, nullptr, false);
            unit.strikes = 0;
            return;
        }
        context_.unit_movement_list = game_.calculate_unit_movement_range_list(unit, landed, PositionList());
        std::optional<MapPosition> onward;
        if (const auto city = game_.calculate_capturable_city_position(context_.unit_movement_list)) onward = *city;
        std::shared_ptr<MapEdge> attack;
        if (!onward) {
            const PlanEvent* plan = plan_at(landed);
            const MapPosition goal =
                plan && !plan->goal_position_list.is_empty() ? *plan->goal_position_list.first() : landed;
            attack = game_.calculate_best_attack_position(landed, goal, context_.unit_movement_list);
            onward = node1_of(attack);
        }
        if (!onward) return;
        if (*onward == landed) {
            if (strike(landed, attack, false)) {
                leave_plan(landed);
                rest(unit);
            }
            return;
        }

        context_.unit_movement_list = game_.calculate_unit_movement_range_list(unit, landed, PositionList());
        const std::optional<MapPosition> end = move_to_strike(game_, context_, view_, landed, *onward, 0, true);
        if (!end || !at_war(unit) || context_.last_pass_move.contact) return;
        strike(*end, attack, true);
        unit.strikes = 0;
    }
};

} // namespace

void animate_paratroop_unit_combat(Game& game, PassContext& context, PassView& view)
{
    ParatroopDrops(game, context, view).run();
}

} // namespace qvk
