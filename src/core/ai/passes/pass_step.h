// The move-and-attack step that every computer pass shares, and the choices a pass makes for it. A pass
// draws its opening line once, then for each unit that passes its own filters:
//
//     PassStepChoices choices;                       // its key, tag and options
//     choices.key = "#PROTECTIVE_MOVEMENT=";
//     choices.tag = "(4): ";
//     choices.operational = OperationalMoves::land;
//     PassProgress progress;                         // once per pass
//     draw_pass_opening_line(view);
//     for (each candidate at p going to goal) {
//         draw_searching_text(view, progress.dots);  // passes with the pulsing dots
//         if (const auto end = pass_step(game, context, view, p, goal, choices, progress)) { ... }
//     }
//
// pass_step does it all: movement range, operate list, destination, thinking line, the move (recorded and
// played at once through the view), a surprise contact, the attacks the pass allows and the bookkeeping. A
// pass with its own order calls the pieces (prepare_pass_movement, pass_destination, draw_pass_thinking_line,
// move_pass_unit, attack_with_artillery_support, strike_after_pass_move) itself; the context's
// last_pass_move tells what the move met. The routines live in pass_step.cpp (before the move),
// pass_step_move.cpp (the move) and pass_attack.cpp (the attacks).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/passes/pass_context.h"
#include "model/map_position.h"

namespace qvk {

class Campaign;
class Game;
class PassView;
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

// Whether the HQ that leads a moved unit hears of its new tile.
enum class HqAttachments {
    updated, // the HQ's list follows the unit (an HQ's own move changes no list)
    left,    // the list keeps the tile the unit left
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
    // The HQ that leads the unit follows it to its new tile (every unit but an HQ); `left` tells it nothing.
    HqAttachments hq_attachments = HqAttachments::updated;
};

// What a pass keeps from one unit to the next: the searching dots and whether an HQ has moved.
struct PassProgress {
    std::string dots = ".";
    bool hq_moved = false; // set when an HQ's move was announced
};

// ---- the step (pass_step.cpp, pass_step_move.cpp) ----

// The unit at `from` goes towards `goal` as the pass chooses: the tile it ended on, none when it stayed.
std::optional<MapPosition> pass_step(Game& game, PassContext& context, PassView& view, const MapPosition& from,
                                     const MapPosition& goal, const PassStepChoices& choices, PassProgress& progress);

// "Thinking..." on the working line, as a pass starts.
void draw_pass_opening_line(PassView& view);
// "Thinking" and the dots, then one dot more (back to one after three).
void draw_searching_text(PassView& view, std::string& dots);
// The context's movement list becomes the unit's movement range from `from`; its operate list the unit's
// operational reach when the pass allows it and the unit may move so now, else empty.
void prepare_pass_movement(Game& game, PassContext& context, const Unit& unit, const MapPosition& from,
                           OperationalMoves operational);
// Where the unit goes for the goal, from the lists prepared: the goal itself when in reach, or the tile the
// pass's search finds; none when there is no such tile other than the unit's own, or the pass refuses it.
std::optional<MapPosition> pass_destination(Game& game, const PassContext& context, const MapPosition& from,
                                            const MapPosition& goal, const PassStepChoices& choices);
// The thinking line of a move from `from` to `destination` for `goal`, unless the fog of war hides both ends
// from the enemy; an announced HQ move is noted in `progress`.
void draw_pass_thinking_line(const Game& game, PassView& view, const Unit& unit, const MapPosition& from,
                             const MapPosition& destination, const MapPosition& goal, const PassStepChoices& choices,
                             PassProgress& progress);
// The thinking line's text (empty when hidden).
std::string pass_thinking_line(const Game& game, const PassView& view, const Unit& unit, const MapPosition& from,
                               const MapPosition& destination, const MapPosition& goal, const PassStepChoices& choices);
// The unit at `from` moves to `destination` (a tile of the lists prepared): operationally when the tile is not
// in its movement range, else along its path, where a hidden enemy may stop it and strike, and from whose end
// it attacks as the pass allows. The tile it ended on; none when it was lost. The context's last_pass_move
// tells what it met.
std::optional<MapPosition> move_pass_unit(Game& game, PassContext& context, PassView& view, const MapPosition& from,
                                          const MapPosition& destination, const PassStepChoices& choices);

// A unit may leave the position: it holds no village, city, capital, fortification or fortress, or no enemy
// unit of the kinds given (asked in their order) can reach it.
bool may_leave_position(Game& game, const MapPosition& position, const std::vector<int32_t>& enemy_kinds);
// Whether the unit at the position may move operationally now (land or air rules by its kind).
bool operational_move_allowed(Game& game, const Unit& unit, const MapPosition& position);
// The price in MPP of one operational move of the unit.
int32_t operational_move_cost(const Campaign& campaign, const Unit& unit);
// The tiles of a list of values as the list of shared tiles that the movement searches take.
PositionList position_list(const PositionValueList& values);

// ---- a contact where a unit ended, also for the passes that put a unit down without a move ----

// The enemy next to the end tile that the move meets, none when the pass looks for none there.
std::shared_ptr<MapPosition> contact_next_to(Game& game, const Unit& unit, const MapPosition& end,
                                             const PassStepChoices& choices);
// The contact's enemy shows itself, and strikes first when it may: whether it did.
bool meet_hidden_enemy(Game& game, PassContext& context, PassView& view, const MapPosition& end,
                       const MapPosition& hidden);

// ---- attacks (pass_attack.cpp) ----

// The unit at `from` attacks, after a move, while it has strikes and targets: first `first_target` when
// given, else the weakest enemy in its strike range, again while that stands, then a new one. The combat
// line shows `tag`, or when it is empty the rule that chose the target.
void attack_with_artillery_support(Game& game, PassContext& context, PassView& view, const MapPosition& from,
                                   const std::string& tag = {},
                                   const std::shared_ptr<MapPosition>& first_target = nullptr);
// One attack of the unit at `from` on `target`, played at once: the enemy artillery in reach fires first at
// the kinds it can hit, and the unit attacks with what it has left (when anything). The artillery that fired
// has no action points or strikes left; the unit's strikes are the caller's. `attacker_moved`: the unit moved
// before attacking.
void strike_with_artillery_support(Game& game, PassContext& context, PassView& view, const MapPosition& from,
                                   const MapPosition& target, bool attacker_moved, const std::string& tag);
// When its country is at war, the unit at `end` strikes once at the weakest enemy in its strike range: no
// artillery fire, its strikes unchanged.
void strike_after_pass_move(Game& game, PassContext& context, PassView& view, const MapPosition& end);
// "Combat (tag): unit type -> " on the working line.
void draw_combat_line(PassView& view, const std::string& tag, int32_t unit_id);
// The attacks the pass allows after a move that ended at `end`.
void attack_after_pass_move(Game& game, PassContext& context, PassView& view, const MapPosition& end,
                            const PassStepChoices& choices);

// ---- the opportunity pass (opportunity_movement.cpp) ----

// The computer's land units move onto the empty enemy towns and the enemy oil fields and mines within their
// reach, and attack from there. The offensive list is walked from its end back to the stop position (which
// is left alone), or through its start when there is none.
void animate_opportunity_movement(Game& game, PassContext& context, PassView& view,
                                  const std::shared_ptr<MapPosition>& stop_position);

} // namespace qvk
