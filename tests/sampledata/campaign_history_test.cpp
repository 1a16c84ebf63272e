// The sample campaign carries the history of the war as scripted events, each of which can fire in the
// campaign as it stands: the countries exist, lean the way their war entry asks, have a capital, and the
// places are on the map where the events expect them.
#include "events/activation_2_condition_event_struct.h"
#include "events/activation_3_event.h"
#include "events/annexation_event.h"
#include "events/convoy_event.h"
#include "events/decision_event.h"
#include "events/diplomacy_event.h"
#include "events/partisan_event.h"
#include "events/plan_event.h"
#include "events/purchase_event.h"
#include "events/research_event.h"
#include "events/surrender_1_event.h"
#include "events/surrender_2_event.h"
#include "events/variable_condition_event_struct.h"
#include "events/victory_event.h"
#include "events/war_entry_event.h"
#include "fixtures/sample_campaign.h"
#include "model/campaign_check.h"
#include "model/resource.h"
#include "sample_map.h"
#include "support/country_ids.h"
#include "support/plan_ids.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

namespace qvk {
namespace campaign_history_test {

using C = CountryIdConstants;
using A = PoliticalAlignmentConstants;

std::shared_ptr<Campaign> sample()
{
    static auto c = fixtures::sample_campaign();
    return c;
}

TEST(SampleCampaignHistory, TheMajorPowersEnterTheWarInTheirHistoricalOrder)
{
    auto c = sample();
    ASSERT_TRUE(c);
    std::map<int, Date> entry;
    for (const auto& e : c->war_entry_event_list) {
        entry.emplace(e->country_id, e->date);
        // A war entry asks the country to lean to its side already; a minor leans there by its pushes first.
        const Country& country = *c->country_array.item(e->country_id);
        EXPECT_FALSE(country.capitals_list.is_empty()) << e->name;
        if (is_major_country_id(e->country_id)) {
            EXPECT_EQ(country.alignment, e->alignment) << e->name;
        }
    }
    for (int id : {C::italy, C::ussr, C::usa}) ASSERT_TRUE(entry.count(id)) << id;
    EXPECT_EQ(entry.at(C::italy), Date(1940, 6, 10));
    EXPECT_EQ(entry.at(C::ussr), Date(1941, 6, 22));
    EXPECT_EQ(entry.at(C::usa), Date(1941, 12, 8));
    for (int minor : {C::greece, C::romania, C::hungary, C::finland, C::bulgaria, C::yugoslavia})
        EXPECT_TRUE(entry.count(minor)) << minor;
    // A minor neutral at the start is pushed to its side before the date of its war entry.
    for (const auto& e : c->war_entry_event_list) {
        const Country& country = *c->country_array.item(e->country_id);
        if (country.alignment == e->alignment) continue;
        bool pushed = false;
        for (const auto& push : c->activation_3_event_list)
            pushed |= push->country_id == e->country_id && push->activation->alignment == e->alignment &&
                      push->date < e->date;
        EXPECT_TRUE(pushed) << e->name;
    }
}

TEST(SampleCampaignHistory, SurrendersConvoysPartisansDecisionsAndVictoriesForBothSides)
{
    auto c = sample();
    ASSERT_TRUE(c);
    std::map<int, int> falls;
    for (const auto& e : c->surrender_2_event_list) {
        falls[e->country_id] = e->transfer_id;
        // The terms are signed once the conqueror's units (or its side's) stand at the gates, in its side's
        // count.
        ASSERT_EQ(e->list.count(), 1) << e->name;
        const auto& gates = std::dynamic_pointer_cast<Activation2ConditionEventStruct>(e->list.first());
        ASSERT_TRUE(gates) << e->name;
        EXPECT_TRUE(gates->country_id == e->transfer_id || gates->country_id == C::none) << e->name;
        EXPECT_EQ(gates->alignment, c->country_array.item(e->transfer_id)->alignment) << e->name;
        EXPECT_GE(gates->min_units, 1) << e->name;
        const MapPosition& at = *gates->map_position;
        EXPECT_EQ(c->tile_map.item(at.x, at.y)->country_id, e->country_id) << e->name;
    }
    // Countries fall as their seat of government does, with their government moving, holding out or signing
    // terms on the way; the small ones besieged sign them without a storm.
    EXPECT_FALSE(c->objectives);
    EXPECT_EQ(falls.at(C::poland), C::germany);
    for (const int minor : {C::denmark, C::netherlands, C::benelux, C::norway, C::greece, C::yugoslavia})
        EXPECT_EQ(falls.at(minor), C::germany) << minor;
    EXPECT_EQ(falls.at(C::iran), C::ussr);
    EXPECT_FALSE(falls.contains(C::france)) << "France falls as its capital does, and leaves Vichy France";
    EXPECT_FALSE(c->free_unit_event_list.is_empty());
    // Beaten by the Axis, France hands its south and its colonies to Vichy France, whose capital is the first
    // town listed.
    ASSERT_EQ(c->surrender_1_event_list.count(), 1);
    const auto& vichy = *c->surrender_1_event_list.first();
    EXPECT_EQ(vichy.country_id, C::france);
    EXPECT_EQ(vichy.transfer_id, C::vichy_france);
    EXPECT_EQ(vichy.surrendered_to, A::axis);
    ASSERT_GT(vichy.list.count(), 20);
    const auto& seat = std::dynamic_pointer_cast<MapPosition>(vichy.list.first());
    ASSERT_TRUE(seat && c->resource_map.item(seat->x, seat->y));
    EXPECT_EQ(c->resource_map.item(seat->x, seat->y)->id, ResourceIdConstants::city);
    std::set<int> handed;
    for (const auto& item : vichy.list) {
        const auto& p = std::dynamic_pointer_cast<MapPosition>(item);
        ASSERT_TRUE(p);
        handed.insert(c->tile_map.item(p->x, p->y)->country_id);
    }
    EXPECT_EQ(handed, (std::set<int>{C::algeria, C::france, C::syria, C::tunisia}));
    // Iceland is occupied by the British without a war.
    bool iceland_occupied = false;
    for (const auto& e : c->annexation_event_list)
        iceland_occupied |= e->country_id == C::iceland && e->transfer_id == C::uk;
    EXPECT_TRUE(iceland_occupied);

    // The convoys sail from ports of their source to ports of a major power across the Atlantic.
    ASSERT_GE(c->convoy_event_list.count(), 2);
    for (const auto& convoy : c->convoy_event_list) {
        for (const auto& [end, owner] : {std::pair{convoy->source_position, convoy->country_id},
                                         std::pair{convoy->destination_position, convoy->transfer_id}}) {
            const auto& port = c->resource_map.item(end->x, end->y);
            ASSERT_TRUE(port) << convoy->name;
            EXPECT_EQ(port->id, ResourceIdConstants::port) << convoy->name;
            EXPECT_EQ(c->tile_map.item(end->x, end->y)->country_id, owner) << convoy->name;
        }
        EXPECT_TRUE(is_major_country_id(convoy->transfer_id)) << convoy->name;
        EXPECT_LT(convoy->source_position->x, 10) << "from the American seaboard: " << convoy->name;
    }

    // Partisans rise on their own country's soil.
    ASSERT_FALSE(c->partisan_event_list.is_empty());
    for (const auto& rising : c->partisan_event_list)
        for (const auto& item : rising->list) {
            const auto& p = std::dynamic_pointer_cast<MapPosition>(item);
            ASSERT_TRUE(p) << rising->name;
            EXPECT_EQ(c->tile_map.item(p->x, p->y)->country_id, rising->country_id) << rising->name;
        }

    // Decisions for the player: each of a side, with a place to be asked (a range condition that holds).
    ASSERT_GE(c->decision_event_list.count(), 2);
    for (const auto& d : c->decision_event_list) {
        EXPECT_NE(c->country_array.item(d->country_id)->alignment, A::neutral) << d->name;
        EXPECT_FALSE(d->list.is_empty()) << d->name;
        EXPECT_FALSE(d->popup.empty()) << d->name;
    }

    std::map<Alignment, int> victories;
    for (const auto& v : c->victory_event_list) ++victories[v->alignment];
    EXPECT_EQ(victories[A::axis], 3);   // Paris with London or Moscow, or Paris, Berlin and Rome held to the end
    EXPECT_EQ(victories[A::allied], 1); // Berlin
}

bool is_sea(const Campaign& c, const MapPosition& p)
{
    return c.tile_map.item(p.x, p.y)->type_id == TypeIdConstants::water;
}

// The computer's plans: each side holds its capital and opens its offensives, declares the wars of its
// build-ups on countries still neutral, ships troops and sends its fleets out.
TEST(SampleCampaignHistory, EachSidesPlansHoldOpenLandAndSail)
{
    using P = PlanIdConstants;
    auto c = sample();
    ASSERT_TRUE(c);
    std::map<std::pair<Alignment, int>, int> kinds;   // (alignment, plan kind) -> templates
    std::map<Alignment, std::set<int>> neutral_goals; // alignment -> owners of build-up goals neutral at the start
    for (const auto& plan : c->master_plan_event_list) {
        const Country& country = *c->country_array.item(plan->country_id);
        ++kinds[{country.alignment, plan->id}];
        ASSERT_FALSE(plan->goal_position_list.is_empty()) << plan->name;
        const MapPosition& goal = *plan->goal_position_list.first();
        const MapPosition& last = *plan->goal_position_list.last();
        if (plan->id == P::build_up_fleet) {
            // A fleet's goal and waypoints lie at sea.
            for (const auto& p : plan->goal_position_list) EXPECT_TRUE(is_sea(*c, *p)) << plan->name;
        } else {
            // The goal is a town or mine of the map.
            const Resource* resource = c->resource_map.item(goal.x, goal.y).get();
            ASSERT_TRUE(resource) << plan->name;
            EXPECT_FALSE(resource->name.empty()) << plan->name;
        }
        if (plan->id == P::build_up_amphibious) {
            // The landing's last goal is the sea beside its objective.
            EXPECT_TRUE(is_sea(*c, last)) << plan->name;
            bool beside = false;
            for (int d = 0; d < 8; d += 1) {
                int x = 0, y = 0;
                sample::neighbour(goal.x, goal.y, d, x, y);
                beside |= x == last.x && y == last.y;
            }
            EXPECT_TRUE(beside) << plan->name;
        }
        if (plan->id == P::build_up_offensive || plan->id == P::build_up_amphibious) {
            const int owner = c->tile_map.item(goal.x, goal.y)->country_id;
            if (c->country_array.item(owner)->activation < 100) neutral_goals[country.alignment].insert(owner);
        }
        ASSERT_FALSE(plan->friendly_position_list.is_empty()) << plan->name;
        const MapPosition& home = *plan->friendly_position_list.first();
        // The plan sets out from its country's own soil or from land the country holds (Italy's Albania); a
        // fleet may lie in an ally's harbour, and the armies shipped to an ally's port (the Americans in
        // Britain) set out from there, where their side holds the land.
        const Tile& home_tile = *c->tile_map.item(home.x, home.y);
        const int home_owner = home_tile.country_id;
        const bool shipped_to_an_ally = plan->id == P::build_up_amphibious || plan->id == P::build_up_transport;
        if (plan->id == P::build_up_fleet) {
            EXPECT_EQ(c->country_array.item(home_owner)->alignment, country.alignment) << plan->name;
        } else if (home_owner != plan->country_id) {
            if (shipped_to_an_ally) {
                EXPECT_EQ(c->country_array.item(home_tile.control_id)->alignment, country.alignment) << plan->name;
            } else {
                EXPECT_EQ(home_tile.control_id, plan->country_id) << plan->name;
            }
            EXPECT_EQ(c->country_array.item(home_owner)->alignment, country.alignment) << plan->name;
        }
        // It can start: switched on, with a chance to fire and a condition on the plan's own side.
        EXPECT_TRUE(plan->flag) << plan->name;
        EXPECT_GT(plan->trigger, 0) << plan->name;
        ASSERT_EQ(plan->activate_list.count(), 1) << plan->name;
        EXPECT_EQ(plan->activate_list.first()->alignment, country.alignment) << plan->name;
        // The units it starts with are counted over the surface they stand on, land for troops and the sea for
        // a fleet, near home: from a coast tile the count would keep to the coast alone.
        const MapPosition& counted_from = *plan->activate_list.first()->map_position;
        const TypeId surface = plan->id == P::build_up_fleet ? TypeIdConstants::water : TypeIdConstants::land;
        EXPECT_EQ(c->tile_map.item(counted_from.x, counted_from.y)->type_id, surface) << plan->name;
        EXPECT_LE(std::abs(counted_from.x - home.x), 2) << plan->name;
        EXPECT_LE(std::abs(counted_from.y - home.y), 1) << plan->name;
    }
    for (const Alignment s : {A::axis, A::allied}) {
        const int side = alignment_index(s);
        EXPECT_GE((kinds[{s, P::garrison}]), 1) << side;
        EXPECT_GE((kinds[{s, P::offensive}]), 1) << side;
        EXPECT_GE((kinds[{s, P::build_up_offensive}]), 1) << side;
        EXPECT_GE((kinds[{s, P::build_up_amphibious}]), 1) << side;
        EXPECT_GE((kinds[{s, P::build_up_fleet}]), 2) << side;
        EXPECT_FALSE(neutral_goals[s].empty()) << side << ": no war of its own";
    }
    EXPECT_GE((kinds[{A::allied, P::build_up_transport}]), 1);

    std::map<std::string, const PlanEvent*> named;
    for (const auto& plan : c->master_plan_event_list) named[plan->name] = plan.get();
    auto goal_of = [&](const char* name) {
        EXPECT_TRUE(named.contains(name)) << name;
        return named.contains(name) ? *named.at(name)->goal_position_list.first() : MapPosition();
    };
    auto town_of = [&](const MapPosition& p) { return c->resource_map.item(p.x, p.y)->name; };
    // The Axis aims at the capitals its victories ask for: London by a crossing that waits for France's fall
    // and is held back by a Britain standing strong around its capital, Moscow overland.
    EXPECT_EQ(town_of(goal_of("Operation Sea Lion")), "London");
    EXPECT_EQ(town_of(goal_of("Operation Typhoon")), "Moscow");
    if (named.contains("Operation Sea Lion")) {
        const PlanEvent& sea_lion = *named.at("Operation Sea Lion");
        ASSERT_EQ(sea_lion.cancel_list.count(), 1);
        EXPECT_EQ(sea_lion.cancel_list.first()->alignment, A::allied);
        EXPECT_EQ(town_of(*sea_lion.cancel_list.first()->map_position), "London");
        ASSERT_EQ(sea_lion.list.count(), 1);
    }
    // The landings in France wait for France's fall; Torch lands where Vichy France will rule, the shipments
    // to Britain stop once it holds enough, and Britain's spare divisions sail for Egypt.
    for (const char* landing : {"Operation Overlord", "Operation Overlord: the American beaches"}) {
        goal_of(landing);
        if (!named.contains(landing)) continue;
        bool after_the_fall = false;
        for (const auto& condition : named.at(landing)->list) {
            const auto& fallen = std::dynamic_pointer_cast<VariableConditionEventStruct>(condition);
            after_the_fall |= fallen && fallen->country_id == C::france && fallen->flag;
        }
        EXPECT_TRUE(after_the_fall) << landing;
    }
    const MapPosition torch = goal_of("Operation Torch");
    bool vichy_rules_it = false;
    for (const auto& e : c->surrender_1_event_list)
        for (const auto& item : e->list)
            if (const auto& p = std::dynamic_pointer_cast<MapPosition>(item); p && *p == torch)
                vichy_rules_it = e->transfer_id == C::vichy_france;
    EXPECT_TRUE(vichy_rules_it) << town_of(torch);
    if (named.contains("Operation Bolero")) {
        EXPECT_EQ(named.at("Operation Bolero")->cancel_list.count(), 1);
    }
    EXPECT_EQ(town_of(goal_of("Reinforcing the Middle East")), "Alexandria");
    for (int victim : {C::benelux, C::netherlands, C::denmark, C::norway, C::yugoslavia, C::greece, C::ussr})
        EXPECT_TRUE(neutral_goals[A::axis].count(victim)) << victim;
}

// Every major power has its purchase, research and diplomacy lists; each event can fire (a condition that
// holds anywhere) and asks for something. Stages of one country come latest first, so that the newest
// stage whose time has come is the one in force.
TEST(SampleCampaignHistory, EveryMajorPowerBuysResearchesAndCourts)
{
    auto c = sample();
    ASSERT_TRUE(c);
    std::map<int, int> purchases, studies, courtings;
    std::map<int, Date> last_purchase, last_study;
    auto check_common = [&](const auto& e, std::map<int, Date>* last) {
        EXPECT_TRUE(is_major_country_id(e->country_id)) << e->name;
        EXPECT_TRUE(e->flag) << e->name;
        EXPECT_GE(e->type, EventTypeConstants::repeating) << e->name;
        ASSERT_EQ(e->activate_list.count(), 1) << e->name;
        EXPECT_EQ(e->activate_list.first()->alignment, A::neutral) << e->name;
        EXPECT_EQ(e->activate_list.first()->max_units, 0) << e->name;
        if (!last) return;
        if (last->count(e->country_id)) {
            EXPECT_LT(e->date, last->at(e->country_id)) << e->name;
        }
        (*last)[e->country_id] = e->date;
    };
    for (const auto& e : c->master_purchase_event_list) {
        ++purchases[e->country_id];
        check_common(e, &last_purchase);
        int asked = 0;
        for (int type = UnitIdConstants::hq; type <= UnitIdConstants::highest_id; ++type) {
            const auto& row = e->unit_array.item(type);
            ASSERT_EQ(row.count(), 2) << e->name << " " << type;
            EXPECT_GE(row.item(0), 0) << e->name;
            EXPECT_LE(row.item(0), 100) << e->name;
            if (type > UnitIdConstants::sub) {
                EXPECT_EQ(row.item(0), 0) << e->name << " buys a type never bought";
            }
            if (row.item(0) > 0) asked += row.item(1);
        }
        EXPECT_GT(asked, 0) << e->name;
    }
    for (const auto& e : c->master_research_event_list) {
        ++studies[e->country_id];
        check_common(e, &last_study);
        int areas = 0;
        for (int area = 0; area <= 17; ++area) areas += e->research_array.item(area).item(0) > 0;
        EXPECT_GE(areas, 2) << e->name;
    }
    for (const auto& e : c->master_diplomacy_event_list) {
        ++courtings[e->country_id];
        check_common(e, nullptr);
        // Only a country not yet at war can be courted.
        EXPECT_LT(c->country_array.item(e->diplomacy_id)->activation, 100) << e->country_id << " " << e->diplomacy_id;
    }
    for (int id = C::first_major; id <= C::last_major; ++id) {
        EXPECT_GE(purchases[id], 1) << id;
        EXPECT_GE(studies[id], 1) << id;
        EXPECT_GE(courtings[id], 1) << id;
    }
}

// The research upgrade list prices the level slots of unit types 1 to 18 (entries 1 to 18) and one level of
// each resource type (entries 19 to 26), in every country.
TEST(SampleCampaignHistory, EveryCountrysResearchPricesUnitSlotsAndEveryResourceType)
{
    auto c = sample();
    ASSERT_TRUE(c);
    for (int id = C::first_major; id <= C::highest_id; ++id) {
        const auto& upgrades = c->country_array.item(id)->research->upgrade_list;
        ASSERT_EQ(upgrades.count(), UnitIdConstants::sub + ResourceIdConstants::highest_id + 1) << id;
        for (int kind = 0; kind <= ResourceIdConstants::highest_id; ++kind)
            EXPECT_GT(upgrades.i_th(19 + kind).item(1), 0) << id << " resource type " << kind;
    }
}

TEST(SampleCampaignHistory, EveryEventPassesTheCampaignCheck)
{
    auto c = sample();
    ASSERT_TRUE(c);
    EXPECT_NO_THROW(check_campaign(*c));
    EXPECT_TRUE(checked_campaign(c));
}

} // namespace campaign_history_test
} // namespace qvk
