// A layer of the animation line of the window chain: the computer's moves into opportunities next to the enemy, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimationEngine.
//
// It also holds the window's routines of the move-and-attack step that every computer pass shares, each a call
// of the core's routine of the same name (ai/passes/pass_step.h, which says how a pass calls the step), with
// the window's lists as the pass context and the window as the pass view.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/passes/pass_context.h"
#include "ai/passes/pass_step.h"
#include "ai/passes/pass_view.h"
#include "model/unit.h"
#include "window/animation/animation_engine.h"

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

    // ---- the computer passes' shared step (ai/passes/pass_step.cpp in the window): each routine is a call of
    // the core's routine of the same name (ai/passes/pass_step.h says what it does), on pass_context ----

    std::optional<MapPosition> pass_step(const MapPosition& from, const MapPosition& goal,
                                         const PassStepChoices& choices, PassProgress& progress);
    void draw_pass_opening_line();
    void draw_searching_text(std::string& dots);
    // unit_movement_list and unit_operate_list (the lists of pass_context) become the unit's reach.
    void prepare_pass_movement(const Unit& unit, const MapPosition& from, OperationalMoves operational);
    std::optional<MapPosition> pass_destination(const MapPosition& from, const MapPosition& goal,
                                                const PassStepChoices& choices) const;
    void draw_pass_thinking_line(const Unit& unit, const MapPosition& from, const MapPosition& destination,
                                 const MapPosition& goal, const PassStepChoices& choices, PassProgress& progress);
    std::string pass_thinking_line(const Unit& unit, const MapPosition& from, const MapPosition& destination,
                                   const MapPosition& goal, const PassStepChoices& choices) const;
    std::optional<MapPosition> move_pass_unit(const MapPosition& from, const MapPosition& destination,
                                              const PassStepChoices& choices);
    void attack_with_artillery_support(const MapPosition& from, const std::string& tag = {},
                                       const std::shared_ptr<MapPosition>& first_target = nullptr);
    void strike_with_artillery_support(const MapPosition& from, const MapPosition& target, bool attacker_moved,
                                       const std::string& tag);
    void strike_after_pass_move(const MapPosition& end);
    void draw_combat_line(const std::string& tag, int32_t unit_id);
    bool may_leave_position(const MapPosition& position, const std::vector<int32_t>& enemy_kinds);
    bool operational_move_allowed(const Unit& unit, const MapPosition& position) const;
    int32_t operational_move_cost(const Unit& unit) const;
    // The price of a movement of the unit by the entry (from 1) of the campaign's movement cost list, less
    // what its country's infrastructure takes off.
    int32_t movement_cost_in_mpp(const Unit& unit, int32_t entry) const;

    // What the computer's turn keeps from one step of a pass to the next: the window's movement, operate,
    // placement and record lists, and what the last move_pass_unit met where it ended (last_pass_move).
    PassContext pass_context{unit_movement_list, unit_operate_list, unit_purchase_placement_list, replay_list, {}, {}};

protected:
    // ---- a contact where a unit ended, also for the passes that put a unit down without a move ----
    std::shared_ptr<MapPosition> contact_next_to(const Unit& unit, const MapPosition& end,
                                                 const PassStepChoices& choices) const;
    bool meet_hidden_enemy(const MapPosition& end, const MapPosition& hidden);

public:
    // ---- the pass view's calls of the step (ai/passes/pass_step.cpp in the window) ----
    bool pass_in_computer_turn() const override { return ai_turn; }
    bool pass_play() override;
    void pass_combat(const MapPosition& attacker, const MapPosition& defender, const CombatFlags& flags) override
    {
        animate_unit_combat_and_tile_control_update(attacker, defender, flags);
    }
    void pass_contact_shown(const MapPosition& hidden, const std::string& message, int32_t country_id) override;
};

} // namespace qvk
