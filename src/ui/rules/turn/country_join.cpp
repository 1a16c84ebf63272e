// War entry: a country joins a side, activation moves towards a side, and the side to move declares war.
#include "model/campaign.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "rules/turn/checked_country.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/summary_line.h"
#include "support/vorn_delay.h"
#include "window/game_window.h"

namespace qvk {

namespace {

using A = PoliticalAlignmentConstants;

} // namespace

Country& GameWindow::country_of(int32_t id) const { return checked_country(*game->campaign, id); }

void GameWindow::handle_country_join(int32_t country_id, int32_t side)
{
    guarded_window(*this, "handle_country_join", [&] {
        Country& joining = country_of(country_id);
        // Only a country that was not already leaning to war brings its starting units.
        const bool places_units = joining.alignment == A::neutral ||
                                  (is_minor_country_id(country_id) && joining.activation != Country::at_war);
        joining.set_activation(Country::at_war);
        joining.set_prepared_for_war(true);
        for (int32_t major = CountryIdConstants::first_major; major <= CountryIdConstants::last_major; ++major) {
            Array<int>& chits = country_of(major).diplomacy->chit_array;
            if (chits.valid_index(country_id) && chits.item(country_id) != 0) chits.put(0, country_id);
        }
        if (side == A::axis || side == A::allied) {
            if (is_minor_country_id(country_id))
                joining.set_parent_id(side == A::axis ? joining.axis_parent_id : joining.allied_parent_id);
            joining.set_alignment(side);
        }
        animate_and_update_control_id_for_a_joining_country(country_id);
        const Options& options = *game->options;
        if (!playing_replay && (options.email || options.network)) {
            auto record = std::make_shared<ReplayStruct>();
            record->make(nullptr, nullptr, joining.alignment, 0, ReplayAction::country_join, country_id, {}, nullptr,
                         false, false);
            replay_list.extend(record);
        }
        if (places_units && (!playing_replay || ai_turn))
            animate_and_update_unit_map_for_a_country_when_adding_units(country_id);
        game->calculate_land_connection_map(false);
        game->calculate_naval_connection_map(false);
    });
}

bool GameWindow::shift_activation(int32_t country_id, int32_t side, int32_t amount, std::optional<int32_t> join_side,
                                  const std::function<void()>& before_join)
{
    Country& shifted = country_of(country_id);
    if (shifted.alignment == A::neutral) shifted.set_alignment(side);
    const bool against =
        (shifted.alignment == A::axis && side == A::allied) || (shifted.alignment == A::allied && side == A::axis);
    int32_t activation = shifted.activation + (against ? -amount : amount);
    if (is_major_country_id(country_id) && activation < 0) activation = 0;
    if (activation < 0) {
        // Pushed below nothing, the country turns to the other side.
        shifted.set_alignment(shifted.alignment == A::axis     ? A::allied
                              : shifted.alignment == A::allied ? A::axis
                                                               : shifted.alignment);
        activation = -activation;
    }
    shifted.set_activation(activation);
    if (activation < Country::at_war) return false;
    if (before_join) before_join();
    shifted.set_activation(Country::at_war - 1);
    handle_country_join(country_id, join_side.value_or(shifted.alignment));
    return true;
}

void GameWindow::show_or_keep_message(int32_t delay, const std::string& message, int32_t country_id)
{
    const std::string line = summary_line(message, country_id);
    if (visible_with_focus()) {
        show_splash_message(delay, message, country_id);
        draw_map_to_screen();
        wait_milliseconds(500);
    } else {
        missed_splash_list.extend(line);
    }
    activity_summary_list.extend(line);
}

void GameWindow::handle_declaration_of_war(int32_t country_id)
{
    guarded_window(*this, "handle_declaration_of_war", [&] {
        Campaign& campaign = *game->campaign;
        const int32_t victim_side = campaign.axis_turn ? A::allied : A::axis;
        handle_country_join(country_id, victim_side);
        const bool shown = !playing_replay || ai_turn;
        auto name = [&](int32_t id) { return window_text(country_text_key(id)); };
        if (shown)
            activity_summary_list.extend(
                window_text(campaign.axis_turn ? "#AXIS=" : "#ALLIES=") + " " +
                summary_line(window_text("#DECLARED_WAR_ON=") + " " + name(country_id), country_id));
        if (is_major_country_id(country_id)) {
            // The minors of a major victim follow it; those already at war change sides with their land.
            for (int32_t id = CountryIdConstants::first_minor; id <= CountryIdConstants::last_minor; ++id) {
                Country& minor = country_of(id);
                if (minor.parent_id != country_id || minor.surrendered || minor.annexed) continue;
                minor.set_alignment(victim_side);
                if (minor.activation != Country::at_war) continue;
                for (int32_t x = 0; x < map_width; ++x) {
                    for (int32_t y = 0; y < map_height; ++y) {
                        if (game->tile_at(x, y).country_id != id) continue;
                        game->set_new_tile_control(MapPosition(x, y), minor.parent_id);
                        draw_update_mini_map_dc(MapPosition(x, y));
                    }
                }
                if (shown) show_or_keep_message(3000, name(id) + " " + window_text("#SWITCHES_SIDES="), id);
            }
        }
        handle_declaration_of_war_events(country_id);
        // The side to move sees the new enemy at once (and in a replay, the other side too).
        game->calculate_fog_of_war(false);
        if (playing_replay) game->calculate_ai_fog_of_war(false);
        verify_mirror_status_of_unit_map();
    });
}

} // namespace qvk
