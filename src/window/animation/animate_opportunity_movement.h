// A layer of the animation line of the window chain: the computer's moves into opportunities next to the enemy, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimationEngine.
//
// It also holds the move-and-attack step that every computer pass shares (src/ai/passes/pass_step*.cpp). A
// pass draws its opening line once, then for each unit that passes its own filters:
//
//     PassStepChoices choices;                       // its key, tag and options (ai/passes/pass_step.h)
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
// through replay_list), a surprise contact and the bookkeeping. A pass with its own order calls the pieces
// (prepare_pass_movement, draw_pass_thinking_line, move_pass_unit) itself.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ai/passes/pass_step.h"
#include "model/unit.h"
#include "window/animation/animation_engine.h"

namespace qvk {

class AnimateOpportunityMovement : public AnimationEngine {
public:
    using AnimationEngine::AnimationEngine;

    // The computer's moves onto enemy towns and resources within reach, with the attacks they allow; a unit
    // given checks that unit only, none checks every unit of the side to move.
    void animate_opportunity_movement(const std::shared_ptr<Unit>& /*unit*/) {}  // stand-in until built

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
    // Where the unit goes for the goal, from the lists prepared: none when the goal is out of reach or
    // the pass refuses it.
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
    // is not in its movement range, else along its path, where a hidden enemy may stop it. The tile it
    // ended on; none when it was lost on the way.
    std::optional<MapPosition> move_pass_unit(const MapPosition& from, const MapPosition& destination,
                                              const PassStepChoices& choices);

    // Whether the unit at the position may move operationally now (land or air rules by its kind).
    bool operational_move_allowed(const Unit& unit, const MapPosition& position) const;
    // The price in MPP of one operational move of the unit.
    int32_t operational_move_cost(const Unit& unit) const;
    // The price of a movement of the unit by the entry (from 1) of the campaign's movement cost list, less
    // what its country's infrastructure takes off.
    int32_t movement_cost_in_mpp(const Unit& unit, int32_t entry) const;

private:
    // pass_step_move.cpp
    void play_move_record(const MapPosition& from, const MapPosition& to, int32_t type, int32_t list_kind);
    void meet_hidden_enemy(const MapPosition& end, const MapPosition& hidden);
    void after_pass_move(const Unit& unit, const MapPosition& from, const std::optional<MapPosition>& end,
                         const PassStepChoices& choices);
};

} // namespace qvk
