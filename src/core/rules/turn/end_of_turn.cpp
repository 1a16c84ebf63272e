// The end of a turn: the turn of the side to move is closed and the world runs, in one fixed order, until the
// next side can act.
#include "rules/turn/end_of_turn.h"

#include <functional>
#include <utility>

#include "model/campaign.h"
#include "model/economy.h"
#include "rules/game.h"
#include "rules/supply/unit_supply_calculations.h"
#include "rules/turn/activation_scripts.h"
#include "rules/turn/annexation_scripts.h"
#include "rules/turn/attrition_scripts.h"
#include "rules/turn/control_updates.h"
#include "rules/turn/convoy_lists.h"
#include "rules/turn/convoy_scripts.h"
#include "rules/turn/convoys.h"
#include "rules/turn/decision_scripts.h"
#include "rules/turn/diplomacy.h"
#include "rules/turn/fortification.h"
#include "rules/turn/liberation.h"
#include "rules/turn/loop_scripts.h"
#include "rules/turn/mpp_collection.h"
#include "rules/turn/naval_damage_at_sea.h"
#include "rules/turn/partisan_scripts.h"
#include "rules/turn/popup_scripts.h"
#include "rules/turn/research.h"
#include "rules/turn/resource_scripts.h"
#include "rules/turn/surrender.h"
#include "rules/turn/surrender_scripts.h"
#include "rules/turn/turn_start.h"
#include "rules/turn/turn_view.h"
#include "rules/turn/unit_scripts.h"
#include "rules/turn/victory_scripts.h"
#include "rules/turn/war_entry_scripts.h"
#include "rules/turn/weather.h"
#include "support/failure.h"
#include "support/options.h"

namespace qvk {

void handle_end_turn(Game& game, TurnView& view)
{
    guarded_engine("handle_end_turn", [&] {
        for (;;) {
            close_turn(game, view);
            const bool network = game.options->network;
            if (game.campaign->game_over) {
                if (network) view.turn_hand_over(TurnHandOver::network_turn);
                close_game(game, view);
                view.turn_hand_over(TurnHandOver::decided_game);
                return;
            }
            pass_turn(game, view);
            if (network) {
                view.turn_hand_over(TurnHandOver::network_turn);
                return;
            }
            if (!view.turn_in_computer_turn()) {
                view.turn_hand_over(TurnHandOver::person_turn);
                return;
            }
            start_computer_turn(game, view);
            view.turn_phase("animate_and_handle_artificial_intelligence");
            view.turn_hand_over(TurnHandOver::computer_turn);
        }
    });
}

void advance_date(Game& game, TurnView& view)
{
    // axis_turn still names the side that has just played.
    Campaign& campaign = *game.campaign;
    if (const Date next = campaign.date_after_turn(); next != campaign.date) campaign.set_date(next);
    view.turn_phase("draw_date_text_to_screen");
    view.turn_frame(TurnFrame::date);
}

void close_turn(Game& game, TurnView& view)
{
    Campaign& campaign = *game.campaign;
    const Options& options = *game.options;

    // 1-2. The boxes as the turn ends; the tray icon stops blinking.
    view.turn_phase("draw_info_bar_to_screen");
    view.turn_frame(TurnFrame::boxes);
    view.turn_phase("stop_tray_icon_timer");
    view.turn_frame(TurnFrame::tray_stopped);

    // 3. The date.
    view.turn_phase("advance_date");
    advance_date(game, view);

    // 4. The weather, with its sound when what is in view changes.
    const int32_t before = view.turn_weather_in_view();
    view.turn_phase("handle_weather");
    handle_weather(game, view.turn_debug_logging(), [&](std::string_view key) { return view.turn_text(key); });
    const int32_t after = view.turn_weather_in_view();
    if (before != after && after != 0 && view.turn_sound_effects()) {
        view.turn_phase("play_weather_sound");
        if (view.turn_weather_sound(after)) view.turn_wait(250); // a moment to hear the new weather
    }

    // 5. The turn's unit lists go; the map is shown with the new weather.
    view.turn_phase("reset_lists_and_flags");
    view.turn_frame(TurnFrame::orders_cleared);
    view.turn_phase("draw_map_layers_on_map_surface");
    view.turn_redraw();
    view.turn_wait(500);
    if (after != 0) view.turn_wait(1000);

    // 6-8. Politics.
    view.turn_phase("calculate_maximum_surrender_mpp");
    game.calculate_maximum_surrender_mpp();
    view.turn_phase("handle_control_update_of_empty_tiles_around_resources");
    handle_control_update_of_empty_tiles_around_resources(game, view);
    view.turn_phase("handle_control_update_of_abandoned_tiles");
    handle_control_update_of_abandoned_tiles(game, view);
    if (!campaign.objectives) {
        view.turn_phase("handle_country_liberation");
        handle_country_liberation(game, view, game.calculate_country_liberation_list());
        view.turn_phase("handle_country_surrender");
        handle_country_surrender(game, view, game.calculate_country_surrender_list());
    }

    // 9-10. The end-of-turn scripts, fortifications and the occupiers of the fallen among them.
    script_events(game, view, "handle_end_of_turn_decision_scripts");
    script_events(game, view, "remove_inapplicable_activated_decision_events");
    script_events(game, view, "handle_surrender_1_scripts");
    script_events(game, view, "handle_surrender_2_scripts");
    view.turn_phase("handle_surrender_status_update");
    handle_surrender_status_update(game);
    for (const char* scripts : {"handle_activation_scripts", "handle_war_entry_scripts", "handle_annexation_scripts",
                                "handle_territory_scripts", "handle_resource_scripts", "handle_unit_scripts",
                                "handle_partisan_scripts", "handle_loop_scripts"})
        script_events(game, view, scripts);
    view.turn_phase("handle_fortification_completions");
    handle_fortification_completions(game, view);
    script_events(game, view, "handle_supply_scripts");
    script_events(game, view, "handle_strength_scripts");

    // 11-17. Diplomacy, convoys, research, income and victory.
    if (options.diplomacy) {
        view.turn_phase("handle_diplomacy");
        handle_diplomacy(game, view);
    }
    script_events(game, view, "handle_active_convoy_event_list");
    script_events(game, view, "handle_inactive_convoy_event_list");
    if (options.ai && view.turn_in_computer_turn()) {
        view.turn_phase("handle_dynamic_convoy_adjustment");
        handle_dynamic_convoy_adjustment(game);
    }
    script_events(game, view, "handle_convoy_scripts");
    view.turn_phase("handle_naval_damages_at_sea");
    handle_naval_damages_at_sea(game, view);
    script_events(game, view, "handle_end_of_turn_popup_scripts");
    if (options.research) {
        view.turn_phase("handle_research_development_levels");
        handle_research_development_levels(game, view);
    }
    if (campaign.economy->collect) {
        view.turn_phase("handle_mpp_collection");
        handle_mpp_collection(game, view);
        view.turn_mpp_shown(); // the new figures beside the flags
    }
    script_events(game, view, "handle_victory_scripts");

    // 18. The production lists of the fallen go; the sea areas are numbered again, avoiding the enemy's coast.
    view.turn_wait_cursor();
    view.turn_phase("wipe_out_production_lists_for_surrendered_or_annexed_countries");
    game.wipe_out_production_lists_for_surrendered_or_annexed_countries();
    view.turn_phase("calculate_naval_connection_map");
    game.calculate_naval_connection_map(true);
    view.turn_phase("start_tray_icon_timer");
    view.turn_frame(TurnFrame::tray_started);
}

void pass_turn(Game& game, TurnView& view)
{
    Campaign& campaign = *game.campaign;
    const Options& options = *game.options;

    // 19. From here on axis_turn names the side that moves next.
    campaign.set_axis_turn(!campaign.axis_turn);

    // 20-21. The frame as the next side sees it, its pictures those of that side; the notice while its turn
    // is worked out.
    view.turn_phase("draw_panels_to_screen");
    view.turn_frame(TurnFrame::panels);
    view.turn_phase("initialize_side_dependent_pictures");
    view.turn_frame(TurnFrame::side_pictures);
    view.turn_phase("draw_calculating_supply_notice");
    view.turn_frame(TurnFrame::calculating_notice);
    view.turn_wait(100);

    // 22. The start-of-turn calculations.
    view.turn_phase("calculate_resource_strength");
    game.calculate_axis_resource_strength();
    game.calculate_allied_resource_strength();
    view.turn_phase("calculate_supply");
    UnitSupplyCalculations supply(game);
    supply.calculate_axis_supply();
    supply.calculate_allied_supply();
    // The supply map of the side to move, from the HQs' supply as the turn begins: what a saved game holds,
    // so that a game opened from its file builds the same map (no rule of the units' supply reads it).
    view.turn_phase("calculate_map_supply");
    supply.calculate_map_supply(campaign.axis_turn);
    view.turn_phase("calculate_entrenchment");
    if (campaign.axis_turn)
        game.calculate_axis_entrenchment();
    else
        game.calculate_allied_entrenchment();
    view.turn_phase("calculate_action_points");
    game.calculate_axis_action_points();
    game.calculate_allied_action_points();
    view.turn_phase("calculate_unit_morale");
    game.calculate_unit_morale();
    view.turn_phase("calculate_unit_strikes");
    game.calculate_unit_strikes();
    view.turn_phase("calculate_fog_of_war");
    calculate_both_fogs_of_war(game);
    view.turn_phase("verify_mirror_status_of_unit_map");
    view.turn_facing();
    view.turn_phase("reset_war_map_surface");
    view.turn_frame(TurnFrame::war_map_reset);

    // 23. Who moves next. A game between people never gives a side to the computer: there the side to move
    // has flipped and the next person's turn starts as after a computer's turn.
    const bool computer_side = campaign.axis_turn == options.axis_ai;
    view.turn_side_to_move(options.ai && (computer_side || view.turn_all_sides_computer()));
}

void script_events(Game& game, TurnView& view, std::string_view handler)
{
    // Each handler of the script events is announced in its place and called by its name. The end of turn's
    // pass is the one of decision 0.
    view.turn_phase(handler);
    const std::pair<std::string_view, std::function<void()>> built[] = {
        {"handle_end_of_turn_decision_scripts", [&] { handle_end_of_turn_decision_scripts(game, view, false); }},
        {"remove_inapplicable_activated_decision_events",
         [&] { game.remove_inapplicable_activated_decision_events(); }},
        {"handle_surrender_1_scripts", [&] { handle_surrender_1_scripts(game, view, 0); }},
        {"handle_surrender_2_scripts", [&] { handle_surrender_2_scripts(game, view, 0); }},
        {"handle_war_entry_scripts", [&] { handle_war_entry_scripts(game, view, 0); }},
        {"handle_activation_scripts", [&] { handle_activation_scripts(game, view, 0); }},
        {"handle_active_convoy_event_list", [&] { handle_active_convoy_event_list(game, true); }},
        {"handle_inactive_convoy_event_list", [&] { handle_inactive_convoy_event_list(game); }},
        {"handle_convoy_scripts", [&] { handle_convoy_scripts(game, view); }},
        {"handle_annexation_scripts", [&] { handle_annexation_scripts(game, view, 0); }},
        {"handle_territory_scripts", [&] { handle_territory_scripts(game, view, 0); }},
        {"handle_unit_scripts", [&] { handle_unit_scripts(game, view, 0); }},
        {"handle_partisan_scripts", [&] { handle_partisan_scripts(game, view, 0); }},
        {"handle_loop_scripts", [&] { handle_loop_scripts(game, view, 0); }},
        {"handle_resource_scripts", [&] { handle_resource_scripts(game, view, 0); }},
        {"handle_supply_scripts", [&] { handle_supply_scripts(game, view, 0); }},
        {"handle_strength_scripts", [&] { handle_strength_scripts(game, view, 0); }},
        {"handle_end_of_turn_popup_scripts", [&] { handle_end_of_turn_popup_scripts(game, view); }},
        {"handle_victory_scripts", [&] { handle_victory_scripts(game, view); }},
        {"handle_beginning_of_turn_popup_scripts", [&] { handle_beginning_of_turn_popup_scripts(game, view); }},
        {"handle_beginning_of_turn_decision_scripts", [&] { handle_beginning_of_turn_decision_scripts(game, view); }},
    };
    for (const auto& [name, run] : built)
        if (name == handler) run();
}

void open_turn_scripts(Game& game, TurnView& view)
{
    script_events(game, view, "handle_beginning_of_turn_popup_scripts");
    script_events(game, view, "handle_beginning_of_turn_decision_scripts");
    script_events(game, view, "remove_inapplicable_activated_decision_events");
}

void close_game(Game& game, TurnView& view)
{
    // 26-28. The war is decided: the turn buttons stay off, the whole map is seen, nothing moves any more.
    view.turn_phase("disable_game_menu_buttons");
    view.turn_frame(TurnFrame::turn_buttons_off);
    if (game.options->fog_of_war) game.options->set_fog_of_war(false);
    view.turn_phase("calculate_action_points");
    game.calculate_axis_action_points();
    game.calculate_allied_action_points();
    view.turn_phase("calculate_unit_strikes");
    game.calculate_unit_strikes();
    view.turn_phase("reset_war_map_surface");
    view.turn_frame(TurnFrame::war_map_reset);
    view.turn_side_to_move(false);
    view.turn_phase("draw_map_layers_on_map_surface");
    view.turn_frame(TurnFrame::after_turn);
}

void show_decided_game(Game& game, TurnView& view)
{
    close_game(game, view);
    view.turn_phase("handle_splash_summaries");
    view.turn_summaries();
}

void calculate_both_fogs_of_war(Game& game)
{
    game.calculate_fog_of_war(true);
    game.calculate_ai_fog_of_war(true);
}

} // namespace qvk
