// The computer passes' shared step, before the move: the working lines, the unit's reach, the destination and
// the prices of operational moves.
#include "ai/passes/pass_step.h"

#include <algorithm>
#include <string>

#include "ai/passes/pass_view.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/land_unit.h"
#include "model/resource.h"
#include "model/unit_kinds.h"
#include "rules/commits/transport_commit.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "support/constant_texts.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using U = UnitIdConstants;
using R = ResourceIdConstants;

// The failure text and the bracketed goal share this form: x 12 and y 7 give "(12,7)".
std::string cell_text(const MapPosition& p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

} // namespace

// Each tile becomes a shared copy of its own, so nothing in the list points back into `values`.
PositionList position_list(const PositionValueList& values)
{
    PositionList list;
    for (const MapPosition& p : values) list.extend(std::make_shared<MapPosition>(p));
    return list;
}

// The order matters: the destination is looked up in the two lists prepared just before it, and
// the thinking line judges the fog as it stands before the move. No tile comes back when the unit
// stays, but also when move_pass_unit finds the move refused or the unit lost, so a caller can't
// take an empty result to mean that the unit is still at `from`.
std::optional<MapPosition> pass_step(Game& game, PassContext& context, PassView& view, const MapPosition& from,
                                     const MapPosition& goal, const PassStepChoices& choices, PassProgress& progress)
{
    const std::shared_ptr<Unit> unit = game.campaign->unit_map.item(from.x, from.y);
    // An empty tile is a caller's mistake, not a unit that stays; it throws before the context's
    // lists are touched.
    if (!unit) throw Failure("no unit at " + cell_text(from) + " to move");
    prepare_pass_movement(game, context, *unit, from, choices.operational);
    const std::optional<MapPosition> destination = pass_destination(game, context, from, goal, choices);
    if (!destination) return std::nullopt;
    draw_pass_thinking_line(game, view, *unit, from, *destination, goal, choices, progress);
    return move_pass_unit(game, context, view, from, *destination, choices);
}

void draw_pass_opening_line(PassView& view) { view.pass_working_line(view.pass_text("#THINKING=") + "..."); }

void draw_searching_text(PassView& view, std::string& dots)
{
    // The dots are drawn before they grow, so calls starting from "." show one, two, three and
    // then one again: "..." becomes four, which is over the limit, and falls back to ".".
    view.pass_working_line(view.pass_text("#THINKING=") + dots);
    dots += ".";
    if (dots.size() > 3) dots = ".";
}

void prepare_pass_movement(Game& game, PassContext& context, const Unit& unit, const MapPosition& from,
                           OperationalMoves operational)
{
    // The context holds references, so this assignment overwrites the caller's own list.
    context.unit_movement_list = game.calculate_unit_movement_range_list(unit, from, PositionList());
    // Emptied first, because a unit refused below would otherwise keep the operational reach of
    // the unit before it.
    context.unit_operate_list.wipe_out();
    const bool by_air = unit_kinds::is_aircraft(unit.id);
    const bool allowed = operational == OperationalMoves::land_and_air ||
                         (operational == OperationalMoves::land && !by_air) ||
                         (operational == OperationalMoves::air && by_air);
    // The pass's choice is tested first: with OperationalMoves::land an aircraft stops here and
    // its list stays empty, whatever the campaign's rules would allow.
    if (allowed && operational_move_allowed(game, unit, from))
        context.unit_operate_list = position_list(game.operate_places(from, false));
}

std::optional<MapPosition> pass_destination(Game& game, const PassContext& context, const MapPosition& from,
                                            const MapPosition& goal, const PassStepChoices& choices)
{
    std::optional<MapPosition> destination;
    const PositionList& operate = context.unit_operate_list;
    // With a search, its result alone decides, and the goal gets no test of its own. Without one
    // it is all or nothing: a goal in neither list gives no destination, not a tile part of the
    // way there.
    if (const std::optional<NearestTileSearch>& search = choices.search) {
        auto nearest = [&](bool avoid_enemy_threats) {
            return game.calculate_position_nearest_desired_destination_position(
                from, goal, context.unit_movement_list, operate, search->extra_range, search->max_operate_distance,
                search->min_operate_gap, avoid_enemy_threats, search->ignore_current_distance,
                search->air_supply_required);
        };
        std::shared_ptr<MapPosition> found = nearest(search->avoid_enemy_threats);
        // Only a first search that avoided threats is repeated; otherwise the second would ask the
        // same question again.
        if (!found && search->avoid_enemy_threats && search->relaxed_retry) found = nearest(false);
        if (found) destination = *found;
    } else if (game.edge_list_has_map_position(context.unit_movement_list, goal) ||
               std::any_of(operate.begin(), operate.end(), [&](const auto& p) { return *p == goal; })) {
        destination = goal; // the unit can get there this turn
    }
    // The unit's own tile counts as no move, so `accepts` is called only with two different tiles.
    if (!destination || *destination == from) return std::nullopt;
    if (choices.accepts && !choices.accepts(from, *destination)) return std::nullopt;
    return destination;
}

std::string pass_thinking_line(const Game& game, const PassView& view, const Unit& unit, const MapPosition& from,
                               const MapPosition& destination, const MapPosition& goal, const PassStepChoices& choices)
{
    const Campaign& campaign = *game.campaign;
    const bool fog = game.options->fog_of_war;
    const Map<Fog>& unseen = campaign.ai_fog_of_war_map;
    // One visible end is enough for the line to be drawn; the empty text tells
    // draw_pass_thinking_line to show nothing.
    if (fog && unseen.item(from.x, from.y) == Fog::hidden && unseen.item(destination.x, destination.y) == Fog::hidden)
        return {};

    const bool by_kind = unit.name.empty() || (fog && choices.unit_kind_only_under_fog);
    std::string line = view.pass_text(choices.key) + choices.tag +
                       (by_kind ? view.pass_text(unit_type_text_key(unit.id)) : unit.name) + " -> ";
    // Under fog the goal is left out even when the pass names goals, so the line ends at the
    // arrow.
    if (fog || !choices.names_goal) return line;
    const std::shared_ptr<Resource> resource = campaign.resource_map.item(goal.x, goal.y);
    if (!resource)
        return line + (choices.goal_cell_in_brackets ? cell_text(goal)
                                                     : std::to_string(goal.x) + "," + std::to_string(goal.y));
    return line + (resource->name.empty() ? view.pass_text(resource_type_text_key(resource->id)) : resource->name);
}

void draw_pass_thinking_line(const Game& game, PassView& view, const Unit& unit, const MapPosition& from,
                             const MapPosition& destination, const MapPosition& goal, const PassStepChoices& choices,
                             PassProgress& progress)
{
    const std::string line = pass_thinking_line(game, view, unit, from, destination, goal, choices);
    // A hidden HQ move leaves here and does not set hq_moved. An announced one sets it before the
    // move is made, so the flag stands even if the move is then refused.
    if (line.empty()) return;
    view.pass_working_line(line);
    if (unit.id == U::hq) progress.hq_moved = true;
}

bool may_leave_position(Game& game, const MapPosition& position, const std::vector<int32_t>& enemy_kinds)
{
    const std::shared_ptr<Resource> resource = game.campaign->resource_map.item(position.x, position.y);
    // This relies on the order of the resource ids: those up to `mine` never hold a unit back, and
    // every id above it does. A new id has to be placed with that in mind.
    if (!resource || resource->id <= R::mine) return true;
    // The search stops at the first kind that finds an enemy, and an empty list of kinds lets the
    // unit leave.
    return std::none_of(enemy_kinds.begin(), enemy_kinds.end(), [&](int32_t kind) {
        return game.enemy_units_within_range_of_position(1, position, kind, 1.0f, true, false);
    });
}

bool operational_move_allowed(Game& game, const Unit& unit, const MapPosition& position)
{
    const Campaign& campaign = *game.campaign;
    // The price is measured against the country that controls the unit, taken from control_id and
    // not country_id.
    const Country& payer = checked_country(campaign, unit.control_id);
    // Standing before the aircraft branch, this test binds aircraft too.
    if (unit.type_id != TypeIdConstants::land) return false;
    if (unit_kinds::is_aircraft(unit.id))
        return campaign.operational_movement_air && unit.supply >= campaign.min_air_operational_supply &&
               operational_move_cost(campaign, unit) <= payer.mpp;

    if (!campaign.operational_movement_land || unit.supply < campaign.min_land_operational_supply) return false;
    // The rail must be on the unit's own tile; a neighbouring one does not count.
    if (campaign.rail_operational_movement && !campaign.rail_map.item(position.x, position.y)) return false;
    if (campaign.railheads) {
        auto railhead = [](int32_t kind) {
            return kind == R::village || kind == R::city || kind == R::capital || kind == R::fortress;
        };
        const std::shared_ptr<Resource> here = campaign.resource_map.item(position.x, position.y);
        // A railhead under the unit connects it with no supply test; the minimum connection supply
        // is passed only to the search of neighbouring tiles, which runs when this fails.
        bool connected = here && railhead(here->id);
        for (int32_t kind : {R::village, R::city, R::capital, R::fortress}) {
            if (connected) break;
            connected = game.adjacent_resource_type(position, TypeIdConstants::land, kind,
                                                    campaign.min_land_connection_operational_supply, false);
        }
        if (!connected) return false;
    }
    // The cast gives null for a unit that is not a LandUnit, which then skips the unloaded test.
    const auto* land = dynamic_cast<const LandUnit*>(&unit);
    if (land && land->unloaded) return false;
    // A price equal to the country's MPP is still met: 20 against 20 passes, 20 against 19 does
    // not.
    return operational_move_cost(campaign, unit) <= payer.mpp;
}

// Both price tests in operational_move_allowed use this, so a change here also changes which units
// get an operate list at all.
int32_t operational_move_cost(const Campaign& campaign, const Unit& unit)
{
    return movement_cost_in_mpp(campaign, unit, 19);
}

} // namespace qvk
