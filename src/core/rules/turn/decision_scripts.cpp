// Decisions: the yes/no questions of a campaign, put to the side that plays the deciding country. The answer
// is kept under the decision's id, where the links of other events read it.
#include "rules/turn/decision_scripts.h"

#include <cstdio>

#include "events/decision_event.h"
#include "events/event_conditions.h"
#include "events/media_names.h"
#include "model/campaign.h"
#include "rules/game.h"
#include "rules/turn/activation_scripts.h"
#include "rules/turn/annexation_scripts.h"
#include "rules/turn/attrition_scripts.h"
#include "rules/turn/debug_logs.h"
#include "rules/turn/loop_scripts.h"
#include "rules/turn/partisan_scripts.h"
#include "rules/turn/resource_scripts.h"
#include "rules/turn/surrender.h"
#include "rules/turn/surrender_scripts.h"
#include "rules/turn/turn_view.h"
#include "rules/turn/unit_scripts.h"
#include "rules/turn/war_entry_scripts.h"
#include "support/constant_texts.h"
#include "support/failure.h"
#include "support/political_alignments.h"

namespace qvk {

namespace {

using A = PoliticalAlignmentConstants;

// "09/01/1939": the date line of the decision log.
std::string log_date(const Date& date)
{
    // Month comes first and both parts are padded to two digits, so the lines of the log keep one
    // width.
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.month(), date.day(), date.year());
    return text;
}

} // namespace

void handle_beginning_of_turn_decision_scripts(Game& game, TurnView& view)
{
    // The first true picks the events marked display_first, the second lets the linked events run
    // after each answer. The two passes divide the list by that mark, so an event belongs to one
    // of them.
    handle_decision_scripts(game, view, true, true, "handle_beginning_of_turn_decision_scripts");
}

void handle_end_of_turn_decision_scripts(Game& game, TurnView& view, bool skip_linked_scripts)
{
    // The meaning of the flag turns round here: skip_linked_scripts true becomes linked_pass
    // false.
    handle_decision_scripts(game, view, false, !skip_linked_scripts, "handle_end_of_turn_decision_scripts");
}

void decisions_before_surrender(Game& game, TurnView& view)
{
    // The linked scripts begin with the surrender scripts, so letting them run here would start
    // surrender handling from within a surrender. The answers are still stored. The removal
    // follows the questions, so that each decision gets its last chance to be asked.
    handle_end_of_turn_decision_scripts(game, view, true);
    game.remove_inapplicable_activated_decision_events();
}

// Each event passes through the filters, the trigger roll, the answer, its storage and then, if
// wanted, the linked scripts. The outcome returned tells walk_event_list how far the event came:
// skipped when it is not up in this pass, missed when its conditions fail, roll_failed when chance
// decided against it, and fired once it was answered.
void handle_decision_scripts(Game& game, TurnView& view, bool display_first, bool linked_pass,
                             const std::string& routine)
{
    guarded_engine(routine, [&] {
        Campaign& campaign = *game.campaign;
        const Options& options = *game.options;
        const bool logging = view.turn_debug_logging();
        if (logging) set_decision_log_header(game);
        bool dated = false; // the call's date line is written before its first answer

        walk_event_list(campaign.decision_event_list, Retirement::on_failed_roll, [&](DecisionEvent& event) {
            if (!event.flag || !event_date_reached(campaign, event.date)) return EventOutcome::skipped;
            if (event.display_first != display_first) return EventOutcome::skipped;
            const Country& country = *campaign.country_array.item(event.country_id);
            // The deciding country must stand on the side to move; a neutral country is never
            // asked.
            if (country.alignment != (campaign.axis_turn ? A::axis : A::allied)) return EventOutcome::skipped;
            // In a game without a computer player only events meant for any game pass. Otherwise
            // an event for the Axis computer also passes on an Axis turn, and one for the Allied
            // computer on an Allied turn.
            const bool for_this_game =
                event.ai == AiIdConstants::any ||
                (options.ai && ((campaign.axis_turn && event.ai == AiIdConstants::axis_computer) ||
                                (!campaign.axis_turn && event.ai == AiIdConstants::allied_computer)));
            if (!for_this_game) return EventOutcome::skipped;
            if (!country_conditions_hold(campaign, event.variable_condition_list, ConditionForm::war_status) ||
                !any_range_condition_holds(game, event.list) ||
                !event_level_variable_and_link_hold(campaign, options, event, 0))
                return EventOutcome::missed;
            // The roll comes last, so chance is tried only for an event that could otherwise be
            // asked now. This matters because the list is walked with Retirement::on_failed_roll.
            if (!event_trigger_roll(game, event)) return EventOutcome::roll_failed;

            const std::vector<std::string> images = media_names(event.image, routine);
            const std::vector<std::string> sounds = media_names(event.sound, routine);
            // With two people playing, a person answers for either side. Against the computer it
            // depends on who plays what: when axis_ai is set, Allied decisions go to the person
            // and Axis ones to the computer. If the computer plays all sides, nobody is asked.
            const bool person_answers =
                !view.turn_all_sides_computer() &&
                (!options.ai || (options.axis_ai ? country.alignment == A::allied : country.alignment == A::axis));
            int32_t answer;
            if (person_answers) {
                const bool yes = view.turn_decision(event.popup, images, sounds);
                answer = yes ? DecisionEventConstants::yes : DecisionEventConstants::no;
            } else {
                const bool yes = game.random_boolean(event.ai_response);
                // A computer's no shows nothing on the screen; it is only stored and, when
                // logging, written to the log.
                if (yes && !event.ai_response_popup.empty()) {
                    view.turn_event_splash(5000, event.ai_response_popup, event.country_id, images, sounds);
                    view.turn_screen();
                }
                answer = yes ? DecisionEventConstants::yes : DecisionEventConstants::no;
                if (logging) {
                    // The flag lives outside the walk, so three computer answers in one call share
                    // a single date line. Answers given by a person are not logged.
                    if (!dated) append_debug_log(game, "decision.log", "\n" + log_date(campaign.date) + "\n");
                    dated = true;
                    append_debug_log(game, "decision.log",
                                     "|" + std::to_string(event.decision) + "| " +
                                         view.turn_text(country_text_key(event.country_id)) + ":  " +
                                         (yes ? "True" : "False") + "\n");
                }
            }
            // Has to come before the linked pass below, because the links of those events read the
            // answer from this array.
            campaign.decision_variables_array.put(answer, event.decision);
            // This also applies to a yes from a person, although the text is named for the
            // computer's response. The country id is added as plain digits at the end of the line.
            if (answer == DecisionEventConstants::yes && !event.ai_response_popup.empty())
                view.turn_activity(event.ai_response_popup + std::to_string(event.country_id));
            view.turn_screen();
            if (linked_pass) handle_linked_scripts(game, view, event.decision);
            view.turn_wait(500);
            return EventOutcome::fired;
        });
        view.turn_wait_cursor();
    });
}

// The same decision id goes to each handler, and the order is part of the result, since an earlier
// handler may change countries that a later one looks at.
void handle_linked_scripts(Game& game, TurnView& view, int32_t decision_id)
{
    handle_surrender_1_scripts(game, view, decision_id);
    handle_surrender_2_scripts(game, view, decision_id);
    // Sits between the surrender scripts and all the rest, so that war entry, annexation and the
    // later handlers work with the updated surrender status.
    handle_surrender_status_update(game);
    handle_war_entry_scripts(game, view, decision_id);
    handle_activation_scripts(game, view, decision_id);
    handle_annexation_scripts(game, view, decision_id);
    handle_territory_scripts(game, view, decision_id);
    handle_resource_scripts(game, view, decision_id);
    handle_unit_scripts(game, view, decision_id);
    handle_partisan_scripts(game, view, decision_id);
    handle_loop_scripts(game, view, decision_id);
    handle_supply_scripts(game, view, decision_id);
    handle_strength_scripts(game, view, decision_id);
}

} // namespace qvk
