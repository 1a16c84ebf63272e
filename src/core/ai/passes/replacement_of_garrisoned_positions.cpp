// The computer hands garrison duty over to corps: a Garrison plan's position held by another kind of land
// unit is given to a corps that can take it this turn, and the unit it frees heads for the enemy.
#include <array>
#include <vector>

#include "ai/passes/protective_choices.h"
#include "ai/passes/transport.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/land_unit.h"
#include "model/map_edge.h"
#include "model/resource.h"
#include "rules/game.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using U = UnitIdConstants;
using R = ResourceIdConstants;

// A corps on one of these stays while the enemy could take it.
constexpr std::array<int32_t, 5> towns_and_works{R::village, R::city, R::capital, R::fortification, R::fortress};

using protective::air_kinds;

} // namespace

void ProtectiveMovement::animate_replacement_of_garrisoned_positions()
{
    Game& rules = game;
    Campaign& campaign = *rules.campaign;
    draw_pass_opening_line(view);
    const std::vector<GarrisonEntry> entries = garrison_entries(true);
    // The first sweep frees the towns and works, and may bring a corps by rail; the second frees any tile,
    // for a corps that walks in.
    for (const bool first_sweep : {true, false})
        for (const GarrisonEntry& entry : entries) {
            const MapPosition& g = *entry.position;
            const Resource* resource = campaign.resource_map.item(g.x, g.y).get();
            const std::shared_ptr<LandUnit> garrison = land_unit_at(g);
            const bool on_town_or_work = resource && resource->id >= R::village;
            if ((first_sweep && !on_town_or_work) || !garrison || garrison->action_points == 0 ||
                garrison->id == U::corps || garrison->id > U::strategic_bombers || busy_unit(*garrison))
                continue;
            if (!bumpable_land_garrison_position(g, entry.plan->country_id, first_sweep) ||
                rules.sorted_threatened_city_by_land_list.has(g))
                continue;
            if (!free_garrison_unit(g, first_sweep ? "(R1): " : "(R2): ")) continue;

            const MapPosition place(g.x, g.y);
            if (!rules.friendly_tile(rules.tile_at(place)) || land_unit_at(place)) continue;
            if (const auto corps = garrison_corps(place, *entry.plan, false))
                enter_garrison(*corps, place, entry.plan, false,
                               first_sweep ? "(R1a): " : "(R2a): ", UnitKindSet::every_kind());
            else if (first_sweep)
                if (const auto by_rail = garrison_corps(place, *entry.plan, true))
                    enter_garrison(*by_rail, place, entry.plan, true, "(R1b): ", UnitKindSet());
        }
}

bool ProtectiveMovement::free_garrison_unit(const MapPosition& g, const std::string& tag)
{
    Game& rules = game;
    const std::shared_ptr<LandUnit> unit = land_unit_at(g);
    context.unit_movement_list = rules.calculate_unit_movement_range_list(*unit, g, PositionList());
    const bool at_war = unit_at_war(*unit);
    // Towards the nearest enemy land unit of its area within a short march, else the nearest anywhere, else
    // the nearest enemy town, else the first free tile it can reach.
    std::shared_ptr<MapPosition> target = rules.calculate_nearest_land_unit_position(
        g, unit->country_id, rules.unit_position_list(),
        {.connected = true, .enemy = true, .at_war = at_war, .terrain_costs = true}, 5);
    if (!target)
        target = rules.calculate_nearest_land_unit_position(
            g, unit->country_id, rules.unit_position_list(),
            {.connected = true, .enemy = true, .at_war = at_war, .straight_distance = true}, 1000);
    if (!target) target = rules.calculate_nearest_city_position(g, true, true, at_war);
    if (!target)
        for (const auto& edge : context.unit_movement_list)
            if (!rules.has_unit(*edge->node2)) {
                target = std::make_shared<MapPosition>(*edge->node2);
                break;
            }
    if (!target) return false;

    context.unit_operate_list.wipe_out();
    const bool by_land = !air_kinds.has(unit->id) && operational_move_allowed(game, *unit, g);
    if (by_land || air_operational_move_allowed(*unit))
        for (const MapPosition& p : rules.operate_places(g, false))
            context.unit_operate_list.extend(std::make_shared<MapPosition>(p));
    ProtectiveMoveChoices how;
    how.step.key = "#REORGANIZATION=";
    how.step.tag = tag;
    how.step.search = NearestTileSearch{.min_operate_gap = 5};
    how.attackers = UnitKindSet::every_kind().without(support_kinds);
    // The garrison's place stays in the plan's counts for the corps that takes it over.
    how.plan_rule = ProtectivePlanRule::cleared;
    const std::optional<MapPosition> destination = pass_destination(game, context, g, *target, how.step);
    if (!destination || (air_kinds.has(unit->id) && air_unit_grounded(game, g))) return false;
    if (!(rules.calculate_distance_between_land_positions(*destination, *target, true, false) <
          rules.calculate_distance_between_land_positions(g, *target, true, false)))
        return false;
    PassProgress progress;
    protective_move(g, *destination, *target, how, progress);
    view.pass_mpp_shown();
    return true;
}

std::shared_ptr<MapPosition> ProtectiveMovement::garrison_corps(const MapPosition& g, const PlanEvent& plan,
                                                                bool by_rail)
{
    const bool at_war = tile_owner_at_war(g);
    // The plan's own country first, then any country of the side.
    for (const bool own_country_only : {true, false}) {
        protective::ReadiestUnit readiest(game);
        auto eligible = [&](const LandUnit& unit, const MapPosition& q) {
            return unit.action_points != 0 && (!own_country_only || unit.country_id == plan.country_id) &&
                   plan_spares_unit(q) && !guard_must_stay(q, towns_and_works);
        };
        walk_replacements(g, U::corps, at_war, by_rail, eligible, readiest);
        if (readiest.chosen) return readiest.chosen;
    }
    return nullptr;
}

void animate_replacement_of_garrisoned_positions(Game& game, PassContext& context, PassView& view)
{
    ProtectiveMovement(game, context, view).animate_replacement_of_garrisoned_positions();
}

} // namespace qvk
