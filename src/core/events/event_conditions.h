// The tests every scripted event goes through before it fires, and what becomes of it afterwards.
//
// A handler walks the list of its kind once per call. For each event it asks, in order and each only while
// the ones before held: switched on (flag), date reached, its kind's own tests, its country conditions, its
// range conditions (the kinds that have them), the difficulty level, the global variable, the decision link,
// and last the trigger roll. The event's type then says whether it leaves the list.
#pragma once

#include "events/activation_2_condition_event_struct.h"
#include "events/game_event.h"
#include "events/variable_condition_event_struct.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/stored_containers.h"
#include <cstdint>
#include <memory>

namespace qvk {

class Campaign;
class GameEngine;
class Options;
class PathAndRangeCalculations;

// A condition's country id that names no one country: any country of the condition's side will do.
inline constexpr int32_t any_country_id = CountryIdConstants::none;

// ---- the tests ----

// The campaign's date is on or after the event's.
bool event_date_reached(const Campaign& campaign, const Date& date);

// How a country condition reads the activation: at least it (plain), or also on the same side of 100,
// the state of war (war status: below 100 asks for a country not yet at war).
enum class ConditionForm { plain, war_status };

bool country_condition_holds(const Campaign& campaign, const VariableConditionEventStruct& condition,
                             ConditionForm form);

// Every condition holds; an empty list passes. The first that fails ends the test.
template <class List>
bool country_conditions_hold(const Campaign& campaign, const List& conditions, ConditionForm form);

// A range condition: the units of a side (or of one country) within a distance of a place, both drawn
// between the condition's bounds (the distance first). A drawn count of 0 asks for no unit there. With
// `holds_once_drawn` (an event whose date has come) it holds after the two draws, whatever stands there.
bool range_condition_holds(PathAndRangeCalculations& game, const Activation2ConditionEventStruct& condition,
                           bool holds_once_drawn = false);

// The first condition that holds passes the test; an empty list fails it.
template <class List>
bool any_range_condition_holds(PathAndRangeCalculations& game, const List& conditions, bool holds_once_drawn = false);

// With a computer player, the difficulty + 2 reaches the event's level; without one, always.
bool event_level_holds(const Options& options, const GameEvent& event);
// The global variable the event names lies within its bounds.
bool event_global_variable_holds(const Campaign& campaign, const GameEvent& event);
// The ordinary pass (decision_id 0) fires unlinked events and those whose decision was answered as they ask;
// a linked pass only the events linked to that decision, answered as they ask.
bool event_link_holds(const Campaign& campaign, const GameEvent& event, int32_t decision_id);
// The level, the global variable and the link, in that order.
bool event_level_variable_and_link_hold(const Campaign& campaign, const Options& options, const GameEvent& event,
                                        int32_t decision_id);
// The trigger roll: 1 to 100, at most the trigger.
bool event_trigger_roll(GameEngine& game, const GameEvent& event);

// ---- after a try ----

// How far an event got.
enum class EventOutcome {
    skipped,     // switched off, its date not come, or its kind's tests failed
    missed,      // a condition, the level, the global variable or the link failed
    roll_failed, // everything held but the roll
    fired,
};

// Which misses retire a one-chance event: only a failed roll (form A) or any miss after its kind's tests
// (form B).
enum class Retirement { on_failed_roll, on_any_miss };

// Whether the event leaves its list: a fired event of type 0 or 1; a one-chance event that missed as its
// form says; never a skipped event or a repeating one.
bool event_retired(const GameEvent& event, EventOutcome outcome, Retirement form);

// Tries each event of the list once, from its start, and takes out those that retire. The try may change
// the list only by emptying it, which ends the walk.
template <class E, class Try>
void walk_event_list(LinkedList<std::shared_ptr<E>>& list, Retirement form, Try&& try_event)
{
    int32_t cursor = 1;
    while (cursor <= list.count()) {
        const std::shared_ptr<E> event = list.i_th(cursor);
        const EventOutcome outcome = try_event(*event);
        if (cursor > list.count() || list.i_th(cursor) != event) return;
        if (event_retired(*event, outcome, form))
            list.remove_i_th(cursor);
        else
            ++cursor;
    }
}

// ---- the items of an event's list ----

// The item as the class the kind reads; a failure when the list holds another class.
template <class Item>
const Item& event_list_item(const std::shared_ptr<Stored>& item)
{
    const auto* typed = dynamic_cast<const Item*>(item.get());
    if (!typed)
        throw Failure("an event's list holds " + (item ? item->stored_class().name() : std::string("nothing")) +
                      " where " + Item::description().name() + " is expected");
    return *typed;
}
template <class Item>
const Item& event_list_item(const std::shared_ptr<Item>& item)
{
    if (!item) throw Failure("an event's list holds nothing where " + Item::description().name() + " is expected");
    return *item;
}

template <class List>
bool country_conditions_hold(const Campaign& campaign, const List& conditions, ConditionForm form)
{
    for (const auto& item : conditions)
        if (!country_condition_holds(campaign, event_list_item<VariableConditionEventStruct>(item), form)) return false;
    return true;
}

template <class List>
bool any_range_condition_holds(PathAndRangeCalculations& game, const List& conditions, bool holds_once_drawn)
{
    for (const auto& item : conditions)
        if (range_condition_holds(game, event_list_item<Activation2ConditionEventStruct>(item), holds_once_drawn))
            return true;
    return false;
}

} // namespace qvk
