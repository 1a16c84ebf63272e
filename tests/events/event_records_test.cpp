// The scripted events of a campaign as stored records: every kind has its fields under its stored names, a
// campaign full of events survives a store and a read whole, and the campaign check refuses an event whose
// ids or positions would be read outside their arrays or the map.
#include "events/activation_1_event.h"
#include "events/activation_2_condition_event_struct.h"
#include "events/activation_2_event.h"
#include "events/activation_3_event.h"
#include "events/annexation_event.h"
#include "events/convoy_event.h"
#include "events/decision_event.h"
#include "events/diplomacy_event.h"
#include "events/free_unit_event.h"
#include "events/game_event.h"
#include "events/global_variable_struct.h"
#include "events/link_struct.h"
#include "events/loop_event.h"
#include "events/partisan_event.h"
#include "events/plan_event.h"
#include "events/popup_event.h"
#include "events/purchase_event.h"
#include "events/research_event.h"
#include "events/resource_event.h"
#include "events/strength_event.h"
#include "events/supply_event.h"
#include "events/surrender_1_event.h"
#include "events/surrender_2_event.h"
#include "events/territory_event.h"
#include "events/unit_event.h"
#include "events/variable_condition_event_struct.h"
#include "events/victory_event.h"
#include "events/war_entry_event.h"
#include "fixtures/graph_compare.h"
#include "fixtures/small_campaign.h"
#include "model/campaign_check.h"
#include "support/country_ids.h"
#include "support/stored_graph.h"
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace qvk {
namespace event_records_test {

using C = CountryIdConstants;

// Collects the names into a set, so neither the order of the attributes nor a name that occurs
// twice shows in the result.
std::set<std::string> stored_names(const ClassDescription& description)
{
    std::set<std::string> names;
    for (const AttributeDescription& attribute : description.attributes()) names.insert(attribute.name);
    return names;
}

// Adds a kind's own fields to the twelve that all events share. The name of the trigger is a
// parameter because the convoy stores its trigger under another name, and the plain one must then
// be missing from the set.
std::set<std::string> with_common(std::initializer_list<const char*> own, const char* trigger = "trigger")
{
    std::set<std::string> names{"list", "name", "popup", "image", "sound", "global_variable",
                                "link", "flag", trigger, "type",  "ai",    "level"};
    for (const char* name : own) names.insert(name);
    return names;
}

TEST(EventRecords, EveryKindStoresItsFieldsUnderTheirNames)
{
    struct Kind {
        const ClassDescription& description;
        const char* stored_name;
        std::set<std::string> attributes;
    };
    // The sets are compared for equality, so a field added to an event class, dropped from it or
    // renamed has to be changed here as well. The convoy passes country_id_trigger in place of
    // trigger; the other kinds keep the default.
    const Kind kinds[] = {
        {WarEntryEvent::description(), "WAR_ENTRY_EVENT", with_common({"date", "country_id", "alignment"})},
        {PopupEvent::description(), "POPUP_EVENT",
         with_common({"date", "variable_condition_list", "display_first", "country_id"})},
        {DecisionEvent::description(), "DECISION_EVENT",
         with_common({"ai_response_popup", "date", "variable_condition_list", "display_first", "country_id",
                      "ai_response", "decision"})},
        {VictoryEvent::description(), "VICTORY_EVENT", with_common({"date", "alignment"})},
        {ConvoyEvent::description(), "CONVOY_EVENT",
         with_common({"source_position", "destination_position", "season_decrease_array", "country_id", "transfer_id",
                      "transfer_id_trigger", "percentage", "max_percentage"},
                     "country_id_trigger")},
        {Surrender1Event::description(), "SURRENDER_1_EVENT",
         with_common({"country_id", "transfer_id", "surrendered_to"})},
        {Surrender2Event::description(), "SURRENDER_2_EVENT",
         with_common({"date", "variable_condition_list", "country_id", "transfer_id"})},
        {FreeUnitEvent::description(), "FREE_UNIT_EVENT",
         with_common({"country_id", "transfer_id", "land_percentage", "naval_percentage"})},
        {Activation1Event::description(), "ACTIVATION_1_EVENT", with_common({"activation", "condition", "country_id"})},
        {Activation2Event::description(), "ACTIVATION_2_EVENT",
         with_common({"date", "activation", "variable_condition_list", "country_id"})},
        {Activation3Event::description(), "ACTIVATION_3_EVENT", with_common({"date", "activation", "country_id"})},
        {AnnexationEvent::description(), "ANNEXATION_EVENT", with_common({"date", "country_id", "transfer_id"})},
        {TerritoryEvent::description(), "TERRITORY_EVENT", with_common({"date", "country_id", "transfer_id"})},
        {ResourceEvent::description(), "RESOURCE_EVENT",
         with_common({"condition_position_list", "date", "country_id"})},
        {SupplyEvent::description(), "SUPPLY_EVENT",
         with_common({"map_position", "date", "variable_condition_list", "country_id", "unit_id", "season_flag"})},
        {StrengthEvent::description(), "STRENGTH_EVENT",
         with_common({"date", "variable_condition_list", "country_id", "season_flag"})},
        {UnitEvent::description(), "UNIT_EVENT",
         with_common({"date", "map_position", "variable_condition_list", "unit_list", "full_research", "country_id"})},
        {LoopEvent::description(), "LOOP_EVENT", with_common({"finish_list", "country_id", "delay", "failed_delay"})},
        {PartisanEvent::description(), "PARTISAN_EVENT",
         with_common({"add_unit", "restricted", "country_id", "partisan_flag", "range"})},
        {PlanEvent::description(), "PLAN_EVENT",
         with_common({"goal_position_list", "date", "friendly_position_list", "activate_list", "cancel_list",
                      "tactical_condition_list", "country_id", "id", "steal", "size", "initial_size", "build_length",
                      "length", "edge_id", "turns_passed", "start_ratio", "cancel_ratio", "tactical_defence",
                      "tactical_threat"})},
        {PurchaseEvent::description(), "PURCHASE_EVENT",
         with_common({"unit_array", "date", "friendly_position_list", "tactical_condition_list", "activate_list",
                      "cancel_list", "country_id"})},
        {ResearchEvent::description(), "RESEARCH_EVENT",
         with_common({"research_array", "date", "friendly_position_list", "tactical_condition_list", "activate_list",
                      "cancel_list", "country_id"})},
        {DiplomacyEvent::description(), "DIPLOMACY_EVENT",
         with_common({"date", "friendly_position_list", "tactical_condition_list", "activate_list", "cancel_list",
                      "country_id", "diplomacy_id"})},
    };
    for (const Kind& kind : kinds) {
        EXPECT_EQ(kind.description.name(), kind.stored_name);
        EXPECT_EQ(stored_names(kind.description), kind.attributes) << kind.stored_name;
        // Catches a name registered twice, which the set above would swallow. A war entry must
        // have exactly 15 attributes, the 12 shared ones and 3 of its own.
        EXPECT_EQ(kind.description.attributes().size(), kind.attributes.size()) << kind.stored_name;
        EXPECT_TRUE(kind.description.is_storable()) << kind.stored_name;
    }
}

// Bodies hold references first, then the booleans, the integers and the reals, by name within each kind.
TEST(EventRecords, ConvoyOrderPutsItsTriggerAmongTheIntegersByItsOwnName)
{
    const ClassDescription& convoy = ConvoyEvent::description();
    std::vector<std::string> order;
    // The canonical order is a row of indexes into attributes(), so each one is looked up to get
    // its name.
    for (uint16_t index : convoy.canonical_order()) order.push_back(convoy.attributes()[index].name);
    // Ten references, then the one boolean, flag, then nine integers; a convoy has no reals. The
    // trigger sorts as country_id_trigger, between country_id and level. Sorted as trigger it
    // would stand between transfer_id_trigger and type, and the integers from level on would be
    // read from the wrong places.
    const std::vector<std::string> expected{"destination_position",
                                            "global_variable",
                                            "image",
                                            "link",
                                            "list",
                                            "name",
                                            "popup",
                                            "season_decrease_array",
                                            "sound",
                                            "source_position",
                                            "flag",
                                            "ai",
                                            "country_id",
                                            "country_id_trigger",
                                            "level",
                                            "max_percentage",
                                            "percentage",
                                            "transfer_id",
                                            "transfer_id_trigger",
                                            "type"};
    EXPECT_EQ(order, expected);
}

// The number of the variable comes first, then the lowest and highest value with which the event
// may fire.
std::shared_ptr<GlobalVariableStruct> variable(int v, int min, int max)
{
    auto g = std::make_shared<GlobalVariableStruct>();
    g->make_global_variable(v, min, max);
    return g;
}

// Decision 0 gives an unlinked event. Otherwise flag 1 waits for a yes to that decision and 0 for
// a no.
std::shared_ptr<LinkStruct> link(int decision, int flag)
{
    auto l = std::make_shared<LinkStruct>();
    l->make_link(decision, flag);
    return l;
}

// Makes an event that passes the campaign check as far as the shared fields go. The check refuses
// a missing global variable or link, so both are given: variable 1 with the full range of 1 to
// 100, which shuts nothing out, and a link to no decision.
template <class E>
std::shared_ptr<E> event(std::string name)
{
    auto e = std::make_shared<E>();
    e->make_game_event({}, std::move(name), "", "", "", 100, true, 0, 0, 0, variable(1, 1, 100), link(0, 0));
    return e;
}

// Leaves flag as the constructor sets it, since these tests look at storing and checking and do
// not ask about surrender.
std::shared_ptr<VariableConditionEventStruct> country_condition(int country_id, Alignment alignment, int activation)
{
    auto c = std::make_shared<VariableConditionEventStruct>();
    c->country_id = country_id;
    c->alignment = alignment;
    c->activation = activation;
    return c;
}

// The distance is the same for all, as the tests here vary only place and side. The position is an
// object of its own, so a test can move it off the map without touching another event.
std::shared_ptr<Activation2ConditionEventStruct> range_condition(int x, int y, Alignment alignment)
{
    auto c = std::make_shared<Activation2ConditionEventStruct>();
    c->map_position = fixtures::position(x, y);
    c->max_distance = 2;
    c->alignment = alignment;
    return c;
}

// The small campaign with one event of each kind the first scripts walk, and a convoy.
std::shared_ptr<Campaign> campaign_with_events()
{
    // The tests below lean on the details given here. The failure texts quote these names and
    // coordinates, and the damages reach the events as the first of their lists, so a change here
    // has to be carried over to them.
    auto campaign = fixtures::small_campaign();
    auto war_entry = event<WarEntryEvent>("Italy joins");
    war_entry->date = Date(1940, 6, 10);
    war_entry->country_id = C::italy;
    war_entry->alignment = Alignment::axis;
    // The kind of event decides what its own list may hold. Here it is country conditions, and the
    // check refuses a range condition in this place.
    war_entry->list.extend(country_condition(C::france, Alignment::allied, 100));
    campaign->war_entry_event_list.extend(war_entry);

    auto popup = event<PopupEvent>("News");
    popup->popup = "The war begins";
    popup->image = "war.bmp,front.bmp";
    popup->sound = "drums.wav";
    popup->date = Date(1939, 9, 1);
    popup->variable_condition_list.extend(country_condition(C::germany, Alignment::axis, 100));
    // A popup has two lists of conditions: the country conditions went into
    // variable_condition_list above, and its own list takes range conditions.
    popup->list.extend(range_condition(1, 1, Alignment::neutral));
    popup->display_first = true;
    popup->country_id = C::germany;
    campaign->popup_event_list.extend(popup);

    auto decision = event<DecisionEvent>("Ask");
    decision->popup = "Shall we?";
    decision->ai_response_popup = "We shall.";
    decision->decision = 7;
    decision->ai_response = 60;
    decision->country_id = C::uk;
    decision->list.extend(range_condition(2, 1, Alignment::allied));
    // Replaces the empty link that event() gave. The event now waits for a yes to decision 3,
    // while the decision it puts itself is number 7; the two numbers are checked separately.
    decision->set_link(link(3, 1));
    campaign->decision_event_list.extend(decision);

    auto victory = event<VictoryEvent>("Paris and London");
    victory->alignment = Alignment::axis;
    victory->list.extend(fixtures::position(0, 0));
    // The last corner of the small map: the check refuses x 6 and y 4. One step further in either
    // direction therefore makes a position outside the map.
    victory->list.extend(fixtures::position(5, 3));
    campaign->victory_event_list.extend(victory);

    auto convoy = event<ConvoyEvent>("Atlantic");
    convoy->source_position = fixtures::position(5, 0);
    convoy->destination_position = fixtures::position(0, 3);
    // Four seasons counted from 1. The check looks at the bounds of this array, and one running
    // from 1 to 3 is refused.
    convoy->season_decrease_array = Array<int32_t>(1, {100, 90, 80, 50});
    convoy->country_id = C::usa;
    convoy->transfer_id = C::uk;
    convoy->percentage = 20;
    convoy->max_percentage = 40;
    // Differs from the two percentages set just above, so a trigger that came back from the wrong
    // integer field would be noticed after the read.
    convoy->set_trigger(30);
    convoy->list.extend(fixtures::position(3, 2));
    campaign->convoy_event_list.extend(convoy);

    auto plan = std::make_shared<PlanEvent>();
    // The test of the plan made at run time pins down this row of bare numbers. 50 comes out as
    // the trigger, 2 as the type, then after the country 1 as the level, 4 as the id, 3 as the
    // size, 2 as the build length and 5 as the length. There is no argument for a picture, a sound
    // or the play set-up.
    plan->make_plan_event({}, "Attack", "", 50, true, 2, C::germany, 1, 4, 3, 2, 5, 0, {fixtures::position(1, 1)},
                          Date(1940, 5, 10), 0, {}, {}, {range_condition(1, 2, Alignment::allied)}, {},
                          variable(2, 1, 50), link(0, 0));
    campaign->master_plan_event_list.extend(plan);
    return campaign;
}

// Takes an object and all it refers to through bytes in memory and back. The reader returns the
// root under a general type, so the cast gives null when another class comes back, and callers
// have to test for that before using the result.
template <class T>
std::shared_ptr<T> stored_and_read(const T& root)
{
    MemorySink sink;
    store_graph(root, sink);
    MemorySource source(sink.bytes);
    return std::dynamic_pointer_cast<T>(retrieve_graph(source));
}

TEST(EventRecords, CampaignWithEventsSurvivesStoreAndRead)
{
    auto campaign = campaign_with_events();
    // Checked before storing as well, so that a refusal after the read can only come from the
    // round trip.
    ASSERT_NO_THROW(check_campaign(*campaign));
    auto read = stored_and_read(*campaign);
    ASSERT_TRUE(read);
    // Compares the two graphs by their attributes. The single fields tested further down repeat a
    // few of them by hand, so the test does not rest on the comparison alone.
    EXPECT_TRUE(fixtures::same_graph_by_attributes(*campaign, *read));
    ASSERT_NO_THROW(check_campaign(*read));

    // The items of an event's own list come back as the classes they were.
    const auto& condition = read->popup_event_list.first()->list.first();
    ASSERT_TRUE(std::dynamic_pointer_cast<Activation2ConditionEventStruct>(condition));
    // Counted from 1, so this is the second position, (5, 3).
    const auto& held = read->victory_event_list.first()->list.i_th(2);
    ASSERT_TRUE(std::dynamic_pointer_cast<MapPosition>(held));
    // The cast needs no test of its own because the assertion above has already settled the class.
    EXPECT_EQ(std::static_pointer_cast<MapPosition>(held)->x, 5);
    // The trigger is stored as country_id_trigger but must come back in the trigger field that the
    // events share.
    EXPECT_EQ(read->convoy_event_list.first()->trigger, 30);
    EXPECT_EQ(read->decision_event_list.first()->link->decision, 3);
}

TEST(EventRecords, PlanMadeAtRunTimeHasNoPicturesNoSoundsAndAnyPlaySetUp)
{
    auto campaign = campaign_with_events();
    const PlanEvent& plan = *campaign->master_plan_event_list.first();
    // No argument carries this value, so make_plan_event itself has to fill it in. Otherwise the
    // filter of a new game could take the plan out.
    EXPECT_EQ(plan.ai, AiIdConstants::any);
    EXPECT_EQ(plan.image, "");
    EXPECT_EQ(plan.sound, "");
    EXPECT_EQ(plan.country_id, C::germany);
    EXPECT_EQ(plan.id, 4);
    EXPECT_EQ(plan.size, 3);
    EXPECT_EQ(plan.build_length, 2);
    EXPECT_EQ(plan.length, 5);
    EXPECT_EQ(plan.level, 1);
    EXPECT_EQ(plan.type, 2);
    EXPECT_EQ(plan.trigger, 50);
    // Like the start ratio below, this is expected to begin at zero.
    EXPECT_EQ(plan.initial_size, 0);
    EXPECT_EQ(plan.start_ratio, 0.0f);
    // The one range condition handed over has to land in this list and not in one of the
    // neighbouring lists, which were passed empty.
    EXPECT_EQ(plan.activate_list.count(), 1);
    EXPECT_EQ(plan.global_variable->v, 2);
}

TEST(EventCheck, RefusesEventsThatReadOutsideTheirArraysOrTheMap)
{
    // One way to spoil a sound campaign, together with the complaint expected for it. The change
    // is made in place and must leave everything else valid, or the check might stop at another
    // fault first.
    struct Damage {
        const char* what;
        const char* text; // the start of the failure's text after "Campaign check: "
        std::function<void(Campaign&)> apply;
    };
    // Several rows sit one step outside a range: global variables 0 and 11 around 1 to 10,
    // decision ids 0 and 101 around 1 to 100, x 6 and y 4 past the last corner. A text names the
    // kind of event, its place in the list counted from 1, its name in quotes and the offending
    // value. A missing event has no name to give, so its text stops at the place.
    const Damage damages[] = {
        {"a war entry for country 46", "war entry event 1 \"Italy joins\"'s country is 46",
         [](Campaign& c) { c.war_entry_event_list.first()->country_id = 46; }},
        {"a condition on country -1", "war entry event 1 \"Italy joins\"'s condition country is -1",
         [](Campaign& c) {
             // The list holds its items as general stored objects, so reaching the field takes a
             // cast. It is unchecked and relies on campaign_with_events putting a country
             // condition first in this list.
             std::static_pointer_cast<VariableConditionEventStruct>(c.war_entry_event_list.first()->list.first())
                 ->country_id = -1;
         }},
        {"a range condition in a country list", "war entry event 1 \"Italy joins\"'s list holds ACTIVATION_2",
         [](Campaign& c) { c.war_entry_event_list.first()->list.put_i_th(range_condition(0, 0, Alignment::axis), 1); }},
        {"global variable 11", "popup event 1 \"News\"'s global variable number is 11",
         [](Campaign& c) { c.popup_event_list.first()->global_variable->v = 11; }},
        {"global variable 0", "popup event 1 \"News\"'s global variable number is 0",
         [](Campaign& c) { c.popup_event_list.first()->global_variable->v = 0; }},
        {"no global variable", "popup event 1 \"News\"'s global variable is missing",
         [](Campaign& c) { c.popup_event_list.first()->global_variable = nullptr; }},
        {"no link", "decision event 1 \"Ask\"'s decision link is missing",
         [](Campaign& c) { c.decision_event_list.first()->link = nullptr; }},
        {"a link to decision 101", "decision event 1 \"Ask\"'s decision link is 101",
         [](Campaign& c) { c.decision_event_list.first()->link->decision = 101; }},
        {"decision id 0", "decision event 1 \"Ask\"'s decision id is 0",
         [](Campaign& c) { c.decision_event_list.first()->decision = 0; }},
        {"decision id 101", "decision event 1 \"Ask\"'s decision id is 101",
         [](Campaign& c) { c.decision_event_list.first()->decision = 101; }},
        {"a range condition off the map", "decision event 1 \"Ask\"'s range condition at (6, 1) lies outside",
         [](Campaign& c) {
             // Relies on a range condition being first in the decision's list. Only x changes,
             // from 2 to 6, while y stays 1, which gives the (6, 1) in the text.
             std::static_pointer_cast<Activation2ConditionEventStruct>(c.decision_event_list.first()->list.first())
                 ->map_position->x = 6;
         }},
        {"a victory position off the map", "victory event 1 \"Paris and London\"'s position at (5, 4) lies outside",
         [](Campaign& c) { std::static_pointer_cast<MapPosition>(c.victory_event_list.first()->list.i_th(2))->y = 4; }},
        {"no victory event", "victory event 1 is missing",
         [](Campaign& c) { c.victory_event_list.put_i_th(nullptr, 1); }},
        {"a convoy with three seasons", "convoy event 1 \"Atlantic\"'s seasons runs 1 to 3",
         [](Campaign& c) {
             // The values themselves are acceptable numbers; what is refused is the upper bound of
             // 3, and the text therefore reports the bounds.
             c.convoy_event_list.first()->season_decrease_array = Array<int32_t>(1, {1, 2, 3});
         }},
        {"a convoy into a minor", "convoy event 1 \"Atlantic\"'s destination country is 8",
         [](Campaign& c) { c.convoy_event_list.first()->transfer_id = 8; }},
        {"a convoy without a source", "convoy event 1 \"Atlantic\"'s source is missing",
         [](Campaign& c) { c.convoy_event_list.first()->source_position = nullptr; }},
        {"decision variables 0 to 99", "the decision variables runs 0 to 99",
         [](Campaign& c) { c.decision_variables_array = Array<int>(0, 99); }},
        {"global variables 1 to 9", "the global variables runs 1 to 9",
         [](Campaign& c) { c.global_variables_array = Array<int>(1, 9); }},
        {"a plan goal off the map", "a plan's goal at (-1, 1) lies outside",
         [](Campaign& c) { c.master_plan_event_list.first()->goal_position_list.first()->x = -1; }},
    };
    for (const Damage& damage : damages) {
        // Built anew for each row, so that damages do not add up and each complaint belongs to its
        // own row.
        auto campaign = campaign_with_events();
        damage.apply(*campaign);
        try {
            check_campaign(*campaign);
            // Reached only when the check returned without throwing. The failure is recorded and
            // the loop goes on, so one run shows every damage that slips through.
            ADD_FAILURE() << damage.what << ": the check passed";
        } catch (const Failure& failure) {
            const std::string expected = std::string("Campaign check: ") + damage.text;
            // Only the beginning is compared, so the rest of the message may be reworded freely.
            // Should the message be shorter than expected, substr gives what there is and the
            // comparison fails in the ordinary way.
            EXPECT_EQ(failure.text().substr(0, expected.size()), expected) << damage.what;
        }
        // Stored and read back, the damaged campaign is refused as a whole.
        auto read = stored_and_read(*campaign);
        // Reading must succeed even for a missing event, link or position. The bytes are well
        // formed, and it is left to the check to refuse what they describe.
        ASSERT_TRUE(read) << damage.what;
        // Here the refusal comes as an empty result and not as an exception, unlike check_campaign
        // above.
        EXPECT_FALSE(checked_campaign(read)) << damage.what;
    }
}

TEST(EventCheck, DrawnVariablesAndUnlinkedEventsPass)
{
    auto campaign = campaign_with_events();
    // The counterpart to the refusals: these are the bounds that a new game gives its two variable
    // arrays, and the check has to accept them.
    campaign->global_variables_array = Array<int>(1, 10);
    campaign->decision_variables_array = Array<int>(1, 100);
    // Zero is allowed here because it stands for no link. As the event's own decision id it is
    // refused, since that number picks a place in the decision variables, which start at 1.
    campaign->decision_event_list.first()->link->decision = 0;
    // The last id that fits the array; 101 is refused in the table above.
    campaign->decision_event_list.first()->decision = 100;
    EXPECT_NO_THROW(check_campaign(*campaign));
}

} // namespace event_records_test
} // namespace qvk
