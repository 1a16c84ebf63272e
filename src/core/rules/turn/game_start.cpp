// A new game of a campaign and its first turn's state.
#include "rules/turn/game_start.h"

#include <utility>

#include "model/campaign.h"
#include "rules/game.h"
#include "rules/supply/unit_supply_calculations.h"
#include "rules/turn/convoy_lists.h"
#include "rules/turn/turn_view.h"
#include "rules/turn/weather.h"
#include "support/failure.h"
#include "support/options.h"
#include "support/settings_text.h"

namespace qvk {

// Builds the rules object for a new campaign and works out the state its first turn opens with.
// new_game_of_campaign comes first, because it yields the Game that prepare_first_turn later works
// on. take_game_option_settings stands apart from both: it touches just the options it is given
// and reads the campaign to see which of them apply. What the first turn needs shown goes through
// the TurnView, mixed in with the calculations.
std::unique_ptr<Game> new_game_of_campaign(std::shared_ptr<Campaign> campaign, std::shared_ptr<Options> options,
                                           const std::string& program_folder, bool debug_ai)
{
    std::unique_ptr<Game> game = Game::load_sprite_data_files(std::move(campaign), options, program_folder);
    // The parameter was given up with std::move above, so from here on the campaign is reached
    // through the game.
    Campaign& c = *game->campaign;
    game->make_script_variable_arrays();
    game->set_debug_ai(debug_ai);
    // Each list is emptied once its plans are in the common list, so no plan stays listed in two
    // places. The order of the lists here is the order in which the plans are added.
    for (auto* plans :
         {&c.master_garrison_event_list, &c.master_fortification_event_list, &c.master_offensive_event_list,
          &c.master_amphibious_event_list, &c.master_transport_event_list, &c.master_amphibious_minor_event_list,
          &c.master_transport_minor_event_list, &c.master_fleet_event_list}) {
        for (const auto& plan : *plans) c.master_plan_event_list.extend(plan);
        plans->wipe_out();
    }
    // The loader got a copy of this pointer, not a move, so it still holds the options here. Both
    // calls overwrite what the options held, so a chosen difficulty or bonus has to be set after
    // this function returns.
    options->set_difficulty(0);
    options->set_computer_experience_bonus(0.0f);
    return game;
}

void take_game_option_settings(Options& options, const Campaign& campaign, const SettingsText& settings)
{
    options.set_fog_of_war(settings.setting_is_on("#FOG_OF_WAR="));
    options.set_weather(settings.setting_is_on("#WEATHER="));
    options.set_undo_moves(settings.setting_is_on("#UNDO_MOVES="));
    options.set_allow_changes(settings.setting_is_on("#ALLOW_CHANGES="));
    options.set_production_delay(settings.setting_is_on("#PRODUCTION_DELAY="));
    options.set_soft_build_limits(settings.setting_is_on("#SOFT_BUILD_LIMITS="));
    // Without research in the campaign the option keeps the value it had; it is not switched off.
    // Diplomacy follows the same rule.
    if (campaign.research) options.set_research(settings.setting_is_on("#RESEARCH="));
    if (campaign.diplomacy) options.set_diplomacy(settings.setting_is_on("#DIPLOMACY="));
}

void prepare_first_turn(Game& game, TurnView& view)
{
    guarded_engine("prepare_first_turn", [&] {
        game.reset_maximum_surrender_mpp();
        game.calculate_maximum_surrender_mpp();
        game.remove_neutral_units_from_unit_map();
        game.wipe_out_production_lists_for_surrendered_or_annexed_countries();
        game.verify_integrity_of_unit_cost_values();
        game.calculate_fog_of_war(true);
        view.turn_frame(TurnFrame::first_turn_notice);
        game.set_annexed_countries_to_proper_control();
        // The weather rules get a lookup function for texts instead of the view itself.
        handle_weather(game, view.turn_debug_logging(), [&](std::string_view key) { return view.turn_text(key); });
        rebuild_convoy_event_lists(game, false);
        game.calculate_naval_connection_map(true);
        game.calculate_axis_resource_strength();
        game.calculate_allied_resource_strength();
        const Campaign& campaign = *game.campaign;
        UnitSupplyCalculations supply(game);
        // Map supply is worked out for the side to move alone, while the two calls after it deal
        // with the units of both sides.
        supply.calculate_map_supply(campaign.axis_turn);
        supply.calculate_axis_supply();
        supply.calculate_allied_supply();
        supply.set_unsupplied_naval_units_to_partial_supply();
        // Entrenchment is likewise counted just for the side to move; action points below are
        // counted for both.
        if (campaign.axis_turn)
            game.calculate_axis_entrenchment();
        else
            game.calculate_allied_entrenchment();
        game.calculate_allied_action_points();
        game.calculate_axis_action_points();
        game.calculate_initial_unit_morale();
        game.calculate_unit_strikes();
        view.turn_facing();
    });
}

} // namespace qvk
