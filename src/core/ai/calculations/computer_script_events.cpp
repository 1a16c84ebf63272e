// The computer's purchase, diplomacy and research events in force for the side to move, and the conditions
// that decide whether an event of the campaign's master lists may fire.
#include "ai/calculations/ai_research_calculations.h"
#include "ai/calculations/script_event_conditions.h"
#include "events/diplomacy_event.h"
#include "events/purchase_event.h"
#include "events/research_event.h"
#include "support/failure.h"

namespace qvk {
namespace {

// Purchase and research events in force are told apart by their country, diplomacy events by their
// investor and target.
bool same_actor(const PurchaseEvent& a, const PurchaseEvent& b) { return a.country_id == b.country_id; }
// Research events match on country_id alone, so the helpers below treat two different research
// events of one country as the same entry.
bool same_actor(const ResearchEvent& a, const ResearchEvent& b) { return a.country_id == b.country_id; }
bool same_actor(const DiplomacyEvent& a, const DiplomacyEvent& b)
{
    // Both ids must agree. With entries (1, 2) and (1, 3) in the list, an event with country_id 1
    // and diplomacy_id 3 matches the second one alone.
    return a.country_id == b.country_id && a.diplomacy_id == b.diplomacy_id;
}

// The match is by key and not by pointer, so a separate object with the same ids finds its
// counterpart. Null entries are skipped, and an empty list gives false.
template <class Event>
bool has_event_of(const LinkedList<std::shared_ptr<Event>>& list, const Event& event)
{
    for (const auto& entry : list)
        if (entry && same_actor(*entry, event)) return true;
    return false;
}

// Takes out the first entry with the same actor and leaves later matches in place; without a match
// the list stays as it was. The event passed in may itself be an entry of this list.
template <class Event>
void remove_event_of(LinkedList<std::shared_ptr<Event>>& list, const Event& event)
{
    // Positions run from 1 up to and including count().
    for (int32_t i = 1; i <= list.count(); ++i)
        if (list.i_th(i) && same_actor(*list.i_th(i), event)) {
            list.remove_i_th(i);
            // Leave at once: the removal changes the positions and the count the loop runs on, and
            // it may have destroyed the event itself if the list held the last reference to it.
            return;
        }
}

// Empties the list through the caller's remove, reading the front entry afresh in each round. The
// remove must take out an entry for the event it is given, otherwise the loop does not end.
template <class Event, class Remove>
void remove_every_event(LinkedList<std::shared_ptr<Event>>& list, Remove&& remove)
{
    // Each entry is the first of its own kind, so removing it by its kind takes it out.
    while (!list.is_empty()) {
        // A copy of the pointer, not a reference into the list: it keeps the event alive while
        // remove erases the entry that held it.
        const std::shared_ptr<Event> first = list.first();
        if (!first) {
            // A null entry has no ids to match, and remove_event_of passes over it, so it has to
            // go by position or the loop would stay on it.
            list.remove_i_th(1);
            continue;
        }
        // An event matches itself and the scan starts at the front, so position 1 is what goes.
        // Two entries of one country leave in two rounds.
        remove(*first);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------- purchases

bool AiPurchasingCalculations::has_purchase_event(const PurchaseEvent& event) const
{
    // Answers for the country, not for the particular event: another purchase event of the same
    // country also gives true.
    return guarded_engine("has_purchase_event", [&] { return has_event_of(campaign->purchase_event_list, event); });
}

void AiPurchasingCalculations::remove_purchase(const PurchaseEvent& event)
{
    // Removing a purchase event that is not in force changes nothing, so callers need not ask
    // has_purchase_event first.
    guarded_engine("remove_purchase", [&] { remove_event_of(campaign->purchase_event_list, event); });
}

void AiPurchasingCalculations::remove_all_purchase_events()
{
    guarded_engine("remove_all_purchase_events", [&] {
        // Goes through remove_purchase, so clearing the list and removing a single event share one
        // path.
        remove_every_event(campaign->purchase_event_list, [&](const PurchaseEvent& e) { remove_purchase(e); });
    });
}

// The five condition checks hand this calculator and the event to templates in script_conditions
// that diplomacy and research use too. A change to such a template reaches all three kinds of
// event.
bool AiPurchasingCalculations::purchase_friendly_position_condition_failure(const PurchaseEvent& event)
{
    return guarded_engine("purchase_friendly_position_condition_failure",
                          [&] { return script_conditions::friendly_position_failure(*this, event); });
}

bool AiPurchasingCalculations::purchase_variable_condition_failure(const PurchaseEvent& event)
{
    return guarded_engine("purchase_variable_condition_failure",
                          [&] { return script_conditions::variable_failure(*this, event); });
}

bool AiPurchasingCalculations::purchase_tactical_condition_failure(const PurchaseEvent& event)
{
    return guarded_engine("purchase_tactical_condition_failure",
                          [&] { return script_conditions::tactical_failure(*this, event); });
}

bool AiPurchasingCalculations::purchase_position_activate_failure(const PurchaseEvent& event)
{
    return guarded_engine("purchase_position_activate_failure",
                          [&] { return script_conditions::position_activate_failure(*this, event); });
}

bool AiPurchasingCalculations::purchase_position_cancel_failure(const PurchaseEvent& event)
{
    return guarded_engine("purchase_position_cancel_failure",
                          [&] { return script_conditions::position_cancel_failure(*this, event); });
}

// ---------------------------------------------------------------------------------------------- diplomacy

bool AiDiplomacyCalculations::has_diplomacy_event(const DiplomacyEvent& event) const
{
    // Asks for the pair of country_id and diplomacy_id, so an event of the same country towards
    // another target does not count.
    return guarded_engine("has_diplomacy_event", [&] { return has_event_of(campaign->diplomacy_event_list, event); });
}

void AiDiplomacyCalculations::remove_diplomacy(const DiplomacyEvent& event)
{
    // Takes out the entry for this one pair; the country's events with another diplomacy_id stay
    // in force.
    guarded_engine("remove_diplomacy", [&] { remove_event_of(campaign->diplomacy_event_list, event); });
}

void AiDiplomacyCalculations::remove_all_diplomacy_events()
{
    guarded_engine("remove_all_diplomacy_events", [&] {
        remove_every_event(campaign->diplomacy_event_list, [&](const DiplomacyEvent& e) { remove_diplomacy(e); });
    });
}

// Same checks as for purchases, but run with the diplomacy calculator as context.
bool AiDiplomacyCalculations::diplomacy_friendly_position_condition_failure(const DiplomacyEvent& event)
{
    return guarded_engine("diplomacy_friendly_position_condition_failure",
                          [&] { return script_conditions::friendly_position_failure(*this, event); });
}

bool AiDiplomacyCalculations::diplomacy_variable_condition_failure(const DiplomacyEvent& event)
{
    return guarded_engine("diplomacy_variable_condition_failure",
                          [&] { return script_conditions::variable_failure(*this, event); });
}

bool AiDiplomacyCalculations::diplomacy_tactical_condition_failure(const DiplomacyEvent& event)
{
    return guarded_engine("diplomacy_tactical_condition_failure",
                          [&] { return script_conditions::tactical_failure(*this, event); });
}

bool AiDiplomacyCalculations::diplomacy_position_activate_failure(const DiplomacyEvent& event)
{
    return guarded_engine("diplomacy_position_activate_failure",
                          [&] { return script_conditions::position_activate_failure(*this, event); });
}

bool AiDiplomacyCalculations::diplomacy_position_cancel_failure(const DiplomacyEvent& event)
{
    return guarded_engine("diplomacy_position_cancel_failure",
                          [&] { return script_conditions::position_cancel_failure(*this, event); });
}

// ---------------------------------------------------------------------------------------------- research

bool AiResearchCalculations::has_research_event(const ResearchEvent& event) const
{
    // As with purchases, the country alone decides, whatever else the two events hold.
    return guarded_engine("has_research_event", [&] { return has_event_of(campaign->research_event_list, event); });
}

void AiResearchCalculations::remove_research(const ResearchEvent& event)
{
    guarded_engine("remove_research", [&] { remove_event_of(campaign->research_event_list, event); });
}

void AiResearchCalculations::remove_all_research_events()
{
    guarded_engine("remove_all_research_events", [&] {
        // The lambda must keep calling a removal that matches by same_actor, because the loop
        // relies on the front entry being found.
        remove_every_event(campaign->research_event_list, [&](const ResearchEvent& e) { remove_research(e); });
    });
}

// The research calculator is the context here; the rules themselves sit in script_conditions.
bool AiResearchCalculations::research_friendly_position_condition_failure(const ResearchEvent& event)
{
    return guarded_engine("research_friendly_position_condition_failure",
                          [&] { return script_conditions::friendly_position_failure(*this, event); });
}

bool AiResearchCalculations::research_variable_condition_failure(const ResearchEvent& event)
{
    return guarded_engine("research_variable_condition_failure",
                          [&] { return script_conditions::variable_failure(*this, event); });
}

bool AiResearchCalculations::research_tactical_condition_failure(const ResearchEvent& event)
{
    return guarded_engine("research_tactical_condition_failure",
                          [&] { return script_conditions::tactical_failure(*this, event); });
}

bool AiResearchCalculations::research_position_activate_failure(const ResearchEvent& event)
{
    return guarded_engine("research_position_activate_failure",
                          [&] { return script_conditions::position_activate_failure(*this, event); });
}

bool AiResearchCalculations::research_position_cancel_failure(const ResearchEvent& event)
{
    return guarded_engine("research_position_cancel_failure",
                          [&] { return script_conditions::position_cancel_failure(*this, event); });
}

} // namespace qvk
