// The rules the computer's protective passes share: whose unit stands where, what holds a unit on its tile,
// and the walk over the units that could take a target.
#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "ai/passes/protective_choices.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/engineers.h"
#include "model/land_unit.h"
#include "model/paratroops.h"
#include "model/resource.h"
#include "model/tile.h"
#include "rules/game.h"
#include "support/plan_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using U = UnitIdConstants;

using protective::land_threat_kinds;

using P = PlanIdConstants;

// Plans that can spare a unit for protection.
constexpr std::array<int32_t, 5> sparing_plan_kinds{P::fortify, P::build_up_fleet, P::offensive, P::defensive,
                                                    P::fleet};

} // namespace

std::shared_ptr<LandUnit> ProtectiveMovement::land_unit_at(const MapPosition& p) const
{
    return std::dynamic_pointer_cast<LandUnit>(game.campaign->unit_map.item(p.x, p.y));
}

bool ProtectiveMovement::enemy_land_threat(const MapPosition& p) const
{
    return std::any_of(land_threat_kinds.begin(), land_threat_kinds.end(), [&](int32_t kind) {
        return game.enemy_units_within_range_of_position(1, p, kind, 1.0f, true, false);
    });
}

bool ProtectiveMovement::plan_spares_unit(const MapPosition& p) const
{
    const PlanEvent* plan = game.campaign->plan_map.item(p.x, p.y).get();
    return !plan ||
           std::find(sparing_plan_kinds.begin(), sparing_plan_kinds.end(), plan->id) != sparing_plan_kinds.end();
}

bool ProtectiveMovement::guard_must_stay(const MapPosition& p, std::span<const int32_t> guarded_kinds) const
{
    const Resource* resource = game.campaign->resource_map.item(p.x, p.y).get();
    return resource && std::find(guarded_kinds.begin(), guarded_kinds.end(), resource->id) != guarded_kinds.end() &&
           enemy_land_threat(p);
}

bool ProtectiveMovement::busy_unit(const Unit& unit)
{
    if (const auto* engineers = dynamic_cast<const Engineers*>(&unit); engineers && unit.id == U::engineers)
        return engineers->fortification_start_date != nullptr;
    if (const auto* paratroops = dynamic_cast<const Paratroops*>(&unit); paratroops && unit.id == U::paratroops)
        return paratroops->prepared;
    return false;
}

bool ProtectiveMovement::tile_owner_at_war(const MapPosition& p) const
{
    const Tile& tile = game.tile_at(p);
    return game.campaign->country_array.item(tile.country_id)->activation == Country::at_war;
}

void ProtectiveMovement::walk_replacements(const MapPosition& target, int32_t unit_kind, bool at_war, bool by_rail,
                                           ReplacementTest eligible, ReplacementTest consider)
{
    walk(target, unit_kind, at_war, by_rail, eligible, consider, false);
}

bool ProtectiveMovement::replacement_offered(const MapPosition& target, int32_t unit_kind, bool at_war, bool by_rail,
                                             ReplacementTest eligible)
{
    bool offered = false;
    walk(
        target, unit_kind, at_war, by_rail, eligible,
        [&](const LandUnit&, const MapPosition&) {
            offered = true;
            return true;
        },
        true);
    return offered;
}

void ProtectiveMovement::walk(const MapPosition& target, int32_t unit_kind, bool at_war, bool by_rail,
                              ReplacementTest eligible, ReplacementTest consider, bool lists_as_whole_walk)
{
    Game& rules = game;
    if (!by_rail) {
        // The list is empty exactly when no unit of the kind can reach the target.
        const PositionList found =
            rules.friendly_unit_position_within_range_of_position(target, unit_kind, 1.0f, at_war, false);
        const std::vector<std::shared_ptr<MapPosition>>& candidates = found.items();
        // Each land unit of the list leaves its range in the movement list, so after the walk it holds the last
        // one's; the list is made for a unit only when the walk asks about it or leaves it behind.
        size_t last_land = candidates.size();
        for (size_t i = candidates.size(); i-- > 0;)
            if (land_unit_at(*candidates[i])) {
                last_land = i;
                break;
            }
        auto range_of = [&](const LandUnit& unit, const MapPosition& q) {
            rules.unit_movement_range(unit, q, {}, walk_range);
            return walk_range.reaches(target);
        };
        for (size_t i = 0; i < candidates.size(); ++i) {
            const MapPosition& q = *candidates[i];
            auto unit = land_unit_at(q);
            if (!unit) continue;
            const bool reaches = range_of(*unit, q);
            if (reaches || i == last_land) {
                context.unit_movement_list = UnitMovementCalculations::edge_list_of(walk_range);
                movement_list_written = true;
            }
            if (!reaches || !eligible(*unit, q) || !consider(*unit, q)) continue;
            if (lists_as_whole_walk && i < last_land) {
                const MapPosition& last = *candidates[last_land];
                range_of(*land_unit_at(last), last);
                context.unit_movement_list = UnitMovementCalculations::edge_list_of(walk_range);
            }
            return;
        }
        return;
    }
    // Only the units of the kind can pass: their cells from the index, in the order of the list of every unit's
    // position. The operate list is left as a walk over that list leaves it, emptied for each unit, for the
    // last one too; it is filled for a unit only when the walk asks about it or leaves it behind.
    const UnitIndex& index = rules.units_by_type();
    auto holds_unit = [&](const UnitIndex::Cell& cell) {
        return cell.x < rules.map_width && cell.y < rules.map_height && rules.campaign->unit_map.item(cell.x, cell.y);
    };
    std::vector<UnitIndex::Cell> of_kind;
    for (const UnitIndex::Cell& cell : index.of_type(unit_kind))
        if (holds_unit(cell)) of_kind.push_back(cell);
    const std::span<const UnitIndex::Cell> every_unit = index.every_unit();
    const auto last_unit = std::find_if(every_unit.rbegin(), every_unit.rend(), holds_unit);
    const bool last_of_kind = !of_kind.empty() && last_unit != every_unit.rend() && of_kind.back() == *last_unit;
    const bool any_unit = last_unit != every_unit.rend();
    // Whether the walk stops at the unit on the cell.
    auto visit = [&](const UnitIndex::Cell& cell, bool last, bool asked) {
        const MapPosition q(cell.x, cell.y);
        context.unit_operate_list.wipe_out();
        operate_list_written = true;
        auto unit = land_unit_at(q);
        if (!unit || !rules.friendly_unit(*unit) || unit->id != unit_kind || !operational_move_allowed(game, *unit, q))
            return false;
        // The rail reach is asked before `eligible`, the dearer test, which matters only for a unit that takes the
        // target or leaves its list behind: both only read the game.
        const PositionValueList& reach = rules.operate_places(q, false);
        const bool takes = asked && reach.has(target);
        if ((!takes && !last) || !eligible(*unit, q)) return false;
        for (const MapPosition& place : reach) context.unit_operate_list.extend(std::make_shared<MapPosition>(place));
        return takes && consider(*unit, q);
    };
    for (size_t i = 0; i < of_kind.size(); ++i) {
        const bool last = i + 1 == of_kind.size();
        if (!visit(of_kind[i], last, true)) continue;
        if (!lists_as_whole_walk) return;
        if (!last) visit(of_kind.back(), true, false);
        break;
    }
    if (any_unit && !last_of_kind) {
        context.unit_operate_list.wipe_out();
        operate_list_written = true;
    }
}

bool ProtectiveMovement::unit_at_war(const Unit& unit) const
{
    return game.campaign->country_array.item(unit.country_id)->activation == Country::at_war;
}

bool ProtectiveMovement::tile_threatened(const MapPosition& p, float factor) const
{
    const Game& rules = game;
    return rules.tactical_land_threat_map.item(p.x, p.y) > factor * rules.tactical_land_defence_map.item(p.x, p.y) ||
           rules.tactical_air_threat_map.item(p.x, p.y) > factor * rules.tactical_air_defence_map.item(p.x, p.y);
}

bool ProtectiveMovement::air_operational_move_allowed(const Unit& unit) const
{
    const Campaign& campaign = *game.campaign;
    return campaign.operational_movement_air && unit.supply >= campaign.min_air_operational_supply &&
           checked_country(*game.campaign, unit.control_id).mpp >= operational_move_cost(*game.campaign, unit);
}

std::vector<GarrisonEntry> ProtectiveMovement::garrison_entries(bool held) const
{
    std::vector<GarrisonEntry> entries;
    for (const auto& plan : game.campaign->plan_event_list) {
        if (plan->id != PlanIdConstants::garrison) continue;
        for (const auto& goal : plan->goal_position_list)
            if (game.tile_at(*goal).type_id == TypeIdConstants::land && game.has_unit(*goal) == held)
                entries.push_back({goal, plan});
    }
    return entries;
}

} // namespace qvk
