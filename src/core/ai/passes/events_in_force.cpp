// The computer's purchase, diplomacy and research events in force this turn: the active list of each kind
// is made anew from the master list, with the events of the side to move whose conditions hold and whose
// trigger roll succeeds.
#include <functional>
#include <string>

#include "ai/passes/events_in_force.h"
#include "ai/passes/pass_view.h"
#include "events/diplomacy_event.h"
#include "events/event_conditions.h"
#include "events/purchase_event.h"
#include "events/research_event.h"
#include "model/campaign.h"
#include "model/country.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/stored_graph.h"

namespace qvk {
namespace {

// What one kind of event reads: its lists, its duplicate test, its own country tests and its conditions.
template <class Event>
struct ScriptKind {
    LinkedList<std::shared_ptr<Event>>& master;
    LinkedList<std::shared_ptr<Event>>& active;
    std::function<bool(const Event&)> in_force;
    std::function<bool(const Event&)> countries_able;
    std::function<bool(const Event&)> conditions_fail;
};

bool country_standing(const Country& country) { return !country.surrendered && !country.annexed; }

// Empties the active list of the kind (done by the caller), then walks the master list once: an event of the
// side to move, switched on and of a country without an event in force, fires when its countries can act, its
// date has come, its conditions hold, the difficulty reaches its level and its trigger roll succeeds. A fired
// event is announced and a copy of it, without its activate conditions, goes into force.
template <class Event>
void choose_events(Game& rules, PassView& view, const ScriptKind<Event>& kind)
{
    const Alignment side =
        rules.campaign->axis_turn ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied;
    walk_event_list(kind.master, Retirement::on_failed_roll, [&](const Event& event) {
        if (checked_country(*rules.campaign, event.country_id).alignment != side || !event.flag || kind.in_force(event))
            return EventOutcome::skipped;
        if (!kind.countries_able(event) || !event_date_reached(*rules.campaign, event.date) ||
            kind.conditions_fail(event) || rules.options->difficulty + 2 < event.level)
            return EventOutcome::missed;
        if (!event_trigger_roll(rules, event)) return EventOutcome::roll_failed;
        view.pass_script_event(event.popup, event.country_id);
        std::shared_ptr<Event> copy = deep_copy(event);
        copy->activate_list.wipe_out();
        kind.active.extend(copy);
        return EventOutcome::fired;
    });
}

} // namespace

void handle_ai_purchases(Game& rules, PassView& view)
{
    guarded_engine("handle_ai_purchases", [&] {
        rules.remove_all_purchase_events();
        choose_events<PurchaseEvent>(
            rules, view,
            {rules.campaign->master_purchase_event_list, rules.campaign->purchase_event_list,
             [&](const PurchaseEvent& e) { return rules.has_purchase_event(e); },
             [&](const PurchaseEvent& e) { return country_standing(checked_country(*rules.campaign, e.country_id)); },
             [&](const PurchaseEvent& e) {
                 return rules.purchase_friendly_position_condition_failure(e) ||
                        rules.purchase_variable_condition_failure(e) || rules.purchase_tactical_condition_failure(e) ||
                        rules.purchase_position_activate_failure(e) || rules.purchase_position_cancel_failure(e);
             }});
    });
}

void handle_ai_diplomacy(Game& rules, PassView& view)
{
    guarded_engine("handle_ai_diplomacy", [&] {
        rules.remove_all_diplomacy_events();
        // The investor must be at war, and its target standing and not yet at war.
        const auto countries_able = [&](const DiplomacyEvent& e) {
            const Country& investor = checked_country(*rules.campaign, e.country_id);
            const Country& target = checked_country(*rules.campaign, e.diplomacy_id);
            return country_standing(investor) && investor.activation == Country::at_war && country_standing(target) &&
                   target.activation != Country::at_war;
        };
        choose_events<DiplomacyEvent>(
            rules, view,
            {rules.campaign->master_diplomacy_event_list, rules.campaign->diplomacy_event_list,
             [&](const DiplomacyEvent& e) { return rules.has_diplomacy_event(e); }, countries_able,
             [&](const DiplomacyEvent& e) {
                 return rules.diplomacy_friendly_position_condition_failure(e) ||
                        rules.diplomacy_variable_condition_failure(e) ||
                        rules.diplomacy_tactical_condition_failure(e) || rules.diplomacy_position_activate_failure(e) ||
                        rules.diplomacy_position_cancel_failure(e);
             }});
    });
}

void handle_ai_research(Game& rules, PassView& view)
{
    guarded_engine("handle_ai_research", [&] {
        rules.remove_all_research_events();
        choose_events<ResearchEvent>(
            rules, view,
            {rules.campaign->master_research_event_list, rules.campaign->research_event_list,
             [&](const ResearchEvent& e) { return rules.has_research_event(e); },
             [&](const ResearchEvent& e) { return country_standing(checked_country(*rules.campaign, e.country_id)); },
             [&](const ResearchEvent& e) {
                 return rules.research_friendly_position_condition_failure(e) ||
                        rules.research_variable_condition_failure(e) || rules.research_tactical_condition_failure(e) ||
                        rules.research_position_activate_failure(e) || rules.research_position_cancel_failure(e);
             }});
    });
}

} // namespace qvk
