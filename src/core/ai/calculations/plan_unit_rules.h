// The rules the computer's plans share when they take units: which units support a plan and which fight,
// which plan may take a unit from another, when a unit may leave the town it guards, and how a unit changes
// plans. The plan size test counts by them and the assignment passes assign by them.
#pragma once

#include <cstdint>

#include "ai/calculations/ai_planning_calculations.h"
#include "events/plan_event.h"
#include "model/land_unit.h"
#include "model/map_position.h"

namespace qvk::plan_rules {

// HQs, anti-tank, anti-air, artillery, rockets and the three air types: they help a plan, never make one.
bool support_unit_id(int32_t unit_id);
// A land or air unit of the map (a LandUnit) that is not of a support type.
bool combat_land_unit(const Unit* unit);
// The land unit at the position, or none (ships, transports and empty cells give none).
LandUnit* land_unit_at(const AiPlanningCalculations& game, const MapPosition& position);
// The warships: battleships, cruisers, destroyers, carriers and submarines (no transports).
bool warship_id(int32_t unit_id);

// Whether a plan with this steal setting may take the unit of a cell that serves `current` (or no plan):
// 1 takes from offensives, 2 from defensives, 3 from both, and no setting from any other kind of plan.
bool steal_allows(const PlanEvent* current, int32_t steal);

// Whether a unit may be taken away from the cell: always off a port, oil field, mine or open ground; off a
// village, city, capital, fortification or fortress only while no enemy land unit could reach it this turn
// and, with `consult_threatened_towns`, while the assessment does not count the town as threatened by land.
bool town_safe(AiPlanningCalculations& game, const MapPosition& position, bool consult_threatened_towns);

// The plan holds a corps, army, commando, engineers, paratroops or tank group (a transport counted by what
// it carries).
bool has_combat_core(const AiPlanningCalculations& game, const PlanEvent& plan);

// The goal's tile is held by the neutral country: land plans towards it go through neutral ground.
bool neutral_goal(const AiPlanningCalculations& game, const MapPosition& goal);

// The unit at the position leaves the plan it serves, if any, and joins `plan`. The plan it leaves wants one
// unit fewer, unless the unit was only a support unit of it.
void take_unit_into_plan(AiPlanningCalculations& game, const MapPosition& position, const PlanEvent& plan);

} // namespace qvk::plan_rules
