// The choices a computer pass makes for the shared move-and-attack step of its units (the step itself is a
// set of routines of AnimateOpportunityMovement, the lowest pass class; see that header for how a pass calls it).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/map_position.h"

namespace qvk {

class PlanEvent;
class Unit;

// Which operational moves a pass lets its units make (each unit by the rules of its own kind: land units by
// rail and road, air units by air).
enum class OperationalMoves { none, land, air, land_and_air };

// What becomes of the plan entry of the tile a unit leaves.
enum class PlanEntryAfterMove {
    kept,     // the plan map is left as it is
    carried,  // the entry goes with the unit to the tile where it ended (and goes when the unit is lost)
    removed,  // the unit leaves its plan (the plan's size and defence go down)
};

// The change most passes make to an Offensive or Defensive plan that loses a fighting unit: it expects one
// unit fewer (HQs, anti-tank, anti-air, artillery, rockets and aircraft do not count).
void shrink_plan_for_unit(PlanEvent& plan, const Unit& unit);

// A pass's choices for the step; the defaults are those of most passes.
struct PassStepChoices {
    // ---- the thinking line: key text + tag + unit + " -> " + goal ----
    std::string key;  // the text's key, e.g. "#PROTECTIVE_MOVEMENT="
    std::string tag;  // drawn as it stands, e.g. "(4): "
    // Under the fog of war the unit is shown by its kind only (never by its name).
    bool unit_kind_only_under_fog = false;
    // The line names the goal's resource (or its tile); off, it ends with " -> ".
    bool names_goal = true;

    // ---- where the unit may go ----
    OperationalMoves operational = OperationalMoves::none;
    // A pass's test of the destination found (none: every destination is taken).
    std::function<bool(const MapPosition& from, const MapPosition& destination)> accepts;
    // What the move record tells the replay about the movement range it was made on (0: the unit's own).
    int32_t movement_list_kind = 0;

    // ---- a hidden enemy met on the way ----
    // Wide: a hidden unit of any kind next to the end tile counts, not only one of the mover's kind.
    bool wide_surprise_search = true;

    // ---- after the move ----
    PlanEntryAfterMove plan_entry = PlanEntryAfterMove::carried;
    // A pass's change to the plan before the unit leaves it (with `removed`), e.g. shrink_plan_for_unit.
    std::function<void(PlanEvent& plan, const Unit& unit)> before_plan_removal;
    bool carries_waypoints = false;  // the waypoint list goes with the unit too
    bool ends_unit_turn = false;     // no action points and no strikes left after the move
    bool mpp_text_after_operational_move = false;
};

// What a pass keeps from one unit to the next: the searching dots and whether an HQ has moved.
struct PassProgress {
    std::string dots = ".";
    bool hq_moved = false;  // set when an HQ's move was announced
};

} // namespace qvk
