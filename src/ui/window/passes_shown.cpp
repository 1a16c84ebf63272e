// What the window shows of the computer's turn: the turn and every pass of it are the core's
// (ai/passes/computer_turn.h), told to the window as their pass view; the news of a scripted event and of a
// plan's declaration of war, and the loops' travellers coming back as a side's turn opens.
#include "ai/passes/computer_turn.h"
#include "events/plan_event.h"
#include "rules/turn/loop_arrivals.h"
#include "sound/sound.h"
#include "support/failure.h"
#include "window/animation/animate_protective_movement.h"
#include "window/animation/animate_upgrades.h"
#include "window/game_window.h"

namespace qvk {

// The qvk:: prefix is needed: inside this method the plain name would find the method itself, not
// the core's function. The window passes itself as the view that the turn reports to.
void GameWindow::animate_and_handle_artificial_intelligence()
{
    guarded_window(*this, "animate_and_handle_artificial_intelligence",
                   [&] { qvk::animate_and_handle_artificial_intelligence(*game, pass_context, *this); });
}

void GameWindow::pass_turn_begun()
{
    change_cursot_to_wait();
    stop_unit_flashing(true);
}

// The result is true only if the replay left no refusals behind.
bool AnimateOpportunityMovement::pass_play()
{
    animate_replay_list();
    return replay_refusals.is_empty();
}

// The highlight is painted into the map surface, so the layers are redrawn after the message to
// remove it again, and each change needs draw_map_to_screen to be seen.
void AnimateOpportunityMovement::pass_contact_shown(const MapPosition& hidden, const std::string& message,
                                                    int32_t country_id)
{
    draw_unit_selection_highlight_on_map_surface(hidden);
    draw_map_to_screen();
    show_splash_message(1000, message, country_id);
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
}

void AnimateProtectiveMovement::pass_purchase_shown(const MapPosition& p, const std::string& message,
                                                    int32_t country_id)
{
    show_splash_message(1000, message, country_id);
    draw_map_to_screen();
    wait_milliseconds(250);
    if (near_view_edge(p)) {
        center_map_on_map_position(p, true);
        wait_milliseconds(500);
    }
}

void AnimateUpgrades::pass_upgrade_shown(const MapPosition& p, bool resource)
{
    // Keeps a margin of two tiles at each edge: with an offset of 10 and 20 visible tiles, columns
    // 12 to 27 leave the view alone, while 11 or 28 centres it.
    if (p.x <= map_offset_x + 1 || p.x >= map_offset_x + max_visible_horizontal_tiles() - 2 ||
        p.y <= map_offset_y + 1 || p.y >= map_offset_y + max_visible_vertical_tiles() - 2) {
        center_map_on_map_position(p, true);
        wait_milliseconds(500);
    }
    if (resource)
        draw_resource_selection_highlight_on_map_surface(p);
    else
        draw_unit_selection_highlight_on_map_surface(p);
    draw_map_to_screen();
    wait_milliseconds(1000);
}

void GameWindow::announce_computer_script_event(const std::string& popup, int32_t country_id)
{
    // An event without text is neither shown nor entered in the summary.
    if (popup.empty()) return;
    show_splash_message(5000, popup, country_id);
    draw_map_to_screen();
    wait_milliseconds(500);
    // The country id is appended without a separator: "Text" for country 7 is stored as "Text7".
    activity_summary_list.extend(popup + std::to_string(country_id));
}

// The plan must have at least one goal position, since the first is read unconditionally. The view
// is moved there before the sound and message.
void GameWindow::declare_war_for_plan(const PlanEvent& plan, int32_t target_id)
{
    const MapPosition goal = *plan.goal_position_list.first();
    // The same two-tile margin as in pass_upgrade_shown, written as the condition for staying put.
    const bool well_inside_view = map_offset_x + 1 < goal.x &&
                                  goal.x < map_offset_x + max_visible_horizontal_tiles() - 2 &&
                                  map_offset_y + 1 < goal.y && goal.y < map_offset_y + max_visible_vertical_tiles() - 2;
    if (!well_inside_view) {
        center_map_on_map_position(goal, true);
        wait_milliseconds(500);
    }
    if (sound_effects && sound) sound->play_war_sound();
    show_splash_message(
        3000, country_name(plan.country_id) + " " + window_text("#DECLARES_WAR_ON=") + " " + country_name(target_id),
        plan.country_id);
    draw_map_to_screen();
    wait_milliseconds(500);
    // Takes effect only after the message has been shown; the map layers are redrawn afterwards so
    // that the screen follows the new state.
    handle_declaration_of_war(target_id);
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    wait_milliseconds(500);
}

// Here too the qvk:: prefix picks the core's function over this method; advance is handed on
// unchanged.
void GameWindow::handle_loop_arrivals(bool advance)
{
    guarded_window(*this, "handle_loop_arrivals", [&] { qvk::handle_loop_arrivals(*game, *this, advance); });
}

} // namespace qvk
