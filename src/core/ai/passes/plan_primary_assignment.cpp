// The computer's primary plan assignment: the plans' counts rebuilt from the map, stale entries dropped,
// new plans fired from the campaign's templates, the plans refilled and given headquarters and support.
#include "ai/calculations/plan_unit_rules.h"
#include "ai/passes/plan_assignment_passes.h"
#include "ai/passes/plan_passes.h"
#include "model/campaign.h"
#include "model/loop_circuit.h"
#include "rules/game.h"
#include "support/failure.h"
#include "support/plan_ids.h"
#include "support/unit_ids.h"
#include "support/vorn_delay.h"

namespace qvk {
namespace {

using P = PlanIdConstants;
using U = UnitIdConstants;
using namespace plan_rules;

Alignment alignment_of(const Campaign& campaign, int32_t country_id)
{
    return campaign.country_array.item(country_id)->alignment;
}

// Every plan's size and tactical sums come back from the cells that serve it: combat units here, loop
// travellers in size only, support units later (recount_support_units). Entries that no longer fit go.
void recount_combat_units(Game& game)
{
    Campaign& c = *game.campaign;
    for (const auto& plan : c.plan_event_list) {
        plan->size = 0;
        plan->tactical_threat = 0;
        plan->tactical_defence = 0;
    }
    process_pending_message();
    for (int32_t x = 0; x < game.map_width; ++x)
        for (int32_t y = 0; y < game.map_height; ++y) {
            const MapPosition p(x, y);
            const std::shared_ptr<Unit> unit = c.unit_map.item(x, y);
            const std::shared_ptr<PlanEvent> entry = c.plan_map.item(x, y);
            if (!unit || !entry) {
                c.plan_map.put(nullptr, x, y);
                continue;
            }
            const bool fits =
                game.has_plan(*entry) && alignment_of(c, entry->country_id) == alignment_of(c, unit->country_id);
            if (!fits) {
                c.plan_map.put(nullptr, x, y);
            } else if (!support_unit_id(unit->id)) {
                game.add_entry_to_plan(p, *entry);
            } else if ((entry->id == P::build_up_amphibious || entry->id == P::amphibious ||
                        entry->id == P::build_up_transport || entry->id == P::transport) &&
                       !has_combat_core(game, *entry)) {
                // Support for a landing that has no troops left to land waits elsewhere.
                c.plan_map.put(nullptr, x, y);
            }
        }
    process_pending_message();
    for (int32_t x = 0; x < game.map_width; ++x)
        for (int32_t y = 0; y < game.map_height; ++y)
            if (!c.unit_map.item(x, y)) c.waypoint_map.put(nullptr, x, y);
    process_pending_message();
    for (const auto& circuit : c.loop_list)
        for (const auto& traveller : circuit->unit_list)
            if (traveller->plan) traveller->plan->size += 1;
}

void recount_support_units(Game& game)
{
    Campaign& c = *game.campaign;
    for (int32_t x = 0; x < game.map_width; ++x)
        for (int32_t y = 0; y < game.map_height; ++y) {
            const Unit* unit = c.unit_map.item(x, y).get();
            const std::shared_ptr<PlanEvent> entry = c.plan_map.item(x, y);
            if (unit && entry && support_unit_id(unit->id) && game.has_plan(*entry) &&
                alignment_of(c, entry->country_id) == alignment_of(c, unit->country_id))
                game.add_entry_to_plan(MapPosition(x, y), *entry);
        }
}

// Each plan of the side to move that gathers for a landing or an offensive gets the nearest free HQ of its
// country, when it has units and no HQ yet; larger plans choose first.
void assign_headquarters(Game& game)
{
    Campaign& c = *game.campaign;
    for (const auto& plan : game.sorted_plan_list_by_size(c.plan_event_list)) {
        if (!game.friendly_country(plan->country_id)) continue;
        const int32_t id = plan->id;
        const bool landing =
            id == P::build_up_amphibious || id == P::amphibious || id == P::build_up_transport || id == P::transport;
        const MapPosition goal = *plan->goal_position_list.first();
        const MapPosition origin = landing ? *plan->friendly_position_list.first() : goal;
        const bool across_neutral = id == P::build_up_offensive && neutral_goal(game, goal);
        if (across_neutral) game.calculate_land_connection_map(true);
        if (plan->size != 0 && !game.plan_has_unit_type(*plan, U::hq) && (id == P::build_up_offensive || landing)) {
            for (const auto& p : game.sorted_unit_distance_list_from_position(origin, false)) {
                const LandUnit* hq = land_unit_at(game, *p);
                if (!hq || !game.friendly_unit(*hq) || hq->id != U::hq || hq->country_id != plan->country_id) continue;
                if (!town_safe(game, *p, true) || !steal_allows(c.plan_map.item(p->x, p->y).get(), plan->steal))
                    continue;
                if (!game.same_land_area(*p, origin)) continue;
                if (landing && !has_combat_core(game, *plan)) continue;
                // The HQ's old plan keeps counting it until the next recount.
                game.add_entry_to_plan(*p, *plan);
                break;
            }
        }
        if (across_neutral) game.calculate_land_connection_map(false);
    }
}

} // namespace

void handle_plan_primary_assignment(Game& game, PassView& view)
{
    guarded_engine("handle_plan_primary_assignment", [&] {
        recount_combat_units(game);
        process_pending_message();
        const PositionList unit_positions = game.unit_position_list();
        plan_assignment::activate_master_plans(game, view, unit_positions);
        process_pending_message();
        plan_assignment::refill_plans(game, unit_positions);
        process_pending_message();
        recount_support_units(game);
        process_pending_message();
        assign_headquarters(game);
        process_pending_message();
        plan_assignment::assign_support_units(game);
    });
}

} // namespace qvk
