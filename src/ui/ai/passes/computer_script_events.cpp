// The computer's purchase, diplomacy and research events in force this turn: the active list of each kind
// is made anew from the master list, with the events of the side to move whose conditions hold and whose
// trigger roll succeeds.
#include <functional>
#include <string>

#include "events/diplomacy_event.h"
#include "events/event_conditions.h"
#include "events/purchase_event.h"
#include "events/research_event.h"
#include "model/campaign.h"
#include "model/country.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/stored_graph.h"
#include "window/game_window.h"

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

bool standing(const Country& country) { return !country.surrendered && !country.annexed; }

// Empties the active list of the kind (done by the caller), then walks the master list once: an event of the
// side to move, switched on and of a country without an event in force, fires when its countries can act, its
// date has come, its conditions hold, the difficulty reaches its level and its trigger roll succeeds. A fired
// event is announced and a copy of it, without its activate conditions, goes into force.
template <class Event>
void choose_events(GameWindow& window, const ScriptKind<Event>& kind)
{
    Game& rules = *window.game;
    const int32_t side =
        rules.campaign->axis_turn ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied;
    walk_event_list(kind.master, Retirement::on_failed_roll, [&](const Event& event) {
        if (window.country_of(event.country_id).alignment != side || !event.flag || kind.in_force(event))
            return EventOutcome::skipped;
        if (!kind.countries_able(event) || !event_date_reached(*rules.campaign, event.date) ||
            kind.conditions_fail(event) || rules.options->difficulty + 2 < event.level)
            return EventOutcome::missed;
        if (!event_trigger_roll(rules, event)) return EventOutcome::roll_failed;
        window.announce_computer_script_event(event.popup, event.country_id);
        std::shared_ptr<Event> copy = deep_copy(event);
        copy->activate_list.wipe_out();
        kind.active.extend(copy);
        return EventOutcome::fired;
    });
}

} // namespace

void GameWindow::announce_computer_script_event(const std::string& popup, int32_t country_id)
{
    if (popup.empty()) return;
    show_splash_message(5000, popup, country_id);
    draw_map_to_screen();
    wait_milliseconds(500);
    activity_summary_list.extend(popup + std::to_string(country_id));
}

void GameWindow::handle_ai_purchases()
{
    guarded_window(*this, "handle_ai_purchases", [&] {
        Game& rules = *game;
        rules.remove_all_purchase_events();
        choose_events<PurchaseEvent>(
            *this, {rules.campaign->master_purchase_event_list, rules.campaign->purchase_event_list,
                    [&](const PurchaseEvent& e) { return rules.has_purchase_event(e); },
                    [&](const PurchaseEvent& e) { return standing(country_of(e.country_id)); },
                    [&](const PurchaseEvent& e) {
                        return rules.purchase_friendly_position_condition_failure(e) ||
                               rules.purchase_variable_condition_failure(e) ||
                               rules.purchase_tactical_condition_failure(e) ||
                               rules.purchase_position_activate_failure(e) || rules.purchase_position_cancel_failure(e);
                    }});
    });
}

void GameWindow::handle_ai_diplomacy()
{
    guarded_window(*this, "handle_ai_diplomacy", [&] {
        Game& rules = *game;
        rules.remove_all_diplomacy_events();
        // The investor must be at war, and its target standing and not yet at war.
        const auto countries_able = [&](const DiplomacyEvent& e) {
            const Country& investor = country_of(e.country_id);
            const Country& target = country_of(e.diplomacy_id);
            return standing(investor) && investor.activation == Country::at_war && standing(target) &&
                   target.activation != Country::at_war;
        };
        choose_events<DiplomacyEvent>(
            *this, {rules.campaign->master_diplomacy_event_list, rules.campaign->diplomacy_event_list,
                    [&](const DiplomacyEvent& e) { return rules.has_diplomacy_event(e); }, countries_able,
                    [&](const DiplomacyEvent& e) {
                        return rules.diplomacy_friendly_position_condition_failure(e) ||
                               rules.diplomacy_variable_condition_failure(e) ||
                               rules.diplomacy_tactical_condition_failure(e) ||
                               rules.diplomacy_position_activate_failure(e) ||
                               rules.diplomacy_position_cancel_failure(e);
                    }});
    });
}

void GameWindow::handle_ai_research()
{
    guarded_window(*this, "handle_ai_research", [&] {
        Game& rules = *game;
        rules.remove_all_research_events();
        choose_events<ResearchEvent>(
            *this, {rules.campaign->master_research_event_list, rules.campaign->research_event_list,
                    [&](const ResearchEvent& e) { return rules.has_research_event(e); },
                    [&](const ResearchEvent& e) { return standing(country_of(e.country_id)); },
                    [&](const ResearchEvent& e) {
                        return rules.research_friendly_position_condition_failure(e) ||
                               rules.research_variable_condition_failure(e) ||
                               rules.research_tactical_condition_failure(e) ||
                               rules.research_position_activate_failure(e) || rules.research_position_cancel_failure(e);
                    }});
    });
}

} // namespace qvk
