// The window's routines of the computer passes' shared step: the step itself is the core's
// (ai/passes/pass_step.h), played on the window's lists (pass_context) with the window as its view.
#include "ai/passes/pass_step.h"

#include "model/campaign.h"
#include "rules/commits/transport_commit.h"
#include "rules/game.h"
#include "support/failure.h"
#include "window/animation/animate_opportunity_movement.h"

namespace qvk {

// Lends the window to the core's shared movement step: the calls pass the game, the window's
// pass_context and the window as view, or just those of the three that the core function takes.
// Deciding and moving happen in the core; the two routines at the end hold the window's own work,
// playing the replay list and showing a contact. The forwarding routines do not use
// guarded_window, so an exception thrown in the core passes straight through them to the caller.
// State that must last from one step to the next lives in the game, in pass_context or in the
// caller's PassProgress.
std::optional<MapPosition> AnimateOpportunityMovement::pass_step(const MapPosition& from, const MapPosition& goal,
                                                                 const PassStepChoices& choices, PassProgress& progress)
{
    return qvk::pass_step(*game, pass_context, *this, from, goal, choices, progress);
}

void AnimateOpportunityMovement::draw_pass_opening_line() { qvk::draw_pass_opening_line(*this); }

// The caller's own string goes on by reference, so whatever the core changes in it is still there
// at the next call.
void AnimateOpportunityMovement::draw_searching_text(std::string& dots) { qvk::draw_searching_text(*this, dots); }

// The unit and the position are read-only here and no view is passed, so what is prepared is left
// in the game or in pass_context, where the later calls of the step find it.
void AnimateOpportunityMovement::prepare_pass_movement(const Unit& unit, const MapPosition& from,
                                                       OperationalMoves operational)
{
    qvk::prepare_pass_movement(*game, pass_context, unit, from, operational);
}

std::optional<MapPosition> AnimateOpportunityMovement::pass_destination(const MapPosition& from,
                                                                        const MapPosition& goal,
                                                                        const PassStepChoices& choices) const
{
    return qvk::pass_destination(*game, pass_context, from, goal, choices);
}

std::string AnimateOpportunityMovement::pass_thinking_line(const Unit& unit, const MapPosition& from,
                                                           const MapPosition& destination, const MapPosition& goal,
                                                           const PassStepChoices& choices) const
{
    return qvk::pass_thinking_line(*game, *this, unit, from, destination, goal, choices);
}

void AnimateOpportunityMovement::draw_pass_thinking_line(const Unit& unit, const MapPosition& from,
                                                         const MapPosition& destination, const MapPosition& goal,
                                                         const PassStepChoices& choices, PassProgress& progress)
{
    // Progress is handed on by reference, so a change made while drawing the line is seen by the
    // caller's next step.
    qvk::draw_pass_thinking_line(*game, *this, unit, from, destination, goal, choices, progress);
}

std::optional<MapPosition> AnimateOpportunityMovement::move_pass_unit(const MapPosition& from,
                                                                      const MapPosition& destination,
                                                                      const PassStepChoices& choices)
{
    // The result may be empty, and it is returned as it came; callers must test it before using
    // the position.
    return qvk::move_pass_unit(*game, pass_context, *this, from, destination, choices);
}

std::shared_ptr<MapPosition> AnimateOpportunityMovement::contact_next_to(const Unit& unit, const MapPosition& end,
                                                                         const PassStepChoices& choices) const
{
    // Works from the rules alone: neither pass_context nor the view is passed, so asking for a
    // contact draws nothing through the window.
    return qvk::contact_next_to(*game, unit, end, choices);
}

bool AnimateOpportunityMovement::meet_hidden_enemy(const MapPosition& end, const MapPosition& hidden)
{
    return qvk::meet_hidden_enemy(*game, pass_context, *this, end, hidden);
}

void AnimateOpportunityMovement::attack_with_artillery_support(const MapPosition& from, const std::string& tag,
                                                               const std::shared_ptr<MapPosition>& first_target)
{
    // The pointer is passed on untested, so a null first target reaches the core as null.
    qvk::attack_with_artillery_support(*game, pass_context, *this, from, tag, first_target);
}

void AnimateOpportunityMovement::strike_with_artillery_support(const MapPosition& from, const MapPosition& target,
                                                               bool attacker_moved, const std::string& tag)
{
    qvk::strike_with_artillery_support(*game, pass_context, *this, from, target, attacker_moved, tag);
}

void AnimateOpportunityMovement::strike_after_pass_move(const MapPosition& end)
{
    qvk::strike_after_pass_move(*game, pass_context, *this, end);
}

void AnimateOpportunityMovement::draw_combat_line(const std::string& tag, int32_t unit_id)
{
    qvk::draw_combat_line(*this, tag, unit_id);
}

bool AnimateOpportunityMovement::may_leave_position(const MapPosition& position,
                                                    const std::vector<int32_t>& enemy_kinds)
{
    return qvk::may_leave_position(*game, position, enemy_kinds);
}

bool AnimateOpportunityMovement::operational_move_allowed(const Unit& unit, const MapPosition& position) const
{
    return qvk::operational_move_allowed(*game, unit, position);
}

int32_t AnimateOpportunityMovement::operational_move_cost(const Unit& unit) const
{
    // The price comes from the campaign and the unit, so the campaign must be loaded; its pointer
    // is dereferenced without a test.
    return qvk::operational_move_cost(*game->campaign, unit);
}

int32_t AnimateOpportunityMovement::movement_cost_in_mpp(const Unit& unit, int32_t entry) const
{
    return qvk::movement_cost_in_mpp(*game->campaign, unit, entry);
}

// ---- what the step shows ----

bool AnimateOpportunityMovement::pass_play()
{
    // The replay runs before the refusals are read, so any it adds count in the answer. Nothing
    // here empties replay_refusals: an entry left from earlier also makes the result false.
    animate_replay_list();
    return replay_refusals.is_empty();
}

void AnimateOpportunityMovement::pass_contact_shown(const MapPosition& hidden, const std::string& message,
                                                    int32_t country_id)
{
    // The highlight is painted on the map surface and needs the draw to the screen after it to
    // become visible, before the message comes up.
    draw_unit_selection_highlight_on_map_surface(hidden);
    draw_map_to_screen();
    show_splash_message(1000, message, country_id);
    // Redraws the layers over the surface, then copies it to the screen, so that the highlight
    // does not stay behind once the message has been shown.
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
}

} // namespace qvk
