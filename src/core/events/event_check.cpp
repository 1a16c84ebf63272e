// The campaign check of the scripted events: every id an event carries indexes a country, a global variable,
// a decision or a season, and every position lies on the map, before a handler reads them.
#include "events/activation_1_event.h"
#include "events/activation_2_condition_event_struct.h"
#include "events/activation_2_event.h"
#include "events/activation_3_event.h"
#include "events/activation_event_struct.h"
#include "events/annexation_event.h"
#include "events/convoy_event.h"
#include "events/decision_event.h"
#include "events/diplomacy_event.h"
#include "events/free_unit_event.h"
#include "events/game_event.h"
#include "events/loop_event.h"
#include "events/partisan_event.h"
#include "events/plan_event.h"
#include "events/popup_event.h"
#include "events/purchase_event.h"
#include "events/research_event.h"
#include "events/resource_event.h"
#include "events/strength_event.h"
#include "events/strength_event_struct.h"
#include "events/supply_event.h"
#include "events/supply_event_struct.h"
#include "events/surrender_1_event.h"
#include "events/surrender_2_event.h"
#include "events/territory_event.h"
#include "events/unit_event.h"
#include "events/variable_condition_event_struct.h"
#include "events/victory_event.h"
#include "events/war_entry_event.h"
#include "model/campaign.h"
#include "model/campaign_check_helpers.h"
#include "support/country_ids.h"
#include "support/months_and_seasons.h"
#include <string>

namespace qvk::campaign_check {
namespace {

// Serves both as the upper bound of the campaign's array and as the highest number an event may
// name, so a number that passes check_common fits a drawn array.
constexpr int global_variables = 10;

// Covers conditions kept in a typed list of their own; those kept in an event's general list go
// through list_of_country_conditions.
void check_variable_conditions(const LinkedList<std::shared_ptr<VariableConditionEventStruct>>& list,
                               const std::string& what)
{
    for (const auto& condition : list) {
        // Presence is checked first, because the next line reads through the pointer.
        check_present(condition, what + "'s country condition");
        check_country_id(condition->country_id, what + "'s condition country");
    }
}

// Takes a reference, so the caller has to rule out a null condition first. Both range list checks
// end here: one after check_present, the other after the cast in list_item.
void check_range_condition(const Activation2ConditionEventStruct& condition, const MapSize& map,
                           const std::string& what)
{
    check_position(condition.map_position, map, what + "'s range condition");
    check_country_id(condition.country_id, what + "'s range condition country");
}

void check_range_conditions(const LinkedList<std::shared_ptr<Activation2ConditionEventStruct>>& list,
                            const MapSize& map, const std::string& what)
{
    for (const auto& condition : list) {
        check_present(condition, what + "'s range condition");
        check_range_condition(*condition, map, what);
    }
}

// The items of an event's own list, all of the class its kind reads.
template <class Item>
const Item& list_item(const std::shared_ptr<Stored>& item, const std::string& what)
{
    // The cast gives null both for a missing item and for one of another class, so a single test
    // catches the two; the message then tells them apart by writing "nothing" or the class name
    // found.
    const auto* typed = dynamic_cast<const Item*>(item.get());
    if (!typed)
        fault(what + "'s list holds " + (item ? item->stored_class().name() : std::string("nothing")) + " where " +
              Item::description().name() + " is expected");
    // Relies on fault not returning, since typed would be null here otherwise.
    return *typed;
}

// The general list holds items of type Stored, so nothing but the event's kind tells what they
// should be. The caller picks the matching list check, and list_item enforces the class.
void list_of_country_conditions(const GameEvent& event, const std::string& what)
{
    for (const auto& item : event.list)
        check_country_id(list_item<VariableConditionEventStruct>(item, what).country_id, what + "'s condition country");
}

void list_of_range_conditions(const GameEvent& event, const MapSize& map, const std::string& what)
{
    for (const auto& item : event.list)
        check_range_condition(list_item<Activation2ConditionEventStruct>(item, what), map, what);
}

void list_of_positions(const GameEvent& event, const MapSize& map, const std::string& what)
{
    for (const auto& item : event.list) {
        // The item is known to be present once list_item returns, so its coordinates can go
        // straight to check_cell.
        const auto& position = list_item<MapPosition>(item, what);
        check_cell(position.x, position.y, map, what + "'s position");
    }
}

// What every event read from a campaign carries: its global-variable condition and its decision link.
void check_common(const GameEvent& event, const std::string& what)
{
    // The variable and the link are pointers, and each is checked for presence before its number
    // is read.
    check_present(event.global_variable, what + "'s global variable");
    check_range(event.global_variable->v, 1, global_variables, what + "'s global variable number");
    check_present(event.link, what + "'s decision link");
    // A decision of 0 means the event hangs on no decision. It lies outside the allowed range of
    // ids, so it has to be let through before the range check.
    if (event.link->decision != 0)
        check_range(event.link->decision, DecisionEventConstants::first_decision, DecisionEventConstants::last_decision,
                    what + "'s decision link");
}

// Runs the same three steps for each event of a list: presence, the common part, then the check
// for its kind. The callback comes last and may count on a non-null event whose variable and link
// have been checked.
template <class E, class CheckOwn>
void check_list(const LinkedList<std::shared_ptr<E>>& events, const std::string& kind, CheckOwn&& check_own)
{
    int index = 0;
    for (const auto& event : events) {
        // The label is built before the presence check, which is why the name is added only for a
        // non-null event. Counting starts at 1: the second popup, named Winter, is reported as
        // popup event 2 "Winter".
        const std::string what = kind + " event " + std::to_string(++index) + (event ? " \"" + event->name + "\"" : "");
        check_present(event, what);
        check_common(*event, what);
        check_own(*event, what);
    }
}

// A change holds two bounds and a side but no id or position, so only its presence matters to this
// check.
void check_activation(const std::shared_ptr<ActivationEventStruct>& activation, const std::string& what)
{
    check_present(activation, what + "'s activation change");
}

// The computer's plans and purchases: no variable conditions of their own, but places and countries.
template <class E>
void check_computer_events(const LinkedList<std::shared_ptr<E>>& events, const MapSize& map, const std::string& kind)
{
    // Labels carry a number but no name here, such as "a plan 3", and the count starts again for
    // each list passed in.
    int index = 0;
    for (const auto& event : events) {
        const std::string what = kind + " " + std::to_string(++index);
        check_present(event, what);
        check_country_id(event->country_id, what + "'s country");
        check_positions(event->friendly_position_list, map, what + "'s friendly position");
        // The conditions that start an event and those that cancel it are of the same class and go
        // through the same check.
        check_range_conditions(event->activate_list, map, what);
        check_range_conditions(event->cancel_list, map, what);
        for (const auto& condition : event->tactical_condition_list) {
            // Presence comes first here too, as the position is read through the pointer.
            check_present(condition, what + "'s tactical condition");
            check_position(condition->map_position, map, what + "'s tactical condition");
        }
    }
}

template <class T>
void check_empty_or_bounds(const Array<T>& array, int lower, int upper, const std::string& what)
{
    // An empty array passes; one with any items must have exactly the bounds asked for, so a
    // half-filled array is not taken for an undrawn one.
    if (array.count() != 0) check_bounds(array, lower, upper, what);
}

} // namespace

// Goes through the campaign's event lists one by one. Scripted events pass through check_list with
// a callback that adds the ids and places of their kind; the computer's plans use
// check_computer_events. A new event kind needs its own call here, and a new id or position its
// own line in the matching callback.
void check_events(const Campaign& campaign, const MapSize& map)
{
    // A campaign file may leave the variables to the start of the game, which draws them; once drawn they
    // have their full bounds.
    check_empty_or_bounds(campaign.global_variables_array, 1, global_variables, "the global variables");
    check_empty_or_bounds(campaign.decision_variables_array, DecisionEventConstants::first_decision,
                          DecisionEventConstants::last_decision, "the decision variables");

    check_list(campaign.war_entry_event_list, "war entry", [&](const WarEntryEvent& e, const std::string& what) {
        check_country_id(e.country_id, what + "'s country");
        // A war entry keeps its country conditions in the general list, not in a typed list of its
        // own.
        list_of_country_conditions(e, what);
    });
    check_list(campaign.popup_event_list, "popup", [&](const PopupEvent& e, const std::string& what) {
        check_country_id(e.country_id, what + "'s country");
        // Popups carry both sorts of condition: those on countries in the typed list, those on
        // ranges in the general one. The same split recurs below for decisions, second surrenders,
        // second activations and unit events.
        check_variable_conditions(e.variable_condition_list, what);
        list_of_range_conditions(e, map, what);
    });
    check_list(campaign.decision_event_list, "decision", [&](const DecisionEvent& e, const std::string& what) {
        check_country_id(e.country_id, what + "'s country");
        // Unlike a decision link, the event's own id has no exception for 0, because the answer is
        // stored under that id.
        check_range(e.decision, DecisionEventConstants::first_decision, DecisionEventConstants::last_decision,
                    what + "'s decision id");
        check_variable_conditions(e.variable_condition_list, what);
        list_of_range_conditions(e, map, what);
    });
    check_list(campaign.victory_event_list, "victory",
               [&](const VictoryEvent& e, const std::string& what) { list_of_positions(e, map, what); });
    check_list(campaign.convoy_event_list, "convoy", [&](const ConvoyEvent& e, const std::string& what) {
        check_position(e.source_position, map, what + "'s source");
        check_position(e.destination_position, map, what + "'s destination");
        // The seasons are read by index, so the array must run from spring to winter; an empty one
        // is not let through as it is for the global variables.
        check_bounds(e.season_decrease_array, season_index(Season::spring), season_index(Season::winter),
                     what + "'s seasons");
        check_country_id(e.country_id, what + "'s country");
        // Narrower than the usual country check: the receiver of a convoy has to be one of the
        // majors.
        check_range(e.transfer_id, CountryIdConstants::first_major, CountryIdConstants::last_major,
                    what + "'s destination country");
        // The waypoints between the two ports. A direct route has an empty list, for which the
        // loop does nothing.
        list_of_positions(e, map, what);
    });
    check_list(campaign.surrender_1_event_list, "surrender", [&](const Surrender1Event& e, const std::string& what) {
        check_country_id(e.country_id, what + "'s country");
        check_country_id(e.transfer_id, what + "'s receiving country");
        list_of_positions(e, map, what);
    });
    // Both surrender lists use the same label and each counts from 1, so the number alone does not
    // tell which list an event is in. The three activation lists share a label in the same way.
    check_list(campaign.surrender_2_event_list, "surrender", [&](const Surrender2Event& e, const std::string& what) {
        check_country_id(e.country_id, what + "'s country");
        check_country_id(e.transfer_id, what + "'s conqueror");
        check_variable_conditions(e.variable_condition_list, what);
        list_of_range_conditions(e, map, what);
    });
    check_list(campaign.free_unit_event_list, "free unit", [&](const FreeUnitEvent& e, const std::string& what) {
        check_country_id(e.country_id, what + "'s country");
        check_country_id(e.transfer_id, what + "'s receiving country");
    });
    check_list(campaign.activation_1_event_list, "activation", [&](const Activation1Event& e, const std::string& what) {
        check_activation(e.activation, what);
        // The condition is a pointer, so its presence is settled before its country is read on the
        // next line.
        check_present(e.condition, what + "'s political event");
        check_country_id(e.condition->country_id, what + "'s political event country");
        check_country_id(e.country_id, what + "'s country");
    });
    check_list(campaign.activation_2_event_list, "activation", [&](const Activation2Event& e, const std::string& what) {
        check_activation(e.activation, what);
        check_country_id(e.country_id, what + "'s country");
        check_variable_conditions(e.variable_condition_list, what);
        // The second activation kind keeps range conditions in the general list, whereas the
        // third, below, keeps country conditions there. Exchanging the two calls would make
        // list_item reject valid events.
        list_of_range_conditions(e, map, what);
    });
    check_list(campaign.activation_3_event_list, "activation", [&](const Activation3Event& e, const std::string& what) {
        check_activation(e.activation, what);
        check_country_id(e.country_id, what + "'s country");
        list_of_country_conditions(e, what);
    });
    check_list(campaign.annexation_event_list, "annexation", [&](const AnnexationEvent& e, const std::string& what) {
        check_country_id(e.country_id, what + "'s country");
        check_country_id(e.transfer_id, what + "'s receiving country");
    });
    check_list(campaign.territory_event_list, "territory", [&](const TerritoryEvent& e, const std::string& what) {
        check_country_id(e.country_id, what + "'s country");
        check_country_id(e.transfer_id, what + "'s receiving country");
        list_of_positions(e, map, what);
    });
    check_list(campaign.resource_event_list, "resource", [&](const ResourceEvent& e, const std::string& what) {
        check_country_id(e.country_id, what + "'s country");
        // Despite the member's name these are full range conditions, each with a place and a
        // country; the plain positions are in the general list.
        check_range_conditions(e.condition_position_list, map, what);
        list_of_positions(e, map, what);
    });
    check_list(campaign.supply_event_list, "supply", [&](const SupplyEvent& e, const std::string& what) {
        // The unit position is optional: a null one is skipped, while the positions in the event's
        // list are checked without such a test.
        if (e.map_position) check_position(e.map_position, map, what + "'s unit position");
        check_country_id(e.country_id, what + "'s country");
        // The lower bound is 0, not the index of spring, so a flag of 0 is accepted besides the
        // four seasons.
        check_range(e.season_flag, 0, season_index(Season::winter), what + "'s season");
        check_variable_conditions(e.variable_condition_list, what);
        for (const auto& item : e.list)
            check_position(list_item<SupplyEventStruct>(item, what).map_position, map, what);
    });
    check_list(campaign.strength_event_list, "strength", [&](const StrengthEvent& e, const std::string& what) {
        check_country_id(e.country_id, what + "'s country");
        check_range(e.season_flag, 0, season_index(Season::winter), what + "'s season");
        check_variable_conditions(e.variable_condition_list, what);
        for (const auto& item : e.list) {
            // Each item is a centre with a place and a country of its own, checked in addition to
            // the event's country.
            const auto& centre = list_item<StrengthEventStruct>(item, what);
            check_position(centre.map_position, map, what + "'s centre");
            check_country_id(centre.country_id, what + "'s centre country");
        }
    });
    check_list(campaign.unit_event_list, "unit", [&](const UnitEvent& e, const std::string& what) {
        check_position(e.map_position, map, what + "'s position");
        check_country_id(e.country_id, what + "'s country");
        check_variable_conditions(e.variable_condition_list, what);
        list_of_range_conditions(e, map, what);
        for (const auto& unit : e.unit_list) {
            // The units an event brings are complete Unit objects held by pointer, so each is
            // checked for presence and then handed whole to check_unit.
            check_present(unit, what + "'s new unit");
            check_unit(*unit, map, what + "'s new unit");
        }
    });
    check_list(campaign.loop_event_list, "loop", [&](const LoopEvent& e, const std::string& what) {
        check_country_id(e.country_id, what + "'s country");
        // A loop has two sets of positions: the finish in a typed list and the others in the
        // general one.
        check_positions(e.finish_list, map, what + "'s finish");
        list_of_positions(e, map, what);
    });
    check_list(campaign.partisan_event_list, "partisan", [&](const PartisanEvent& e, const std::string& what) {
        check_country_id(e.country_id, what + "'s country");
        list_of_positions(e, map, what);
    });

    // The ten lists have one type, which lets a single braced list of their addresses drive the
    // loop; taking addresses avoids copying the lists.
    for (const auto* plans : {&campaign.master_plan_event_list, &campaign.master_garrison_event_list,
                              &campaign.master_fortification_event_list, &campaign.master_offensive_event_list,
                              &campaign.master_amphibious_event_list, &campaign.master_transport_event_list,
                              &campaign.master_amphibious_minor_event_list, &campaign.master_transport_minor_event_list,
                              &campaign.master_fleet_event_list, &campaign.plan_event_list}) {
        check_computer_events(*plans, map, "a plan");
        // Goals are checked in a second loop because only plans have them. It reads each plan
        // without a null test, so it must stay after check_computer_events, which has checked
        // their presence.
        for (const auto& plan : *plans) check_positions(plan->goal_position_list, map, "a plan's goal");
    }
    // Purchases, diplomacy and research need separate calls, as they are lists of other event
    // types. For each, both the master list and the list in use are checked.
    check_computer_events(campaign.master_purchase_event_list, map, "a purchase plan");
    check_computer_events(campaign.purchase_event_list, map, "a purchase plan");
    check_computer_events(campaign.master_diplomacy_event_list, map, "a diplomacy plan");
    check_computer_events(campaign.diplomacy_event_list, map, "a diplomacy plan");
    check_computer_events(campaign.master_research_event_list, map, "a research plan");
    check_computer_events(campaign.research_event_list, map, "a research plan");
}

} // namespace qvk::campaign_check
