// Decisions: the yes/no questions of a campaign, put to the side that plays the deciding country. The answer
// is kept under the decision's id, where the links of other events read it.
#include "events/decision_event.h"
#include "events/event_conditions.h"
#include "events/media_names.h"
#include "model/campaign.h"
#include "platform/raster_ops.h"
#include "support/constant_texts.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/vorn_delay.h"
#include "window/game_window.h"
#include <cstdio>

namespace qvk {

namespace {

using A = PoliticalAlignmentConstants;

// "09/01/1939": the date line of the decision log.
std::string log_date(const Date& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.month(), date.day(), date.year());
    return text;
}

} // namespace

void GameWindow::handle_beginning_of_turn_decision_scripts()
{
    handle_decision_scripts(true, true, "handle_beginning_of_turn_decision_scripts");
}

void GameWindow::handle_end_of_turn_decision_scripts(bool skip_linked_scripts)
{
    handle_decision_scripts(false, !skip_linked_scripts, "handle_end_of_turn_decision_scripts");
}

void GameWindow::decisions_before_surrender()
{
    handle_end_of_turn_decision_scripts(true);
    game->remove_inapplicable_activated_decision_events();
}

void GameWindow::handle_decision_scripts(bool display_first, bool linked_pass, const std::string& routine)
{
    guarded_window(*this, routine, [&] {
        Campaign& campaign = *game->campaign;
        const Options& options = *game->options;
        const bool logging = debug_logging();
        if (logging) set_decision_log_header();
        bool dated = false; // the call's date line is written before its first answer

        walk_event_list(campaign.decision_event_list, Retirement::on_failed_roll, [&](DecisionEvent& event) {
            if (!event.flag || !event_date_reached(campaign, event.date)) return EventOutcome::skipped;
            if (event.display_first != display_first) return EventOutcome::skipped;
            const Country& country = *campaign.country_array.item(event.country_id);
            if (country.alignment != (campaign.axis_turn ? A::axis : A::allied)) return EventOutcome::skipped;
            const bool for_this_game =
                event.ai == AiIdConstants::any ||
                (options.ai && ((campaign.axis_turn && event.ai == AiIdConstants::axis_computer) ||
                                (!campaign.axis_turn && event.ai == AiIdConstants::allied_computer)));
            if (!for_this_game) return EventOutcome::skipped;
            if (!country_conditions_hold(campaign, event.variable_condition_list, ConditionForm::war_status) ||
                !any_range_condition_holds(*game, event.list) ||
                !event_level_variable_and_link_hold(campaign, options, event, 0))
                return EventOutcome::missed;
            if (!event_trigger_roll(*game, event)) return EventOutcome::roll_failed;

            const std::vector<std::string> images = media_names(event.image, routine);
            const std::vector<std::string> sounds = media_names(event.sound, routine);
            const bool person_answers =
                !debug_ai &&
                (!options.ai || (options.axis_ai ? country.alignment == A::allied : country.alignment == A::axis));
            int32_t answer;
            if (person_answers) {
                if (client_dc && client_buffer_dc)
                    client_buffer_dc->bit_blt(0, 0, main_window_width, main_window_height, *client_dc, 0, 0, SRCCOPY);
                const bool yes = show_decision_message(event.popup, images, sounds) == 6;
                answer = yes ? DecisionEventConstants::yes : DecisionEventConstants::no;
            } else {
                const bool yes = game->random_boolean(event.ai_response);
                if (yes && !event.ai_response_popup.empty()) {
                    show_event_splash_message(5000, event.ai_response_popup, event.country_id, images, sounds);
                    draw_map_to_screen();
                }
                answer = yes ? DecisionEventConstants::yes : DecisionEventConstants::no;
                if (logging) {
                    if (!dated) append_debug_log("decision.log", "\n" + log_date(campaign.date) + "\n");
                    dated = true;
                    append_debug_log("decision.log", "|" + std::to_string(event.decision) + "| " +
                                                         window_text(country_text_key(event.country_id)) + ":  " +
                                                         (yes ? "True" : "False") + "\n");
                }
            }
            campaign.decision_variables_array.put(answer, event.decision);
            if (answer == DecisionEventConstants::yes && !event.ai_response_popup.empty())
                activity_summary_list.extend(event.ai_response_popup + std::to_string(event.country_id));
            draw_map_to_screen();
            if (linked_pass) handle_linked_scripts(event.decision);
            wait_milliseconds(500);
            return EventOutcome::fired;
        });
        change_cursot_to_wait();
    });
}

} // namespace qvk
