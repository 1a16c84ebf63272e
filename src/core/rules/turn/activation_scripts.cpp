// Activation: scripted pushes of a country's readiness for war towards a side (or away from it), and the drift
// of the countries on the brink of war.
#include "rules/turn/activation_scripts.h"

#include "events/activation_1_event.h"
#include "events/activation_2_event.h"
#include "events/activation_3_event.h"
#include "events/event_conditions.h"
#include "events/media_names.h"
#include "model/campaign.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "rules/turn/country_join.h"
#include "rules/turn/event_firing.h"
#include "rules/turn/turn_view.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/summary_line.h"

namespace qvk {

namespace {

using A = PoliticalAlignmentConstants;

// Both the drift's entry test and the start of the last stretch below Country::at_war: a country
// at 89 stays put, one at exactly 90 starts to move.
constexpr int32_t brink_of_war = 90; // from here a country drifts to war by itself
// These two values are compared with a condition's political_event. The surrender and the
// declaration handlers walk the same kind 1 list, and this value is what keeps each from firing
// the other's events.
constexpr int32_t surrender_event = 0;
constexpr int32_t declaration_of_war = 1;

// The gate for the country an event would push. A country at war has nothing left to gain, and one
// annexed or without a capital cannot enter the war; the handlers report such an event as skipped
// rather than missed.
bool may_change_activation(const Country& country)
{
    return country.activation != Country::at_war && !country.annexed && !country.capitals_list.is_empty();
}

} // namespace

// Call this after the join has been carried out: the side named in the text is the alignment the
// country has at this moment. A country on neither side gets no splash and no summary line.
void announce_war_entry(Game& game, TurnView& view, int32_t country_id, bool shown)
{
    const Alignment alignment = checked_country(*game.campaign, country_id).alignment;
    if (alignment != A::axis && alignment != A::allied) return;
    const std::string text = view.turn_text(country_text_key(country_id)) + " " +
                             view.turn_text(alignment == A::axis ? "#JOINS_THE_AXIS=" : "#JOINS_THE_ALLIES=");
    // The flag holds back the splash alone; the summary line below is written either way, so a
    // quiet join still appears in the turn's summary.
    if (shown) view.turn_splash(3000, text, country_id);
    view.turn_activity(summary_line(text, country_id));
}

// Draws the size of the push and hands it to shift_activation, whose result tells whether the
// country joined the war through it. A push that does not bring the country in changes its
// readiness without any further message.
void apply_activation_change(Game& game, TurnView& view, const ActivationEventStruct& change, int32_t country_id,
                             bool announced)
{
    const int32_t amount = game.random_integer(change.min, change.max);
    // The callback centres the map for an announced change and is left to shift_activation to run;
    // for a quiet change it does nothing, so the view does not jump.
    const bool joined = shift_activation(game, view, country_id, change.alignment, amount, change.alignment, [&] {
        if (announced) center_map_on_event_country(game, view, country_id);
    });
    if (!joined) return;
    announce_war_entry(game, view, country_id, announced);
    if (announced) redraw_map_after_event(view);
}

void handle_activation_scripts(Game& game, TurnView& view, int32_t decision_id)
{
    guarded_engine("handle_activation_scripts", [&] {
        Campaign& campaign = *game.campaign;
        const Options& options = *game.options;
        const char* routine = "handle_activation_scripts";
        auto country_of = [&](int32_t id) -> Country& { return checked_country(campaign, id); };
        // The tests after the kind's own, and the effect, shared by the two kinds.
        auto try_change = [&](auto& event, bool conditions_hold) {
            // The caller has already worked out its own conditions, so a false here stands for any
            // of them. The outcome matters to walk_event_list: a miss and a failed roll are
            // reported apart because these two lists are walked with Retirement::on_failed_roll.
            if (!conditions_hold || !event_level_variable_and_link_hold(campaign, options, event, decision_id))
                return EventOutcome::missed;
            // The roll comes last, so an event whose conditions do not hold is not charged with a
            // failed roll.
            if (!event_trigger_roll(game, event)) return EventOutcome::roll_failed;
            // The popup precedes the change, so that the player reads the event before the splash
            // of a country that joins through it.
            show_event_popup(view, event, event.country_id, routine);
            apply_activation_change(game, view, *event.activation, event.country_id, true);
            return EventOutcome::fired;
        };
        // Kind 2 needs its country conditions and at least one of its range conditions. Kind 3 is
        // walked afterwards and looks at the countries afresh, so a country brought into the war
        // here is skipped there.
        walk_event_list(campaign.activation_2_event_list, Retirement::on_failed_roll, [&](Activation2Event& event) {
            // The flag and the date are tested first, so the country is looked up just for events
            // that are due.
            if (!event.flag || !event_date_reached(campaign, event.date) ||
                !may_change_activation(country_of(event.country_id)))
                return EventOutcome::skipped;
            return try_change(
                event, country_conditions_hold(campaign, event.variable_condition_list, ConditionForm::war_status) &&
                           any_range_condition_holds(game, event.list));
        });
        walk_event_list(campaign.activation_3_event_list, Retirement::on_failed_roll, [&](Activation3Event& event) {
            if (!event.flag || !event_date_reached(campaign, event.date) ||
                !may_change_activation(country_of(event.country_id)))
                return EventOutcome::skipped;
            return try_change(event, country_conditions_hold(campaign, event.list, ConditionForm::war_status));
        });
        // The drift belongs to the turn, not to a decision: a decision's linked pass leaves it out, so that
        // answering decisions does not hasten the war.
        if (decision_id == 0) drift_towards_war(game, view);
    });
}

// Each pass moves every country from 90 up to war by a random step, announces its preparations
// once, and lets it join when the step carries it to Country::at_war.
void drift_towards_war(Game& game, TurnView& view)
{
    for (int32_t id = 1; id <= CountryIdConstants::highest_id; ++id) {
        Country& country = checked_country(*game.campaign, id);
        if (country.activation < brink_of_war || country.activation == Country::at_war) continue;
        country.set_activation(country.activation + game.random_integer(1, 5));
        // The flag makes the announcement happen once per country, although the drift passes here
        // turn after turn. A country that starts at the brink and joins in the same pass gets both
        // messages, this one first.
        if (!country.prepared_for_war) {
            const std::string text = view.turn_text(country_text_key(id)) + " " + view.turn_text("#PREPARES_FOR_WAR=");
            view.turn_splash(3000, text, id);
            view.turn_screen();
            view.turn_wait(500);
            view.turn_activity(summary_line(text, id));
            country.set_prepared_for_war(true);
        }
        // With at_war at 100, a country at 94 that draws 4 stands at 98 and waits for the next
        // pass; one at 97 that draws 4 goes past 99, is set back to 99 and joins. The value is set
        // back so that handle_country_join receives a country that is not yet at war and makes the
        // change itself.
        if (country.activation > Country::at_war - 1) {
            country.set_activation(Country::at_war - 1);
            handle_country_join(game, view, id, country.alignment);
            // Announced after the join, since the text depends on the alignment the country then
            // has.
            announce_war_entry(game, view, id, true);
        }
    }
}

// The surrendered country's occupier must be set before this call: an event matches when the
// occupier's side is the one its condition names, so the same surrender can stir different
// countries depending on who took it.
void handle_surrender_activation_scripts(Game& game, TurnView& view, int32_t surrendered_id, int32_t decision_id)
{
    Campaign& campaign = *game.campaign;
    auto country_of = [&](int32_t id) -> Country& { return checked_country(campaign, id); };
    const Country& surrendered = country_of(surrendered_id);
    walk_event_list(campaign.activation_1_event_list, Retirement::on_any_miss, [&](Activation1Event& event) {
        const Activation1ConditionEventStruct& condition = *event.condition;
        // A condition names either one country or any_country_id, which matches every surrender.
        // Events that watch another country, another kind of political event or another side are
        // skipped, so they are not counted as having missed their chance.
        if (!event.flag || (condition.country_id != surrendered_id && condition.country_id != any_country_id) ||
            condition.political_event != surrender_event ||
            country_of(surrendered.occupier_id).alignment != condition.alignment ||
            !may_change_activation(country_of(event.country_id)))
            return EventOutcome::skipped;
        // From here on the event did match this surrender, and under Retirement::on_any_miss a
        // failed test counts against it just as a failed roll does.
        if (!event_level_variable_and_link_hold(campaign, *game.options, event, decision_id))
            return EventOutcome::missed;
        if (!event_trigger_roll(game, event)) return EventOutcome::roll_failed;
        show_event_popup(view, event, event.country_id, "handle_surrender_1_scripts");
        // Applied unannounced: if the country joins, the map is neither centred nor redrawn for it
        // and there is no splash, but the summary line is still written.
        apply_activation_change(game, view, *event.activation, event.country_id, false);
        return EventOutcome::fired;
    });
}

// The declaring side is taken from whose turn it is, so this has to run while the declarer is
// still the side to move.
void handle_declaration_of_war_events(Game& game, TurnView& view, int32_t victim_id)
{
    Campaign& campaign = *game.campaign;
    auto country_of = [&](int32_t id) -> Country& { return checked_country(campaign, id); };
    const Alignment declaring_side = campaign.axis_turn ? A::axis : A::allied;
    // Messages are held back in one case: a replay is playing and it is not the computer's turn.
    // The events themselves still take effect then.
    const bool shown = !view.turn_playing_replay() || view.turn_in_computer_turn();
    walk_event_list(campaign.activation_1_event_list, Retirement::on_any_miss, [&](Activation1Event& event) {
        const Activation1ConditionEventStruct& condition = *event.condition;
        if (!event.flag || (condition.country_id != victim_id && condition.country_id != any_country_id) ||
            condition.political_event != declaration_of_war || condition.alignment != declaring_side ||
            !may_change_activation(country_of(event.country_id)))
            return EventOutcome::skipped;
        // No decision leads here, so the id passed is 0, as in the end of turn's pass.
        if (!event_level_variable_and_link_hold(campaign, *game.options, event, 0)) return EventOutcome::missed;
        if (!event_trigger_roll(game, event)) return EventOutcome::roll_failed;
        if (shown && !event.popup.empty()) {
            const std::string line = summary_line(event.popup, event.country_id);
            // Without focus the splash would go unseen, so its line is handed to
            // turn_missed_splash instead. The summary gets the line in both cases.
            if (view.turn_focused()) {
                view.turn_event_splash(5000, event.popup, event.country_id,
                                       media_names(event.image, "handle_declaration_of_war"),
                                       media_names(event.sound, "handle_declaration_of_war"));
                view.turn_screen();
                view.turn_wait(500);
            } else {
                view.turn_missed_splash(line);
            }
            view.turn_activity(line);
        }
        const ActivationEventStruct& change = *event.activation;
        const int32_t amount = game.random_integer(change.min, change.max);
        // shift_activation must stay on the left of the test: it makes the change, and with
        // `shown` first a hidden event would leave the country untouched.
        if (shift_activation(game, view, event.country_id, change.alignment, amount, change.alignment) && shown) {
            // Read again after the shift, because joining may have settled the country's side.
            const Alignment alignment = country_of(event.country_id).alignment;
            if (alignment == A::axis || alignment == A::allied)
                show_or_keep_message(
                    view, 3000,
                    view.turn_text(country_text_key(event.country_id)) + " " +
                        view.turn_text(alignment == A::axis ? "#JOINS_THE_AXIS=" : "#JOINS_THE_ALLIES="),
                    event.country_id);
        }
        return EventOutcome::fired;
    });
}

} // namespace qvk
