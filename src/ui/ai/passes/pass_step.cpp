// The computer passes' shared step, before the move: the working lines, the unit's reach, the destination and
// the prices of operational moves.
#include <algorithm>
#include <string>

#include "model/campaign.h"
#include "model/country.h"
#include "model/land_unit.h"
#include "model/resource.h"
#include "model/unit_kinds.h"
#include "rules/commits/transport_commit.h"
#include "rules/game.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "window/animation/animate_opportunity_movement.h"

namespace qvk {

PositionList positions_of(const PositionValueList& values);

namespace {

using U = UnitIdConstants;
using R = ResourceIdConstants;

std::string cell_text(const MapPosition& p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

} // namespace

std::optional<MapPosition> AnimateOpportunityMovement::pass_step(const MapPosition& from, const MapPosition& goal,
                                                                 const PassStepChoices& choices, PassProgress& progress)
{
    const std::shared_ptr<Unit> unit = game->campaign->unit_map.item(from.x, from.y);
    if (!unit) throw Failure("no unit at " + cell_text(from) + " to move");
    prepare_pass_movement(*unit, from, choices.operational);
    const std::optional<MapPosition> destination = pass_destination(from, goal, choices);
    if (!destination) return std::nullopt;
    draw_pass_thinking_line(*unit, from, *destination, goal, choices, progress);
    return move_pass_unit(from, *destination, choices);
}

void AnimateOpportunityMovement::draw_pass_opening_line()
{
    draw_working_text_to_screen(window_text("#THINKING=") + "...");
}

void AnimateOpportunityMovement::draw_searching_text(std::string& dots)
{
    draw_working_text_to_screen(window_text("#THINKING=") + dots);
    dots += ".";
    if (dots.size() > 3) dots = ".";
}

void AnimateOpportunityMovement::prepare_pass_movement(const Unit& unit, const MapPosition& from,
                                                       OperationalMoves operational)
{
    unit_movement_list = game->calculate_unit_movement_range_list(unit, from, PositionList());
    unit_operate_list.wipe_out();
    const bool by_air = unit_kinds::is_aircraft(unit.id);
    const bool allowed = operational == OperationalMoves::land_and_air ||
                         (operational == OperationalMoves::land && !by_air) ||
                         (operational == OperationalMoves::air && by_air);
    if (allowed && operational_move_allowed(unit, from))
        unit_operate_list = positions_of(game->operate_places(from, false));
}

std::optional<MapPosition> AnimateOpportunityMovement::pass_destination(const MapPosition& from,
                                                                        const MapPosition& goal,
                                                                        const PassStepChoices& choices) const
{
    std::optional<MapPosition> destination;
    if (const std::optional<NearestTileSearch>& search = choices.search) {
        auto nearest = [&](bool avoid_enemy_threats) {
            return game->calculate_position_nearest_desired_destination_position(
                from, goal, unit_movement_list, unit_operate_list, search->extra_range, search->max_operate_distance,
                search->min_operate_gap, avoid_enemy_threats, search->ignore_current_distance,
                search->air_supply_required);
        };
        std::shared_ptr<MapPosition> found = nearest(search->avoid_enemy_threats);
        if (!found && search->avoid_enemy_threats && search->relaxed_retry) found = nearest(false);
        if (found) destination = *found;
    } else if (game->edge_list_has_map_position(unit_movement_list, goal) ||
               std::any_of(unit_operate_list.begin(), unit_operate_list.end(),
                           [&](const auto& p) { return *p == goal; })) {
        destination = goal; // the unit can get there this turn
    }
    if (!destination || *destination == from) return std::nullopt;
    if (choices.accepts && !choices.accepts(from, *destination)) return std::nullopt;
    return destination;
}

std::string AnimateOpportunityMovement::pass_thinking_line(const Unit& unit, const MapPosition& from,
                                                           const MapPosition& destination, const MapPosition& goal,
                                                           const PassStepChoices& choices) const
{
    const Campaign& campaign = *game->campaign;
    const bool fog = game->options->fog_of_war;
    const Map<int>& unseen = campaign.ai_fog_of_war_map;
    if (fog && unseen.item(from.x, from.y) == 1 && unseen.item(destination.x, destination.y) == 1) return {};

    const bool by_kind = unit.name.empty() || (fog && choices.unit_kind_only_under_fog);
    std::string line =
        window_text(choices.key) + choices.tag + (by_kind ? unit_kind_text(unit.id) : unit.name) + " -> ";
    if (fog || !choices.names_goal) return line;
    const std::shared_ptr<Resource> resource = campaign.resource_map.item(goal.x, goal.y);
    if (!resource)
        return line + (choices.goal_cell_in_brackets ? cell_text(goal)
                                                     : std::to_string(goal.x) + "," + std::to_string(goal.y));
    return line + (resource->name.empty() ? resource_kind_text(resource->id) : resource->name);
}

void AnimateOpportunityMovement::draw_pass_thinking_line(const Unit& unit, const MapPosition& from,
                                                         const MapPosition& destination, const MapPosition& goal,
                                                         const PassStepChoices& choices, PassProgress& progress)
{
    const std::string line = pass_thinking_line(unit, from, destination, goal, choices);
    if (line.empty()) return;
    draw_working_text_to_screen(line);
    if (unit.id == U::hq) progress.hq_moved = true;
}

bool AnimateOpportunityMovement::may_leave_position(const MapPosition& position,
                                                    const std::vector<int32_t>& enemy_kinds)
{
    const std::shared_ptr<Resource> resource = game->campaign->resource_map.item(position.x, position.y);
    if (!resource || resource->id <= R::mine) return true;
    return std::none_of(enemy_kinds.begin(), enemy_kinds.end(), [&](int32_t kind) {
        return game->enemy_units_within_range_of_position(1, position, kind, 1.0f, true, false);
    });
}

bool AnimateOpportunityMovement::operational_move_allowed(const Unit& unit, const MapPosition& position) const
{
    const Campaign& campaign = *game->campaign;
    const Country& payer = country_record(unit.control_id);
    if (unit.type_id != TypeIdConstants::land) return false;
    if (unit_kinds::is_aircraft(unit.id))
        return campaign.operational_movement_air && unit.supply >= campaign.min_air_operational_supply &&
               operational_move_cost(unit) <= payer.mpp;

    if (!campaign.operational_movement_land || unit.supply < campaign.min_land_operational_supply) return false;
    if (campaign.rail_operational_movement && !campaign.rail_map.item(position.x, position.y)) return false;
    if (campaign.railheads) {
        auto railhead = [](int32_t kind) {
            return kind == R::village || kind == R::city || kind == R::capital || kind == R::fortress;
        };
        const std::shared_ptr<Resource> here = campaign.resource_map.item(position.x, position.y);
        bool connected = here && railhead(here->id);
        for (int32_t kind : {R::village, R::city, R::capital, R::fortress}) {
            if (connected) break;
            connected = game->adjacent_resource_type(position, TypeIdConstants::land, kind,
                                                     campaign.min_land_connection_operational_supply, false);
        }
        if (!connected) return false;
    }
    const auto* land = dynamic_cast<const LandUnit*>(&unit);
    if (land && land->unloaded) return false;
    return operational_move_cost(unit) <= payer.mpp;
}

int32_t AnimateOpportunityMovement::operational_move_cost(const Unit& unit) const
{
    return movement_cost_in_mpp(unit, 19);
}

int32_t AnimateOpportunityMovement::movement_cost_in_mpp(const Unit& unit, int32_t entry) const
{
    return qvk::movement_cost_in_mpp(*game->campaign, unit, entry);
}

} // namespace qvk
