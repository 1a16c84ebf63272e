// The computer's warships strike. Destroyers hunt submarines; the whole fleet and the submarines (not the
// transports) strike what the best attack position finds. A ship strikes from where it stands, or moves to
// the tile to strike from when that is worth the risk, as often as its strikes allow; one that spent its
// strikes from where it stood sails on along its route, or home to a port when it is damaged or has none.
//
// Each call walks the naval list twice: first the ships with two strikes or more, which strike again and
// again, then every ship left with action points, which strikes once.
#include <optional>

#include "ai/passes/combat_passes.h"
#include "ai/passes/pass_step.h"
#include "ai/passes/pass_view.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/map_edge.h"
#include "model/resource.h"
#include "model/tile.h"
#include "rules/combat/combat_flags.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "support/options.h"
#include "support/plan_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "support/vorn_delay.h"

namespace qvk {

namespace {

using U = UnitIdConstants;

constexpr TypeId sea_steps = TypeIdConstants::water;
constexpr int32_t strike_action_point_entry = 12; // of the campaign's movement cost list

using Route = std::shared_ptr<LinkedList<std::shared_ptr<MapPosition>>>;

class SeaStrikes {
public:
    // The destroyer hunt, or (whole_fleet) every warship and submarine against any target.
    SeaStrikes(Game& game, PassContext& context, PassView& view, bool whole_fleet)
        : game_(game), context_(context), view_(view), campaign_(*game_.campaign), whole_fleet_(whole_fleet)
    {}

    void run()
    {
        draw_pass_opening_line(view_);
        for (const bool repeated : {true, false}) {
            const PositionValueList& positions = game_.sorted_offensive_naval_unit_list;
            for (int32_t i = 1; i <= positions.count(); ++i) {
                process_pending_message();
                const MapPosition position = positions.i_th(i);
                if (candidate(position, repeated)) handle(position, repeated);
            }
        }
    }

private:
    Game& game_;
    PassContext& context_;
    PassView& view_;
    Campaign& campaign_;
    const bool whole_fleet_;
    std::string dots_ = ".";

    // ---- the candidate in hand and its working values ----
    std::shared_ptr<Unit> unit_;
    MapPosition from_;
    bool repeated_ = true;
    bool at_war_ = false;
    Route route_;
    std::shared_ptr<MapEdge> best_; // the best attack position (the whole fleet's choice)
    std::optional<MapPosition> attack_tile_, target_, amphibious_goal_;
    std::shared_ptr<Unit> target_unit_;
    const Tile* target_tile_ = nullptr;
    std::shared_ptr<Resource> target_resource_;
    std::shared_ptr<Unit> interceptor_;

    bool candidate(const MapPosition& position, bool repeated) const
    {
        const Unit* unit = campaign_.unit_map.item(position.x, position.y).get();
        if (!unit || unit->action_points == 0 || unit->strength < 5) return false;
        if (repeated && unit->strikes < 2) return false;
        const bool kind =
            whole_fleet_ ? unit->id != U::transport && unit->id != U::amphibious_transport : unit->id == U::destroyer;
        return kind && at_war(unit->country_id);
    }

    bool at_war(int32_t country_id) const { return checked_country(campaign_, country_id).is_at_war(); }
    std::shared_ptr<Unit> unit_at(const MapPosition& p) const { return campaign_.unit_map.item(p.x, p.y); }
    bool stands(const MapPosition& p) const { return game_.has_unit(p); }

    void handle(const MapPosition& position, bool repeated)
    {
        unit_ = unit_at(position);
        from_ = position;
        repeated_ = repeated;
        at_war_ = at_war(unit_->country_id);
        best_ = nullptr;
        attack_tile_ = target_ = amphibious_goal_ = std::nullopt;
        target_unit_ = nullptr;
        target_tile_ = nullptr;
        target_resource_ = nullptr;
        interceptor_ = nullptr;

        draw_searching_text(view_, dots_);
        route_ = campaign_.waypoint_map.item(from_.x, from_.y);
        context_.unit_movement_list = game_.calculate_unit_movement_range_list(*unit_, from_, PositionList());
        if (!whole_fleet_) context_.unit_operate_list.wipe_out();

        choose_target();
        if (attack_tile_ && (whole_fleet_ || in_sight(*target_))) read_target();
        if (!attack_tile_ || (!whole_fleet_ && !target_unit_)) return;
        if (*attack_tile_ == from_)
            strike_from_where_it_stands();
        else
            approach_and_strike();
    }

    // The destroyer strikes only submarines: the best attack position when it aims at one and no submarine
    // can reach the destroyer, else the tile nearest the submarine that can.
    void choose_target()
    {
        if (whole_fleet_ || !game_.enemy_units_within_range_of_position(1, from_, U::sub, 1.0f, true, false)) {
            best_ = game_.calculate_best_attack_position(from_, from_, context_.unit_movement_list);
            if (!best_) return;
            attack_tile_ = *best_->node1;
            target_ = *best_->node2;
            const Unit* aimed_at = unit_at(*target_).get();
            if (!whole_fleet_ && (!aimed_at || aimed_at->id != U::sub)) attack_tile_ = std::nullopt;
            return;
        }
        const auto hunted = game_.enemy_unit_position_within_range_of_position(from_, U::sub, 1.0f, true, false);
        if (!hunted) return;
        target_ = *hunted;
        if (auto tile = nearest_tile_to(*hunted)) attack_tile_ = *tile;
    }

    // Seen by the side to move (with the fog of war off everything is).
    bool in_sight(const MapPosition& p) const
    {
        return !game_.options->fog_of_war || qvk::in_sight(campaign_.fog_of_war_map.item(p.x, p.y));
    }

    void read_target()
    {
        amphibious_goal_ = nearest_amphibious_goal(*attack_tile_);
        target_tile_ = &game_.tile_at(*target_);
        target_unit_ = unit_at(*target_);
        target_resource_ = campaign_.resource_map.item(target_->x, target_->y);
    }

    // The goal nearest (by sea) to the tile among the amphibious plans of the unit's country or controller.
    std::optional<MapPosition> nearest_amphibious_goal(const MapPosition& tile)
    {
        std::optional<MapPosition> nearest;
        float best = 1000.0f;
        for (const auto& plan : campaign_.plan_event_list) {
            if (plan->id != PlanIdConstants::amphibious && plan->id != PlanIdConstants::amphibious_minor) continue;
            if (plan->country_id != unit_->country_id && plan->country_id != unit_->control_id) continue;
            if (plan->goal_position_list.is_empty()) continue;
            const MapPosition goal = *plan->goal_position_list.last();
            const float d = game_.calculate_distance_between_naval_positions(tile, goal);
            if (d < best) {
                best = d;
                nearest = goal;
            }
        }
        return nearest;
    }

    std::shared_ptr<MapPosition> nearest_tile_to(const MapPosition& goal)
    {
        context_.unit_operate_list.wipe_out();
        return game_.calculate_position_nearest_desired_destination_position(
            from_, goal, context_.unit_movement_list, context_.unit_operate_list, 0, 0, 0, false, false, true);
    }

    // ---- the strikes ----

    // The destroyer's line has an empty tag; the whole fleet's shows the best attack position's weight.
    std::string combat_tag() const { return whole_fleet_ ? weight_tag(best_->weight) : std::string(); }

    std::shared_ptr<MapPosition> new_target_from(const MapPosition& tile, bool moved)
    {
        return game_.calculate_weakest_attackable_enemy_position(tile, game_.calculate_unit_strike_range_list(tile),
                                                                 moved);
    }

    // One strike on the target from `tile`: a carrier meets the enemy's fighters first; a submarine away
    // from any port may dive instead of being hit.
    void strike_once(const MapPosition& tile, bool moved)
    {
        const MapPosition target = *target_;
        draw_combat_line(view_, combat_tag(), unit_->id);
        const std::shared_ptr<Unit> defender = unit_at(target);
        const int32_t strength_before = unit_->strength;
        if (unit_->id == U::carrier &&
            game_.enemy_air_fleet_within_range_of_position(
                target, {.within_spotting_range = true, .with_action_points = true, .intercept_mode = true})) {
            // A fighter base the search cannot name does not intercept.
            if (const auto base = game_.enemy_air_fleet_position_within_range_of_position(
                    target, {.within_spotting_range = true, .with_action_points = true, .intercept_mode = true})) {
                interceptor_ = unit_at(*base);
                view_.pass_combat(*base, tile, {.defensive_fire = true, .interceptor_fire = true});
                unit_->strength = context_.replay_list.last()->value_2;
            }
        }
        if (!game_.has_resource(target) && defender && defender->id == U::sub &&
            game_.submarine_dives_from_attack(*unit_, *defender)) {
            record_submarine_dive(game_, context_, view_, tile, target);
        } else if (unit_->strength != 0) {
            view_.pass_combat(tile, target, {.attack_variant = moved});
        }
        // A carrier that moved goes on at the strength it had; the records carry the interception.
        if (moved && unit_->id == U::carrier) unit_->strength = strength_before;
        view_.pass_play();
        context_.replay_list.wipe_out();
        view_.pass_working_line("");
    }

    void lower_strikes() { unit_->strikes = unit_->strikes >= 2 ? unit_->strikes - 1 : 0; }

    void charge_strike()
    {
        const int32_t cost = campaign_.movement_cost_list.i_th(strike_action_point_entry);
        unit_->action_points = std::max(0, unit_->action_points - cost);
    }

    // The strikes on the target from `tile`: again and again (a new target once one is gone) in the
    // repeated run, once in the single one. Strikes without moving cost action points.
    void strike_from(const MapPosition& tile, bool moved)
    {
        if (whole_fleet_) target_ = *best_->node2;
        // The single run strikes once even with no strikes left: it looks only at action points.
        while ((unit_->strikes != 0 || !repeated_) && target_) {
            strike_once(tile, moved);
            if (!moved) charge_strike();
            if (!repeated_) {
                unit_->strikes = 0;
                return;
            }
            lower_strikes();
            if (!stands(tile)) {
                unit_->strikes = 0;
            } else if (!stands(*target_)) {
                const auto next = new_target_from(tile, moved);
                target_ = next ? std::optional<MapPosition>(*next) : std::nullopt;
            }
        }
    }

    void strike_from_where_it_stands()
    {
        strike_from(from_, false);
        draw_pass_opening_line(view_);

        if (!target_) return; // no target left: the unit keeps what it has for a later pass
        if (!stands(from_)) {
            if (campaign_.plan_map.item(from_.x, from_.y)) game_.remove_entry_from_plan(from_);
        } else {
            sail_on();
        }
        unit_->action_points = 0;
        unit_->strikes = 0;
        if (interceptor_) {
            interceptor_->action_points = 0;
            interceptor_->strikes = 0;
        }
    }

    // ---- moves ----

    // The nearest port out of the enemy's reach, else the nearest port, else the unit's own tile.
    MapPosition home_port()
    {
        auto port = game_.calculate_nearest_non_threatened_port_position(from_, true, at_war_);
        if (!port) port = game_.calculate_nearest_port_position(from_, true, false, at_war_);
        return port ? *port : from_;
    }

    std::optional<MapPosition> next_waypoint() const
    {
        if (!route_ || route_->is_empty() || unit_->strength < 5) return std::nullopt;
        return *route_->i_th(route_->count() >= 2 ? 2 : 1);
    }

    // Where the unit sails after its strikes: its next waypoint (or a free loop tile next to it when one of
    // the side's loop units holds it), home when damaged or without a route.
    MapPosition onward_destination()
    {
        const std::optional<MapPosition> waypoint = next_waypoint();
        if (!waypoint) return home_port();
        const int32_t side = unit_->control_id;
        if (stands(*waypoint) && game_.is_loop_position(*waypoint, side) && game_.adjacent_loop(*waypoint, side, true))
            if (const auto free = game_.adjacent_loop_position(*waypoint, side, true)) return *free;
        return *waypoint;
    }

    // Which movement range the onward move uses (0 the ordinary one, 1 clear of enemy resources and
    // ships, 2 clear of enemy resources): big ships vary it under the fog of war, so they are harder to
    // predict.
    int32_t onward_range_kind()
    {
        if (unit_->id == U::sub || unit_->id == U::destroyer || !game_.options->fog_of_war) return 1;
        if (game_.random_boolean(50)) return 1;
        return game_.random_boolean(50) ? 2 : 0;
    }

    void sail_on()
    {
        const MapPosition destination = onward_destination();
        if (destination == from_) {
            advance_route(from_, false);
            return;
        }
        const int32_t kind = onward_range_kind();
        if (kind == 0)
            context_.unit_movement_list = game_.calculate_unit_movement_range_list(*unit_, from_, PositionList());
        else
            context_.unit_movement_list =
                game_.calculate_unit_movement_range_list_for_ai_naval_units(*unit_, from_, true, kind == 1);
        const auto tile = nearest_tile_to(destination);
        if (!tile || *tile == from_) {
            advance_route(from_, false);
            return;
        }
        finish_move(move_to_strike(game_, context_, view_, from_, *tile, kind, false));
    }

    // Whether a ship moves to strike: near enough, or its target is worth the trip (a landing goal near, a
    // port to fall back to, friends near the target, an enemy on its own country's coast, a ship to hunt).
    bool worth_approaching()
    {
        const MapPosition tile = *attack_tile_;
        const MapPosition port = home_port();
        const int32_t target_kind = target_unit_ ? target_unit_->id : -1;
        const bool sub = unit_->id == U::sub;
        auto port_within = [&](const MapPosition& p, int32_t range) {
            return game_.position_within_range_of_other_position(tile, p, range, sea_steps);
        };
        if (game_.calculate_distance_between_naval_positions(from_, tile) <= 3.0f) return true;
        if (amphibious_goal_ && game_.calculate_distance_between_naval_positions(tile, *amphibious_goal_) <= 8.0f)
            return true;
        if (target_kind == U::corps && port_within(port, 3)) return true;
        if (target_kind == U::army && port_within(port, 5)) return true;
        if (target_resource_ && port_within(port, 3)) return true;
        const auto any_port = game_.calculate_nearest_port_position(from_, true, false, at_war_);
        if (any_port && port_within(*any_port, 3)) return true;
        for (int32_t kind : {U::battleship, U::cruiser, U::destroyer, U::carrier, U::sub})
            if (game_.friendly_units_within_range_of_position(1, *target_, kind, 1.0f, true, false)) return true;
        if (target_unit_ && target_unit_->type_id == TypeIdConstants::land && !sub &&
            target_tile_->country_id == unit_->country_id)
            return true;
        const bool prey = target_kind == U::transport || target_kind == U::amphibious_transport;
        if (!sub && (target_kind == U::sub || prey)) return true;
        return sub && prey;
    }

    void approach_and_strike()
    {
        if (!worth_approaching()) return;
        context_.unit_movement_list = game_.calculate_unit_movement_range_list(*unit_, from_, PositionList());
        const std::optional<MapPosition> end = move_to_strike(game_, context_, view_, from_, *attack_tile_, 0, true);
        if (end && !context_.last_pass_move.contact && at_war_) strike_from(*end, true);
        finish_move(end);
    }

    // The route advance at the tile reached, then the plan entry and the route go with the unit (or with
    // it when it was lost on arrival).
    void finish_move(const std::optional<MapPosition>& moved_to)
    {
        const std::optional<MapPosition> end = moved_to && unit_at(*moved_to) == unit_ ? moved_to : std::nullopt;
        if (end) advance_route(*end, true);
        if (end && *end == from_) return;
        auto carry = [&](auto& map) {
            if (end) map.put(map.item(from_.x, from_.y), end->x, end->y);
            map.put(nullptr, from_.x, from_.y);
        };
        carry(campaign_.plan_map);
        carry(campaign_.waypoint_map);
    }

    // The next waypoint is passed once the unit is on it or within 3 of it by sea (onto a loop tile of the
    // side only from another one).
    void advance_route(const MapPosition& at, bool moved)
    {
        if (!route_ || route_->count() < 2) return;
        if (moved && !stands(at)) return;
        const MapPosition waypoint = *route_->i_th(2);
        const int32_t side = unit_->control_id;
        const bool reached =
            waypoint == at || (game_.position_within_range_of_other_position(waypoint, at, 3, sea_steps) &&
                               (!game_.is_loop_position(waypoint, side) || game_.is_loop_position(at, side)));
        if (reached) route_->remove_i_th(2);
    }
};

} // namespace

void animate_destroyer_unit_combat(Game& game, PassContext& context, PassView& view)
{
    SeaStrikes(game, context, view, false).run();
}

void animate_naval_combat(Game& game, PassContext& context, PassView& view)
{
    SeaStrikes(game, context, view, true).run();
}

} // namespace qvk
