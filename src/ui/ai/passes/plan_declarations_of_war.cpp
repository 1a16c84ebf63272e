// The window's routines of the computer's declarations of war for its plans: which plans start and which
// declare is the core's (ai/passes/plan_passes.h); the window shows the news and carries the declaration out.
#include <string>

#include "ai/passes/plan_passes.h"
#include "events/plan_event.h"
#include "sound/sound.h"
#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_plan_declarations_of_war()
{
    guarded_window(*this, "handle_plan_declarations_of_war",
                   [&] { qvk::handle_plan_declarations_of_war(*game, *this); });
}

void GameWindow::declare_war_for_plan(const PlanEvent& plan, int32_t target_id)
{
    const MapPosition goal = *plan.goal_position_list.first();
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
    handle_declaration_of_war(target_id);
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    wait_milliseconds(500);
}

} // namespace qvk
