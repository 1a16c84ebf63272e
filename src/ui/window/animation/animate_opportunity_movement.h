// A layer of the animation line of the window chain: the computer's moves into opportunities next to the enemy, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimationEngine.
//
// It also holds the move-and-attack step that every computer pass shares (src/ai/passes/pass_step*.cpp). A
// pass draws its opening line once, then for each unit that passes its own filters:
//
//     PassStepChoices choices;                       // its key, tag and options (window/animation/pass_step.h)
//     choices.key = "#PROTECTIVE_MOVEMENT=";
//     choices.tag = "(4): ";
//     choices.operational = OperationalMoves::land;
//     PassProgress progress;                         // once per pass
//     draw_pass_opening_line();
//     for (each candidate at p going to goal) {
//         draw_searching_text(progress.dots);        // passes with the pulsing dots
//         if (const auto end = pass_step(p, goal, choices, progress)) { ... }  // the tile it ended on
//     }
//
// pass_step does it all: movement range, operate list, destination, thinking line, the move (played at once
// through replay_list), a surprise contact, the attacks the pass allows and the bookkeeping. A pass with its
// own order calls the pieces (prepare_pass_movement, pass_destination, draw_pass_thinking_line,
// move_pass_unit, attack_with_artillery_support, strike_after_pass_move) itself; last_pass_move tells what
// the move met.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/passes/pass_view.h"
#include "model/unit.h"
#include "window/animation/animation_engine.h"
#include "window/animation/pass_step.h"

namespace qvk {

// The first layer of the computer's passes: it carries the view that the passes of the core tell what to
// show; the game window implements it.
class AnimateOpportunityMovement : public AnimationEngine, public PassView {
public:
    using AnimationEngine::AnimationEngine;

    // The computer's land units move onto the empty enemy towns and the enemy oil fields and mines within
    // their reach, and attack from there. The offensive list is walked from its end back to the stop position
    // (which is left alone), or through its start when there is none.
    void animate_opportunity_movement(const std::shared_ptr<MapPosition>& stop_position);

    // ---- the computer passes' shared step (ai/passes/pass_step.cpp, pass_step_move.cpp) ----

    // The unit at `from` goes towards `goal` as the pass chooses: the tile it ended on, none when it stayed.
    std::optional<MapPosition> pass_step(const MapPosition& from, const MapPosition& goal,
                                         const PassStepChoices& choices, PassProgress& progress);

    // "Thinking..." on the working line, as a pass starts.
    void draw_pass_opening_line();
    // "Thinking" and the dots, then one dot more (back to one after three).
    void draw_searching_text(std::string& dots);
    // unit_movement_list becomes the unit's movement range from `from`; unit_operate_list its operational
    // reach when the pass allows it and the unit may move so now, else empty.
    void prepare_pass_movement(const Unit& unit, const MapPosition& from, OperationalMoves operational);
    // Where the unit goes for the goal, from the lists prepared: the goal itself when in reach, or the tile
    // the pass's search finds; none when there is no such tile other than the unit's own, or the pass
    // refuses it.
    std::optional<MapPosition> pass_destination(const MapPosition& from, const MapPosition& goal,
                                                const PassStepChoices& choices) const;
    // The thinking line of a move from `from` to `destination` for `goal`, unless the fog of war hides both
    // ends from the enemy; an announced HQ move is noted in `progress`.
    void draw_pass_thinking_line(const Unit& unit, const MapPosition& from, const MapPosition& destination,
                                 const MapPosition& goal, const PassStepChoices& choices, PassProgress& progress);
    // The thinking line's text (empty when hidden).
    std::string pass_thinking_line(const Unit& unit, const MapPosition& from, const MapPosition& destination,
                                   const MapPosition& goal, const PassStepChoices& choices) const;
    // The unit at `from` moves to `destination` (a tile of the lists prepared): operationally when the tile
    // is not in its movement range, else along its path, where a hidden enemy may stop it and strike, and
    // from whose end it attacks as the pass allows. The tile it ended on; none when it was lost.
    std::optional<MapPosition> move_pass_unit(const MapPosition& from, const MapPosition& destination,
                                              const PassStepChoices& choices);
    // What the last move_pass_unit met where it ended.
    PassMoveReport last_pass_move;

    // ---- attacks (ai/passes/pass_attack.cpp) ----

    // The unit at `from` attacks, after a move, while it has strikes and targets: first `first_target` when
    // given, else the weakest enemy in its strike range, again while that stands, then a new one. The combat
    // line shows `tag`, or when it is empty the rule that chose the target.
    void attack_with_artillery_support(const MapPosition& from, const std::string& tag = {},
                                       const std::shared_ptr<MapPosition>& first_target = nullptr);
    // One attack of the unit at `from` on `target`, played at once: the enemy artillery in reach fires
    // first at the kinds it can hit, and the unit attacks with what it has left (when anything). The
    // artillery that fired has no action points or strikes left; the unit's strikes are the caller's.
    // `attacker_moved`: the unit moved before attacking.
    void strike_with_artillery_support(const MapPosition& from, const MapPosition& target, bool attacker_moved,
                                       const std::string& tag);
    // When its country is at war, the unit at `end` strikes once at the weakest enemy in its strike range:
    // no artillery fire, its strikes unchanged.
    void strike_after_pass_move(const MapPosition& end);
    // "Combat (tag): unit type -> " on the working line.
    void draw_combat_line(const std::string& tag, int32_t unit_id);

    // A unit may leave the position: it holds no village, city, capital, fortification or fortress, or no
    // enemy unit of the kinds given (asked in their order) can reach it.
    bool may_leave_position(const MapPosition& position, const std::vector<int32_t>& enemy_kinds);
    // Whether the unit at the position may move operationally now (land or air rules by its kind).
    bool operational_move_allowed(const Unit& unit, const MapPosition& position) const;
    // The price in MPP of one operational move of the unit.
    int32_t operational_move_cost(const Unit& unit) const;
    // The price of a movement of the unit by the entry (from 1) of the campaign's movement cost list, less
    // what its country's infrastructure takes off.
    int32_t movement_cost_in_mpp(const Unit& unit, int32_t entry) const;

protected:
    // ---- a contact where a unit ended, also for the passes that put a unit down without a move ----
    // The enemy next to the end tile that the move meets, none when the pass looks for none there.
    std::shared_ptr<MapPosition> contact_next_to(const Unit& unit, const MapPosition& end,
                                                 const PassStepChoices& choices) const;
    // The contact's enemy shows itself, and strikes first when it may: whether it did.
    bool meet_hidden_enemy(const MapPosition& end, const MapPosition& hidden);

private:
    // pass_step_move.cpp
    void play_move_record(const MapPosition& from, const MapPosition& to, int32_t type, int32_t list_kind);
    // The attacks the pass allows after a move that ended at `end`.
    void attack_after_pass_move(const MapPosition& end, const PassStepChoices& choices);

    // ---- the opportunity pass (ai/passes/opportunity_movement.cpp) ----
    // The unit at the position moves onto a capturable tile in its reach, when it may go there.
    void seize_opportunity(const MapPosition& position);
    void after_pass_move(const Unit& unit, const MapPosition& from, const std::optional<MapPosition>& end,
                         const PassStepChoices& choices);
};

} // namespace qvk
