// A layer of the animation line of the window chain: the computer's moves into opportunities next to the enemy, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimationEngine.
//
// The passes are the core's (ai/passes/), each on a pass context and a pass view: this layer carries the
// window's pass context and the part of the view that plays a pass's records and shows a contact; the layers
// after it show an upgrade and a purchase, and the game window the rest (window/passes_shown.cpp).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/passes/pass_context.h"
#include "ai/passes/pass_view.h"
#include "model/unit.h"
#include "window/animation/animation_engine.h"

namespace qvk {

// The first layer of the computer's passes: it carries the view that the passes of the core tell what to
// show; the game window implements it.
class AnimateOpportunityMovement : public AnimationEngine, public PassView {
public:
    using AnimationEngine::AnimationEngine;

    // What the computer's turn keeps from one step of a pass to the next: the window's movement, operate,
    // placement and record lists, and what the last move_pass_unit met where it ended (last_pass_move).
    PassContext pass_context{unit_movement_list, unit_operate_list, unit_purchase_placement_list, replay_list, {}, {}};

    // ---- the pass view's calls of the step ----
    bool pass_in_computer_turn() const override { return ai_turn; }
    bool pass_play() override;
    void pass_combat(const MapPosition& attacker, const MapPosition& defender, const CombatFlags& flags) override
    {
        animate_unit_combat_and_tile_control_update(attacker, defender, flags);
    }
    void pass_contact_shown(const MapPosition& hidden, const std::string& message, int32_t country_id) override;
};

} // namespace qvk
