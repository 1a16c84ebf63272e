// A game that nobody watches: the views of the turn, the passes and the replay, showing nothing.
#include "rules/unwatched_view.h"

#include "platform/clock.h"
#include "rules/combat/combat_flags.h"
#include "rules/commits/combat_commit.h"
#include "rules/commits/replay_application.h"
#include "rules/commits/tile_control.h"
#include "rules/game.h"
#include "rules/turn/country_join.h"
#include "rules/turn/loop_arrivals.h"
#include "rules/turn/unit_facing.h"
#include "support/error_log.h"
#include "support/localization_text.h"

namespace qvk {

// Both arguments are held by reference, so the game and the texts must outlive the view.
UnwatchedView::UnwatchedView(Game& game_, const LocalizationText& texts) : game(game_), texts_(texts) {}

void UnwatchedView::wait(int32_t milliseconds)
{
    // Only a test clock is moved; with any other clock the call returns at once. The sign is
    // tested before the cast because -1 as uint32_t would be a wait of 4294967295 milliseconds.
    if (milliseconds > 0 && clock::is_test_clock()) clock::advance(uint32_t(milliseconds));
}

std::string UnwatchedView::turn_text(std::string_view key) const { return texts_.localized_text(key); }

PositionList UnwatchedView::turn_placement_list(const Unit& unit)
{
    return game.calculate_unit_purchase_placement_list(unit);
}

void UnwatchedView::turn_facing() { verify_mirror_status_of_unit_map(game, three_d_units, playing_replay); }

void UnwatchedView::turn_frame(TurnFrame step)
{
    // Only the turn's unit lists are the view's to keep; the rest of the frame is drawing.
    if (step != TurnFrame::orders_cleared) return;
    unit_movement_list.wipe_out();
    unit_operate_list.wipe_out();
}

void UnwatchedView::turn_hand_over(TurnHandOver next)
{
    // The computer's turn runs inside this call, with the view handing itself on. Any other
    // hand-over goes to the callback, and is dropped when none is set.
    if (next == TurnHandOver::computer_turn)
        animate_and_handle_artificial_intelligence(game, pass_context, *this);
    else if (hand_over)
        hand_over(next);
}

void UnwatchedView::turn_summaries()
{
    // The summaries would be shown to the person who moves; they go either way.
    for (auto* list : {&losses_summary_list, &activity_summary_list, &research_summary_list}) list->wipe_out();
    // While the computer moves, the victory summary stays on its list until a later call finds a
    // person to move. The list is taken over before it is wiped, and an empty one leaves the last
    // opened texts in place.
    if (!ai_turn && !victory_summary_list.is_empty()) {
        victory_texts = victory_summary_list;
        victory_summary_list.wipe_out();
    }
}

void UnwatchedView::turn_loop_arrivals() { handle_loop_arrivals(game, *this, true); }

void UnwatchedView::turn_victory(const std::string& text, bool shown)
{
    // The text joins the list even when it is not shown, so turn_summaries can still open it
    // later.
    victory_summary_list.extend(text);
    if (shown) victory_texts = victory_summary_list;
}

bool UnwatchedView::pass_play()
{
    // Playing the list fills replay_refusals through replay_refused. Wiping it first makes the
    // result speak of this playback alone: one refused record gives false.
    replay_refusals.wipe_out();
    play_replay_list(game, replay_list, *this, {});
    return replay_refusals.is_empty();
}

void UnwatchedView::pass_combat(const MapPosition& attacker, const MapPosition& defender, const CombatFlags& flags)
{
    commit_unit_combat(game, attacker, defender, flags, *this);
}

void UnwatchedView::pass_script_event(const std::string& popup, int32_t country_id)
{
    // An event without a popup text costs no time and leaves no activity line.
    if (popup.empty()) return;
    wait(5500);
    // The id follows the text directly, without a space: "Event" for country 12 becomes "Event12".
    activity_summary_list.extend(popup + std::to_string(country_id));
}

void UnwatchedView::pass_declaration_of_war(const PlanEvent&, int32_t target_id)
{
    handle_declaration_of_war(game, *this, target_id);
}

void UnwatchedView::replay_refused(int32_t cursor, const std::string& reason)
{
    // Cursor 4 with the reason "no unit" is kept as "record 4: no unit" and logged as "refused
    // record 4: no unit".
    const std::string line = "record " + std::to_string(cursor) + ": " + reason;
    replay_refusals.extend(line);
    log_error_engine("animate_replay_list", "refused " + line);
}

void UnwatchedView::combat_strike(const MapPosition& attacker, const MapPosition& defender, const CombatFlags& flags)
{
    game.calculate_and_update_actual_combat_losses_and_values(attacker, defender, flags.hidden_enemy_contact,
                                                              flags.attack_variant, flags.defensive_fire);
}

void UnwatchedView::combat_adjacent_tile_control(int32_t control_id, int32_t country_id, const MapPosition& p)
{
    animate_adjacent_tile_control_after_land_unit_move_on_map_surface(game, *this, control_id, country_id, p);
}

void UnwatchedView::replay_war_declared(int32_t country_id) { handle_declaration_of_war(game, *this, country_id); }

void UnwatchedView::replay_country_joined(int32_t country_id, Alignment side)
{
    handle_country_join(game, *this, country_id, side);
}

} // namespace qvk
