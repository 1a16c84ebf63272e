// The computer reinforces its threatened towns whose defence is weak against the threat: by land with
// fighting units that may attack on arrival, against the air with air fleets and anti-air.
#include <algorithm>
#include <array>

#include "ai/passes/protective_choices.h"
#include "ai/passes/transport.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/combat_target_struct.h"
#include "model/country.h"
#include "model/land_unit.h"
#include "model/resource.h"
#include "model/tile.h"
#include "rules/game.h"
#include "support/plan_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using U = UnitIdConstants;
using R = ResourceIdConstants;
using T = TypeIdConstants;

using protective::air_kinds;
using protective::land_threat_kinds;

constexpr UnitKindSet not_sent_by_land{U::hq,       U::air_fleet, U::tactical_bombers, U::strategic_bombers,
                                       U::anti_air, U::artillery, U::rockets};

} // namespace

void ProtectiveMovement::animate_protection_of_weak_fronts()
{
    Game& rules = game;
    PassProgress progress;
    draw_pass_opening_line(view);
    for (const MapPosition& city : rules.sorted_threatened_city_by_land_list) {
        // Enemy land forces could reach the town and strike it this turn.
        const bool threatened = std::any_of(land_threat_kinds.begin(), land_threat_kinds.end(), [&](int32_t kind) {
            return rules.enemy_units_within_range_of_position(1, city, kind, 1.0f, true, true);
        });
        if (threatened) reinforce_weak_front(city, false, progress);
    }
    draw_pass_opening_line(view);
    for (const MapPosition& city : rules.sorted_threatened_city_by_air_list) reinforce_weak_front(city, true, progress);
    draw_pass_opening_line(view);
}

void ProtectiveMovement::reinforce_weak_front(const MapPosition& city, bool by_air, PassProgress& progress)
{
    Game& rules = game;
    const Campaign& campaign = *rules.campaign;
    const Resource* town = campaign.resource_map.item(city.x, city.y).get();
    if (!town) return;
    const Map<float>& threat = by_air ? rules.tactical_air_threat_map : rules.tactical_land_threat_map;
    float defence = (by_air ? rules.tactical_air_defence_map : rules.tactical_land_defence_map).item(city.x, city.y);
    // By land the defence must reach half the threat; against the air the whole of it.
    auto still_weak = [&] {
        const float wanted = threat.item(city.x, city.y) / (by_air ? 1.0f : 2.0f);
        return wanted > defence && town->resource_strength() >= 6;
    };

    ProtectiveMoveChoices how;
    how.step.key = "#PROTECT_WEAK_FRONTS=";
    how.step.tag = by_air ? "(2): " : "(1): ";
    how.step.wide_surprise_search = true;
    if (by_air) {
        how.step.search = NearestTileSearch{.min_operate_gap = 5, .avoid_enemy_threats = true};
        how.plan_rule = ProtectivePlanRule::removed;
    } else {
        how.step.operational = OperationalMoves::land;
        how.step.search = NearestTileSearch{.extra_range = 4, .min_operate_gap = 5};
        how.plan_rule = ProtectivePlanRule::shrunk_and_removed;
    }

    for (const MapPosition& q : rules.sorted_defensive_land_unit_list) {
        if (!still_weak()) break;
        if (!weak_front_candidate(q, city, by_air)) continue;
        const std::shared_ptr<LandUnit> unit = land_unit_at(q);
        std::optional<MapPosition> destination;
        std::optional<MapPosition> end;
        if (!by_air) {
            draw_searching_text(view, progress.dots);
            how.step.accepts = [&](const MapPosition& from, const MapPosition& to) {
                const float there = rules.calculate_distance_between_land_positions(to, city, true, false);
                return there < rules.calculate_distance_between_land_positions(from, city, true, false) && there < 4.0f;
            };
            const ProtectiveMoveResult moved = protective_step(q, city, how, progress);
            if (!moved.moved) continue;
            end = moved.end;
        } else {
            context.unit_movement_list = rules.calculate_unit_movement_range_list(*unit, q, PositionList());
            context.unit_operate_list.wipe_out();
            if ((!air_kinds.has(unit->id) && operational_move_allowed(game, *unit, q)) ||
                air_operational_move_allowed(*unit))
                for (const MapPosition& p : rules.operate_places(q, false))
                    context.unit_operate_list.extend(std::make_shared<MapPosition>(p));
            const float strike_range = float(unit->combat_target_info->strike_range());
            how.step.accepts = [&](const MapPosition& from, const MapPosition& to) {
                const float there = rules.calculate_distance_between_positions(to, city);
                return !rules.cancel_air_fleet_move(from, to) && !rules.cancel_anti_air_move(from, to) &&
                       there < rules.calculate_distance_between_positions(from, city) && there < strike_range;
            };
            const bool grounded = unit->id == U::air_fleet && air_unit_grounded(game, q);
            destination = grounded ? std::nullopt : pass_destination(game, context, q, city, how.step);
            if (!destination) continue;
            // Straight onto the tile, or there by an operational move; no path, no hidden enemy, no attack.
            draw_pass_thinking_line(game, view, *unit, q, *destination, city, how.step, progress);
            if (rules.edge_list_has_map_position(context.unit_movement_list, *destination)) {
                move_directly(game, context, view, q, *destination);
                if (campaign.unit_map.item(destination->x, destination->y) == unit) end = destination;
            } else {
                PassStepChoices step = how.step;
                step.plan_entry = PlanEntryAfterMove::kept;
                end = move_pass_unit(game, context, view, q, *destination, step);
            }
            if (campaign.plan_map.item(q.x, q.y)) rules.remove_entry_from_plan(q);
        }
        view.pass_mpp_shown();
        if (!end) continue;
        // A unit that reached the town itself makes it count as defended.
        const float d = rules.calculate_distance_between_positions(*end, city);
        if (d == 0.0f) break;
        defence += rules.defensive_power_map.item(q.x, q.y) / d;
    }
}

bool ProtectiveMovement::weak_front_candidate(const MapPosition& q, const MapPosition& city, bool by_air) const
{
    Game& rules = game;
    const Campaign& campaign = *rules.campaign;
    const std::shared_ptr<LandUnit> unit = land_unit_at(q);
    if (!unit) return false;
    if (by_air ? !((unit->id == U::air_fleet && campaign.rebasing) || unit->id == U::anti_air)
               : unit->action_points == 0 || unit->strength <= 5 || not_sent_by_land.has(unit->id) || busy_unit(*unit))
        return false;
    if (by_air && (unit->action_points == 0 || unit->strength <= 5)) return false;

    // The plan can spare the unit: an Offensive plan whose defence without the unit's share still
    // outweighs its threat by the ratio, or (by land) only while no enemy land unit stands next to it.
    if (const PlanEvent* plan = campaign.plan_map.item(q.x, q.y).get()) {
        if (plan->id != PlanIdConstants::offensive) return false;
        const float ratio = by_air ? plan->start_ratio : plan->cancel_ratio;
        const float share =
            rules.tactical_land_defence_map.item(q.x, q.y) + rules.tactical_air_defence_map.item(q.x, q.y) / 2;
        if (plan->tactical_threat != 0.0f && !((plan->tactical_defence - share) / plan->tactical_threat > ratio))
            return false;
        if (!by_air && rules.adjacent_units(1, q, T::land, T::land, true, true)) return false;
    }
    // A town under threat keeps its unit; against the air a fortification does not.
    const Resource* resource = campaign.resource_map.item(q.x, q.y).get();
    if (resource && resource->id >= R::village && !(by_air && resource->id == R::fortification) && enemy_land_threat(q))
        return false;
    if (rules.land_connection_map.item(q.x, q.y) != rules.land_connection_map.item(city.x, city.y)) return false;
    if (!(rules.calculate_distance_between_land_positions(q, city, by_air, false) > 5.0f)) return false;
    if (!tile_owner_at_war(city) || !unit_at_war(*unit)) return false;

    // The town's owner, or its controller where a unit holds it, cooperates with the unit's country; or the
    // unit's controller holds the town.
    const Tile& tile = rules.tile_at(city);
    const bool cooperative = checked_country(*game.campaign, unit->country_id).cooperative;
    if (cooperative && checked_country(*game.campaign, tile.country_id).cooperative) return true;
    if (cooperative && rules.occupied_tile(tile) && checked_country(*game.campaign, tile.control_id).cooperative)
        return true;
    return tile.control_id == unit->control_id;
}

void animate_protection_of_weak_fronts(Game& game, PassContext& context, PassView& view)
{
    ProtectiveMovement(game, context, view).animate_protection_of_weak_fronts();
}

} // namespace qvk
