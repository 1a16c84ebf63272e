// The computer's plans: finding them by what they are, entering and removing the units that serve them,
// counting those units, ageing the plans and ordering plans and units.
#include "ai/calculations/ai_planning_calculations.h"
#include "events/plan_event.h"
#include "model/country.h"
#include "model/loop_circuit.h"
#include "model/paratroops.h"
#include "model/transport.h"
#include "rules/engine/unit_index.h"
#include "support/failure.h"
#include "support/plan_ids.h"
#include "support/political_alignments.h"
#include "support/unit_ids.h"

#include <algorithm>
#include <vector>

namespace qvk {
namespace {

// A plan without goals gives null, and same_plan relies on that to compare goalless plans.
const MapPosition* first_goal(const PlanEvent& plan)
{
    return plan.goal_position_list.is_empty() ? nullptr : plan.goal_position_list.first().get();
}

// The operation a build-up plan leads to; -1 for a plan that builds nothing up.
int32_t operation_of_build_up(int32_t plan_id)
{
    using P = PlanIdConstants;
    switch (plan_id) {
    case P::build_up_offensive: return P::offensive;
    case P::build_up_amphibious: return P::amphibious;
    case P::build_up_transport: return P::transport;
    case P::build_up_amphibious_minor: return P::amphibious_minor;
    case P::build_up_transport_minor: return P::transport_minor;
    case P::build_up_fleet: return P::fleet;
    default: return -1;
    }
}

const Unit* carried_unit(const Unit& unit)
{
    const auto* transport = dynamic_cast<const Transport*>(&unit);
    return transport ? transport->unit.get() : nullptr;
}

// How a unit on the map counts: as itself when a transport type is asked for or it carries nothing, else as
// the unit it carries.
bool map_unit_counts_as(const Unit& unit, int32_t unit_id)
{
    // A corps aboard a transport counts as a corps when corps are asked for, and the ship counts
    // as itself when its own type is asked for. An empty transport matches no other type, because
    // the cargo test fails on null.
    if (is_transport_unit_id(unit_id) || !is_transport_unit_id(unit.id)) return unit.id == unit_id;
    const Unit* cargo = carried_unit(unit);
    return cargo && cargo->id == unit_id;
}

// How a unit travelling a loop counts: a transport always as the unit it carries.
bool loop_unit_counts_as(const Unit& unit, int32_t unit_id)
{
    // Unlike on the map, asking for a transport type here does not find a ship by its own id,
    // since only its cargo's id is compared.
    if (!is_transport_unit_id(unit.id)) return unit.id == unit_id;
    const Unit* cargo = carried_unit(unit);
    return cargo && cargo->id == unit_id;
}

} // namespace

// Walks the cells of the unit index and stops as soon as the visitor returns false. A cell beyond
// the map or without a unit is skipped, so visitors may dereference the unit at the cell without a
// null test of their own.
template <class Visit>
void AiPlanningCalculations::for_each_unit_cell(Visit&& visit) const
{
    for (const UnitIndex::Cell& cell : units_by_type().every_unit())
        if (cell.x < map_width && cell.y < map_height && campaign->unit_map.item(cell.x, cell.y) &&
            !visit(cell.x, cell.y))
            return;
}

template <class Visit>
void AiPlanningCalculations::for_each_planned_unit(Visit&& visit) const
{
    const Campaign& c = *campaign;
    for_each_unit_cell([&](int32_t x, int32_t y) {
        const PlanEvent* served = c.plan_map.item(x, y).get();
        // A unit that serves no plan yields true, which only moves the walk on. With a plan, the
        // visitor's own answer decides whether the walk continues.
        return !served || visit(*served, *c.unit_map.item(x, y));
    });
}

// Identity is the country, the plan type and the first goal. Size, age and further goals play no
// part, so a freshly built PlanEvent can stand for a listed one in the lookups below.
bool AiPlanningCalculations::same_plan(const PlanEvent& a, const PlanEvent& b)
{
    if (a.country_id != b.country_id || a.id != b.id) return false;
    const MapPosition* goal_a = first_goal(a);
    const MapPosition* goal_b = first_goal(b);
    // At least one goal is missing here, so the pointers are equal only if both are null: two
    // goalless plans match, while a plan with a goal never matches one without.
    if (!goal_a || !goal_b) return goal_a == goal_b;
    return *goal_a == *goal_b;
}

// The index counts from 1 and belongs to the first match. It holds only until the list changes,
// and a plan that is not listed throws; has_plan answers the same question without throwing.
int32_t AiPlanningCalculations::plan_index(const PlanEvent& plan) const
{
    return guarded_engine("plan_index", [&] {
        const PlanList& list = campaign->plan_event_list;
        for (int32_t i = 1; i <= list.count(); ++i)
            if (same_plan(*list.i_th(i), plan)) return i;
        throw Failure("The plan is not among the plans in play.");
    });
}

// Callers get the listed object, not the one they passed in, so a change to its size or tactical
// values is seen by whoever else holds that plan.
std::shared_ptr<PlanEvent> AiPlanningCalculations::retrieve_plan(const PlanEvent& plan) const
{
    return guarded_engine("retrieve_plan", [&] { return campaign->plan_event_list.i_th(plan_index(plan)); });
}

bool AiPlanningCalculations::has_plan(const PlanEvent& plan) const
{
    return guarded_engine("has_plan", [&] {
        for (const auto& listed : campaign->plan_event_list)
            if (same_plan(*listed, plan)) return true;
        return false;
    });
}

bool AiPlanningCalculations::has_plan_type(int32_t plan_id, int32_t country_id) const
{
    return guarded_engine("has_plan_type", [&] {
        for (const auto& listed : campaign->plan_event_list)
            if (listed->id == plan_id && listed->country_id == country_id) return true;
        return false;
    });
}

bool AiPlanningCalculations::has_active_plan(const PlanEvent& plan) const
{
    return guarded_engine("has_active_plan", [&] {
        const int32_t operation = operation_of_build_up(plan.id);
        if (operation < 0) return false;
        // This probe carries only what same_plan reads. For a fleet build-up it asks whether a
        // fleet operation of the same country with the same first goal is listed.
        PlanEvent wanted;
        wanted.country_id = plan.country_id;
        wanted.id = operation;
        wanted.goal_position_list = plan.goal_position_list;
        return has_plan(wanted);
    });
}

// Counts units standing on the map only; travellers in loop circuits are left out, although
// plan_has_unit_type does look at them.
int32_t AiPlanningCalculations::plan_unit_type_count(const PlanEvent& plan, int32_t unit_id) const
{
    return guarded_engine("plan_unit_type_count", [&] {
        int32_t count = 0;
        for_each_planned_unit([&](const PlanEvent& served, const Unit& unit) {
            if (same_plan(served, plan) && map_unit_counts_as(unit, unit_id)) ++count;
            return true;
        });
        return count;
    });
}

bool AiPlanningCalculations::plan_has_unit_type(const PlanEvent& plan, int32_t unit_id) const
{
    return guarded_engine("plan_has_unit_type", [&] {
        const Campaign& c = *campaign;
        bool found = false;
        for_each_planned_unit([&](const PlanEvent& served, const Unit& unit) {
            // Plain assignment is enough because the walk ends at the first match, so a later unit
            // cannot overwrite a true result.
            found = same_plan(served, plan) && map_unit_counts_as(unit, unit_id);
            return !found;
        });
        if (found) return true;
        // plan_map knows plans by cell, so units in loop circuits are checked through the plan
        // each traveller holds. An entry lacking a plan or a unit is passed over.
        for (const auto& circuit : c.loop_list)
            for (const auto& traveller : circuit->unit_list)
                if (traveller->plan && traveller->unit && same_plan(*traveller->plan, plan) &&
                    loop_unit_counts_as(*traveller->unit, unit_id))
                    return true;
        return false;
    });
}

// The plan must be listed, or retrieve_plan throws before anything has changed. The cell should
// serve no plan yet: put replaces the old entry without lowering the earlier plan's size, which is
// why take_unit_into_plan removes it first.
void AiPlanningCalculations::add_entry_to_plan(const MapPosition& position, const PlanEvent& plan)
{
    guarded_engine("add_entry_to_plan", [&] {
        const std::shared_ptr<PlanEvent> stored = retrieve_plan(plan);
        const int32_t x = position.x;
        const int32_t y = position.y;
        stored->size += 1;
        // Air values weigh half as much as land values: a land threat of 4 and an air threat of 2
        // add 5.
        stored->tactical_threat += tactical_land_threat_map.item(x, y) + tactical_air_threat_map.item(x, y) / 2;
        stored->tactical_defence += tactical_land_defence_map.item(x, y) + tactical_air_defence_map.item(x, y) / 2;
        // The cell shares the listed object, so remove_entry_from_plan later adjusts the same size
        // and defence that were raised here.
        campaign->plan_map.put(stored, x, y);
    });
}

void AiPlanningCalculations::remove_entry_from_plan(const MapPosition& position)
{
    guarded_engine("remove_entry_from_plan", [&] {
        const int32_t x = position.x;
        const int32_t y = position.y;
        const std::shared_ptr<PlanEvent> plan = campaign->plan_map.item(x, y);
        // Thrown before any total is touched, so a failed call leaves plans and map as they were.
        if (!plan) throw Failure("No plan is served at " + std::to_string(x) + ", " + std::to_string(y) + ".");
        plan->size -= 1;
        // The defence maps are read afresh and may differ from when the unit joined. If the plan
        // holds 5 and the cell now gives 7, the result is -2 and is stored as 0.
        const float defence =
            plan->tactical_defence - (tactical_land_defence_map.item(x, y) + tactical_air_defence_map.item(x, y) / 2);
        plan->tactical_defence = defence < 0 ? 0.0f : defence;
        campaign->plan_map.put(nullptr, x, y);
    });
}

// Takes the first matching plan off the list and frees the cells that serve it. Cells are matched
// with same_plan rather than by pointer, and they are cleared even if no listed plan matched.
void AiPlanningCalculations::remove_plan(const PlanEvent& plan)
{
    guarded_engine("remove_plan", [&] {
        Campaign& c = *campaign;
        // The plan may be the listed object itself: hold it while its cells are cleared.
        std::shared_ptr<PlanEvent> removed;
        for (int32_t i = 1; i <= c.plan_event_list.count(); ++i)
            if (same_plan(*c.plan_event_list.i_th(i), plan)) {
                removed = c.plan_event_list.i_th(i);
                c.plan_event_list.remove_i_th(i);
                break;
            }
        // The whole map is scanned, not the unit index, so a plan entry on a cell without a unit
        // is cleared too.
        for (int32_t x = 0; x < map_width; ++x)
            for (int32_t y = 0; y < map_height; ++y) {
                const PlanEvent* served = c.plan_map.item(x, y).get();
                if (!served || !same_plan(*served, plan)) continue;
                c.plan_map.put(nullptr, x, y);
                // The cast gives null for an empty cell or another kind of unit. Paratroops
                // already prepared for the plan are stood down and given one action point and one
                // strike.
                if (auto* paratroops = dynamic_cast<Paratroops*>(c.unit_map.item(x, y).get());
                    paratroops && paratroops->prepared) {
                    paratroops->set_prepared(false);
                    paratroops->set_action_points(1);
                    paratroops->set_strikes(1);
                }
            }
    });
}

void AiPlanningCalculations::remove_all_plans(int32_t country_id)
{
    guarded_engine("remove_all_plans", [&] {
        PlanList& list = campaign->plan_event_list;
        int32_t i = 1;
        // Plans before i belong to other countries, so the first match remove_plan finds is the
        // one at i. With countries 3, 5, 3 and 3 to be cleared, the first goes, i stays 1 and
        // meets 5, moves to 2 and removes the last.
        while (i <= list.count()) {
            // This copy of the pointer keeps the plan alive while remove_plan works from a
            // reference to it.
            const std::shared_ptr<PlanEvent> plan = list.i_th(i);
            if (plan->country_id == country_id)
                remove_plan(*plan); // a later plan the same as this one stays; it moves up to i
            else
                ++i;
        }
    });
}

// Only plans of the side whose turn it is grow older; the others keep their count.
void AiPlanningCalculations::increment_plans()
{
    guarded_engine("increment_plans", [&] {
        const Alignment moving =
            campaign->axis_turn ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied;
        for (const auto& plan : campaign->plan_event_list)
            if (alignment_of(plan->country_id) == moving) plan->turns_passed += 1;
    });
}

// Builds a new list, largest plan first, that shares the plan objects with the given one, whose
// order is untouched.
AiPlanningCalculations::PlanList AiPlanningCalculations::sorted_plan_list_by_size(const PlanList& list) const
{
    return guarded_engine("sorted_plan_list_by_size", [&] {
        PlanList sorted;
        for (const auto& plan : list) {
            int32_t place = 1;
            while (place <= sorted.count() && sorted.i_th(place)->size >= plan->size) ++place;
            sorted.insert_at(plan, place);
        }
        return sorted;
    });
}

PositionList AiPlanningCalculations::unit_position_list() const
{
    return guarded_engine("unit_position_list", [&] {
        PositionList list;
        for_each_unit_cell([&](int32_t x, int32_t y) {
            list.extend(std::make_shared<MapPosition>(x, y));
            return true;
        });
        return list;
    });
}

PositionList AiPlanningCalculations::sorted_by_distance_from(const MapPosition& position,
                                                             std::vector<MapPosition> cells) const
{
    // Distances are worked out once per cell, and indices are sorted instead of positions. The
    // stable sort leaves equally distant cells in input order: distances 4, 1, 4 give the order 1,
    // 0, 2.
    std::vector<float> distances;
    distances.reserve(cells.size());
    for (const MapPosition& p : cells) distances.push_back(calculate_distance_between_positions(position, p));
    std::vector<size_t> order(cells.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return distances[a] < distances[b]; });
    PositionList sorted;
    sorted.items().reserve(order.size());
    for (const size_t i : order) sorted.extend(std::make_shared<MapPosition>(cells[i]));
    return sorted;
}

PositionList AiPlanningCalculations::sorted_unit_distance_list_from_position(const MapPosition& position,
                                                                             bool enemy) const
{
    return guarded_engine("sorted_unit_distance_list_from_position", [&] {
        std::vector<MapPosition> cells;
        for_each_unit_cell([&](int32_t x, int32_t y) {
            const Unit& unit = *campaign->unit_map.item(x, y);
            // The flag chooses between two separate tests, so a unit that passes neither appears
            // in neither list.
            if (enemy ? enemy_unit(unit) : friendly_unit(unit)) cells.emplace_back(x, y);
            return true;
        });
        return sorted_by_distance_from(position, std::move(cells));
    });
}

PositionList AiPlanningCalculations::sorted_unit_distance_list_of_kind(const MapPosition& position, int32_t kind) const
{
    return guarded_engine("sorted_unit_distance_list_of_kind", [&] {
        std::vector<MapPosition> cells;
        for (const UnitIndex::Cell& cell : units_by_type().of_type(kind)) {
            if (cell.x >= map_width || cell.y >= map_height) continue;
            const Unit* unit = campaign->unit_map.item(cell.x, cell.y).get();
            // The unit's own id is checked again on the map, so an indexed cell now holding
            // another type is dropped. A transport is not matched by its cargo here.
            if (unit && unit->id == kind && friendly_unit(*unit)) cells.emplace_back(cell.x, cell.y);
        }
        return sorted_by_distance_from(position, std::move(cells));
    });
}

const Array<std::string>& AiPlanningCalculations::plan_type_names()
{
    // clang-format off
    static const Array<std::string> names(0, {
        "Garrison",
        "Fortify",
        "Build Up Offensive",
        "Build Up Amphibious",
        "Build Up Transport",
        "Build Up Amphibious Minor",
        "Build Up Transport Minor",
        "Build Up Fleet",
        "Offensive",
        "Defensive",
        "Amphibious",
        "Transport",
        "Amphibious Minor",
        "Transport Minor",
        "Fleet",
    });
    // clang-format on
    return names;
}

} // namespace qvk
