// The computer's secondary plan assignment: units without a plan are sent against the nearest enemy town or
// to hold the nearest own town; the offensives and defences then get headquarters and support, and new ones
// their wanted size, their ratios and their length.
#include <algorithm>
#include <vector>

#include "ai/calculations/plan_unit_rules.h"
#include "ai/passes/plan_passes.h"
#include "model/campaign.h"
#include "model/country.h"
#include "rules/game.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/plan_ids.h"
#include "support/stored_graph.h"
#include "support/unit_ids.h"
#include "support/vorn_delay.h"

namespace qvk {
namespace {

using P = PlanIdConstants;
using U = UnitIdConstants;
using namespace plan_rules;

constexpr int32_t plan_support_kinds[] = {U::anti_tank, U::anti_air,         U::artillery,        U::rockets,
                                          U::air_fleet, U::tactical_bombers, U::strategic_bombers};

// A plan only to ask whether one with its country, goal and kind is listed.
PlanEvent probe_plan(int32_t country_id, const MapPosition& goal, int32_t plan_id)
{
    PlanEvent probe;
    probe.country_id = country_id;
    probe.id = plan_id;
    probe.goal_position_list.extend(std::make_shared<MapPosition>(goal));
    return probe;
}

// The plan made for a unit that has none: only its country, kind and goal; it is finished later.
std::shared_ptr<PlanEvent> generated_plan(int32_t country_id, int32_t plan_id, const MapPosition& goal)
{
    auto plan = std::make_shared<PlanEvent>();
    auto global_variable = std::make_shared<GlobalVariableStruct>();
    global_variable->make_global_variable(0, 0, 0);
    auto link = std::make_shared<LinkStruct>();
    link->make_link(0, 0);
    plan->make_plan_event({}, "", "", 0, false, 0, country_id, 0, plan_id, 0, 0, 0, 0,
                          {std::make_shared<MapPosition>(goal)}, Date(), 0, {}, {}, {}, {}, global_variable, link);
    return plan;
}

class SecondaryAssignment {
public:
    explicit SecondaryAssignment(Game& game) : game_(game), c_(*game.campaign) {}

    // Every free combat unit of a country at war gets an offensive against the nearest enemy town, or a defence
    // of the nearest own town where the threat on it outweighs the defence.
    void plans_for_unplanned_units()
    {
        for (const auto& p : game_.unit_position_list()) {
            const LandUnit* unit = land_unit_at(game_, *p); // ships and transports make no plan
            if (!unit || !game_.friendly_unit(*unit) || support_unit_id(unit->id) || c_.plan_map.item(p->x, p->y))
                continue;
            if (c_.country_array.item(unit->country_id)->activation != Country::at_war) continue;
            const float threat =
                game_.tactical_land_threat_map.item(p->x, p->y) + game_.tactical_air_threat_map.item(p->x, p->y) / 2.0f;
            const float defence = game_.tactical_land_defence_map.item(p->x, p->y) +
                                  game_.tactical_air_defence_map.item(p->x, p->y) / 2.0f;
            const int32_t plan_id = defence < threat ? P::defensive : P::offensive;
            const std::shared_ptr<MapPosition> goal = plan_id == P::defensive
                                                          ? game_.calculate_nearest_city_position(*p, true, false, true)
                                                          : offensive_goal(*p, unit->country_id);
            if (!goal) continue;
            const std::shared_ptr<PlanEvent> plan = generated_plan(unit->country_id, plan_id, *goal);
            if (!game_.has_plan(*plan)) c_.plan_event_list.extend(deep_copy(plan));
            game_.add_entry_to_plan(*p, *plan);
        }
    }

    // Passes over the towns that a build-up of the country aims at, and an offensive that has enough units
    // for the town's owner: a surrendered country's, a minor's or a major's.
    std::shared_ptr<MapPosition> offensive_goal(const MapPosition& from, int32_t country_id)
    {
        PositionValueList excluded;
        auto next_goal = [&](const std::shared_ptr<MapPosition>& passed) {
            excluded.extend(*passed);
            return game_.calculate_nearest_city_position_with_exclusion_list(from, excluded, true, true, true);
        };
        auto past_build_ups = [&](std::shared_ptr<MapPosition> goal) {
            while (goal && game_.has_plan(probe_plan(country_id, *goal, P::build_up_offensive))) goal = next_goal(goal);
            return goal;
        };
        std::shared_ptr<MapPosition> goal =
            past_build_ups(game_.calculate_nearest_city_position(from, true, true, true));
        if (!goal) return goal;
        const PlanEvent offensive = probe_plan(country_id, *goal, P::offensive);
        if (!game_.has_plan(offensive)) return goal;
        const int32_t owner_id = c_.tile_map.item(goal->x, goal->y)->country_id;
        const int32_t limit = c_.country_array.item(owner_id)->surrendered ? 1 : is_minor_country_id(owner_id) ? 2 : 9;
        if (game_.retrieve_plan(offensive)->size > limit) goal = past_build_ups(next_goal(goal));
        return goal;
    }

    // One unit of the kind for each listed plan of the side to move that has units, largest plans first.
    void serve(const std::vector<int32_t>& plan_ids, const std::vector<int32_t>& kinds, bool only_missing_kinds,
               bool pump_messages)
    {
        for (const auto& plan : game_.sorted_plan_list_by_size(c_.plan_event_list)) {
            if (pump_messages) process_pending_message();
            if (!game_.friendly_country(plan->country_id)) continue;
            if (std::find(plan_ids.begin(), plan_ids.end(), plan->id) == plan_ids.end()) continue;
            const MapPosition goal = *plan->goal_position_list.first();
            const bool across_neutral = plan->id == P::build_up_offensive && neutral_goal(game_, goal);
            if (across_neutral) game_.calculate_land_connection_map(true);
            for (int32_t kind : kinds) {
                if (plan->size == 0 || (only_missing_kinds && game_.plan_has_unit_type(*plan, kind))) continue;
                enter_nearest_unit(*plan, kind, goal);
            }
            if (across_neutral) game_.calculate_land_connection_map(false);
        }
    }

    void enter_nearest_unit(const PlanEvent& plan, int32_t kind, const MapPosition& goal)
    {
        // Only units of the kind are entered, so only they are sorted.
        for (const auto& q : game_.sorted_unit_distance_list_of_kind(goal, kind)) {
            const LandUnit* unit = land_unit_at(game_, *q);
            if (!unit || !game_.friendly_unit(*unit) || unit->id != kind || unit->country_id != plan.country_id)
                continue;
            if (!town_safe(game_, *q, false) || c_.plan_map.item(q->x, q->y) || !game_.same_land_area(*q, goal))
                continue;
            game_.add_entry_to_plan(*q, plan);
            return;
        }
    }

    // A new offensive or defence learns how many units it wants beside its support, the balance it starts
    // from and gives up at, and how long it runs.
    void finish_new_plans()
    {
        for (const auto& plan : c_.plan_event_list) {
            if (plan->start_ratio != 0.0f || (plan->id != P::offensive && plan->id != P::defensive)) continue;
            plan->initial_size = plan->size;
            for (int32_t kind : {U::hq, U::anti_tank, U::anti_air, U::artillery, U::rockets, U::air_fleet,
                                 U::tactical_bombers, U::strategic_bombers})
                if (game_.plan_has_unit_type(*plan, kind))
                    plan->initial_size -= game_.plan_unit_type_count(*plan, kind);
            if (plan->id == P::offensive)
                plan->start_ratio = plan->tactical_threat == 0.0f ? plan->tactical_defence
                                                                  : plan->tactical_defence / plan->tactical_threat;
            else
                plan->start_ratio = plan->tactical_defence == 0.0f ? plan->tactical_threat
                                                                   : plan->tactical_threat / plan->tactical_defence;
            plan->cancel_ratio = plan->start_ratio / 2.0f;
            plan->length = plan->id == P::offensive ? 5 : 3;
        }
    }

private:
    Game& game_;
    Campaign& c_;
};

} // namespace

void handle_plan_secondary_assignment(Game& game)
{
    guarded_engine("handle_plan_secondary_assignment", [&] {
        SecondaryAssignment assignment(game);
        const std::vector<int32_t> operations = {P::offensive, P::defensive};
        const std::vector<int32_t> build_up = {P::build_up_offensive};
        const std::vector<int32_t> supports(std::begin(plan_support_kinds), std::end(plan_support_kinds));
        assignment.plans_for_unplanned_units();
        process_pending_message();
        assignment.serve(operations, {U::hq}, true, true);
        process_pending_message();
        assignment.serve(operations, supports, true, true);
        process_pending_message();
        assignment.serve(operations, {U::hq}, false, false);
        process_pending_message();
        assignment.serve(build_up, {U::hq}, false, false);
        process_pending_message();
        assignment.serve(build_up, supports, false, false);
        process_pending_message();
        assignment.serve(operations, supports, false, false);
        process_pending_message();
        assignment.finish_new_plans();
    });
}

} // namespace qvk
