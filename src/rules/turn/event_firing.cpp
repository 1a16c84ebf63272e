// What every fired scripted event does on the screen, and the pass that follows an answered decision.
#include "events/game_event.h"
#include "events/media_names.h"
#include "model/campaign.h"
#include "support/failure.h"
#include "support/vorn_delay.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::center_map_on_event_country(int32_t country_id)
{
    const Country& country = *game->campaign->country_array.item(country_id);
    if (country.capitals_list.is_empty()) throw Failure("country " + std::to_string(country_id) + " has no capital");
    center_map_on_map_position(*country.capitals_list.first(), true);
    wait_milliseconds(500);
}

void GameWindow::show_event_popup(const GameEvent& event, int32_t country_id, const std::string& routine)
{
    if (event.popup.empty()) return;
    show_event_splash_message(5000, event.popup, country_id, media_names(event.image, routine),
                              media_names(event.sound, routine));
    draw_map_to_screen();
    wait_milliseconds(500);
    activity_summary_list.extend(event.popup + std::to_string(country_id));
}

void GameWindow::redraw_map_after_event()
{
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    wait_milliseconds(500);
}

void GameWindow::handle_linked_scripts(int32_t decision_id)
{
    // Stand-ins until the surrender, activation, resource, unit, partisan, loop, supply and strength scripts
    // are built: their place in the pass is announced.
    on_end_of_turn_phase("handle_surrender_1_scripts");
    on_end_of_turn_phase("handle_surrender_2_scripts");
    handle_surrender_status_update();
    handle_war_entry_scripts(decision_id);
    on_end_of_turn_phase("handle_activation_scripts");
    handle_annexation_scripts(decision_id);
    handle_territory_scripts(decision_id);
    for (const char* scripts : {"handle_resource_scripts", "handle_unit_scripts", "handle_partisan_scripts",
                                "handle_loop_scripts", "handle_supply_scripts", "handle_strength_scripts"})
        on_end_of_turn_phase(scripts);
}

int32_t GameWindow::show_decision_message(const std::string& message, const std::vector<std::string>&,
                                          const std::vector<std::string>&)
{
    return show_question_message("", message, "", "");
}

} // namespace qvk
