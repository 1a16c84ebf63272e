// The choices a computer pass makes for the shared move-and-attack step of its units (the step itself is a
// set of routines of AnimateOpportunityMovement, the lowest pass class; see that header for how a pass calls it).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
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
    kept,    // the plan map is left as it is
    carried, // the entry goes with the unit to the tile where it ended (and goes when the unit is lost)
    removed, // the unit leaves its plan (the plan's size and defence go down)
};

// The change most passes make to an Offensive or Defensive plan that loses a fighting unit: it expects one
// unit fewer (HQs, anti-tank, anti-air, artillery, rockets and aircraft do not count).
void shrink_plan_for_unit(PlanEvent& plan, const Unit& unit);

// How a pass finds the tile its unit goes to this turn on its way to a far goal: the reachable tile nearest
// the goal, by the rules object's search with these settings (see calculate_position_nearest_desired_
// destination_position for their meaning).
struct NearestTileSearch {
    int32_t extra_range = 0;
    int32_t max_operate_distance = 0;
    int32_t min_operate_gap = 0;
    bool avoid_enemy_threats = false;
    bool ignore_current_distance = false;
    bool air_supply_required = true;
    // When the search that keeps out of the enemy's reach finds nothing, one more that does not.
    bool relaxed_retry = false;
};

// What the last move of a pass's unit met where it ended.
struct PassMoveReport {
    bool contact = false;  // a hidden enemy (or a warship, where the pass looks for them) next to the end tile
    bool ambushed = false; // and it struck first
};

// A pass's choices for the step; the defaults are those of most passes.
struct PassStepChoices {
    // ---- the thinking line: key text + tag + unit + " -> " + goal ----
    std::string key; // the text's key, e.g. "#PROTECTIVE_MOVEMENT="
    std::string tag; // drawn as it stands, e.g. "(4): "
    // Under the fog of war the unit is shown by its kind only (never by its name).
    bool unit_kind_only_under_fog = false;
    // The line names the goal's resource (or its tile); off, it ends with " -> ".
    bool names_goal = true;
    // A goal without a resource is written "(x,y)"; off, "x,y".
    bool goal_cell_in_brackets = true;

    // ---- where the unit may go ----
    OperationalMoves operational = OperationalMoves::none;
    // None: the goal itself, when the unit can get there this turn.
    std::optional<NearestTileSearch> search;
    // A pass's test of the destination found (none: every destination is taken).
    std::function<bool(const MapPosition& from, const MapPosition& destination)> accepts;
    // What the move record tells the replay about the movement range it was made on (0: the unit's own).
    int32_t movement_list_kind = 0;

    // ---- a hidden enemy met on the way ----
    // Off: the unit looks for no hidden enemy where it ends (aircraft that only change their base).
    bool meets_hidden_enemies = true;
    // Wide: a hidden unit of any kind next to the end tile counts, not only one of the mover's kind.
    bool wide_surprise_search = true;
    // An enemy warship with action points left next to the end tile is met too, seen or not.
    bool capital_ship_contact = false;

    // ---- attacks from where the move ended (only by units of a country at war) ----
    // Without a contact the unit attacks while it has strikes and targets, each attack after the fire of
    // the enemy artillery in reach.
    bool attacks_after_move = false;
    // After a contact whose enemy did not strike first, the unit strikes once.
    bool strikes_after_contact = false;
    // Which of the pass's units attack in either case (none: every unit).
    std::function<bool(const Unit& unit)> attack_rule;
    // The combat line's tag; empty: the number of the rule that chose the target.
    std::string combat_tag;

    // ---- after the move ----
    PlanEntryAfterMove plan_entry = PlanEntryAfterMove::carried;
    // A pass's change to the plan before the unit leaves it (with `removed`), e.g. shrink_plan_for_unit.
    std::function<void(PlanEvent& plan, const Unit& unit)> before_plan_removal;
    bool carries_waypoints = false; // the waypoint list goes with the unit too
    bool ends_unit_turn = false;    // no action points and no strikes left after the move
    bool mpp_text_after_operational_move = false;
};

// What a pass keeps from one unit to the next: the searching dots and whether an HQ has moved.
struct PassProgress {
    std::string dots = ".";
    bool hq_moved = false; // set when an HQ's move was announced
};

} // namespace qvk
