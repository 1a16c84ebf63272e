/*
 * Decides which units may fill a plan and moves a unit from one plan to another. The type tests
 * sort units into supporting and fighting ones, while steal_allows and town_safe judge whether a
 * unit can be spared from its present plan and cell. take_unit_into_plan makes the change itself,
 * through the game's entry bookkeeping. It does not consult those tests, so callers apply them
 * beforehand.
 */
#include "ai/calculations/plan_unit_rules.h"

#include "model/campaign.h"
#include "model/unit_kinds.h"
#include "support/country_ids.h"
#include "support/plan_ids.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"

namespace qvk::plan_rules {
namespace {

using U = UnitIdConstants;

// The places a unit guards: villages, cities, capitals and fortresses (a fortification is only works).
bool town_resource(int32_t resource_id)
{
    using R = ResourceIdConstants;
    return resource_id == R::village || resource_id == R::city || resource_id == R::capital ||
           resource_id == R::fortress;
}

} // namespace

bool support_unit_id(int32_t unit_id)
{
    switch (unit_id) {
    case U::hq:
    case U::anti_tank:
    case U::anti_air:
    case U::artillery:
    case U::rockets:
    case U::air_fleet:
    case U::tactical_bombers:
    case U::strategic_bombers: return true;
    default: return false;
    }
}

// The cast comes first because it gives null for a null unit, so the id is read only from a real
// land unit.
bool combat_land_unit(const Unit* unit) { return dynamic_cast<const LandUnit*>(unit) && !support_unit_id(unit->id); }

LandUnit* land_unit_at(const AiPlanningCalculations& game, const MapPosition& position)
{
    return dynamic_cast<LandUnit*>(game.campaign->unit_map.item(position.x, position.y).get());
}

bool warship_id(int32_t unit_id) { return unit_kinds::is_warship(unit_id); }

bool steal_allows(const PlanEvent* current, int32_t steal)
{
    if (!current) return true;
    if (current->id == PlanIdConstants::offensive) return steal == 1 || steal == 3;
    if (current->id == PlanIdConstants::defensive) return steal == 2 || steal == 3;
    return false;
}

bool town_safe(AiPlanningCalculations& game, const MapPosition& position, bool consult_threatened_towns)
{
    const Resource* resource = game.campaign->resource_map.item(position.x, position.y).get();
    if (!resource || !town_resource(resource->id)) return true;
    if (consult_threatened_towns && game.sorted_threatened_city_by_land_list.has(position)) return false;
    // One matching enemy kind within range 1 is enough to hold the unit in place.
    for (int32_t kind :
         {U::hq, U::corps, U::army, U::commando, U::engineers, U::paratroops, U::tank_group, U::partisans})
        if (game.enemy_units_within_range_of_position(1, position, kind, 1.0f, true, false)) return false;
    return true;
}

bool has_combat_core(const AiPlanningCalculations& game, const PlanEvent& plan)
{
    for (int32_t kind : {U::corps, U::army, U::commando, U::engineers, U::paratroops, U::tank_group})
        if (game.plan_has_unit_type(plan, kind)) return true;
    return false;
}

bool neutral_goal(const AiPlanningCalculations& game, const MapPosition& goal)
{
    return game.campaign->tile_map.item(goal.x, goal.y)->control_id == CountryIdConstants::neutral;
}

void take_unit_into_plan(AiPlanningCalculations& game, const MapPosition& position, const PlanEvent& plan)
{
    if (PlanEvent* current = game.campaign->plan_map.item(position.x, position.y).get()) {
        const Unit* unit = game.campaign->unit_map.item(position.x, position.y).get();
        // Lowered before the entry goes, while plan_map still holds the plan that this raw pointer
        // refers to. If a plan has size and initial size 5, losing a corps makes both 4, but
        // losing artillery leaves the initial size at 5.
        if (!unit || !support_unit_id(unit->id)) current->initial_size -= 1;
        game.remove_entry_from_plan(position);
    }
    // The new plan must be listed: by the time it is looked up, the unit has already left its old
    // one.
    game.add_entry_to_plan(position, plan);
}

} // namespace qvk::plan_rules
