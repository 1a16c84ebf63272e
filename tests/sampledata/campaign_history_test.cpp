// The sample campaign carries the history of the war as scripted events, each of which can fire in the
// campaign as it stands: the countries exist, lean the way their war entry asks, have a capital, and the
// places are on the map where the events expect them.
#include "events/convoy_event.h"
#include "events/decision_event.h"
#include "events/partisan_event.h"
#include "events/plan_event.h"
#include "events/surrender_2_event.h"
#include "events/victory_event.h"
#include "events/war_entry_event.h"
#include "fixtures/sample_campaign.h"
#include "model/campaign_check.h"
#include "model/resource.h"
#include "support/constants.h"

#include <gtest/gtest.h>

#include <map>

namespace qvk {
namespace {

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
    for (const auto& e : c->surrender_2_event_list) falls[e->country_id] = e->transfer_id;
    EXPECT_EQ(falls.at(C::poland), C::germany);
    EXPECT_EQ(falls.at(C::france), C::germany);
    EXPECT_FALSE(c->free_unit_event_list.is_empty());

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

    std::map<int, int> victories;
    for (const auto& v : c->victory_event_list) ++victories[v->alignment];
    EXPECT_EQ(victories[A::axis], 1);
    EXPECT_EQ(victories[A::allied], 2); // Berlin and Rome, or London and Moscow held to the end
}

TEST(SampleCampaignHistory, EachSideHoldsItsCapitalAndOpensAnOffensive)
{
    auto c = sample();
    ASSERT_TRUE(c);
    std::map<std::pair<int, int>, int> kinds; // (alignment, plan kind) -> templates
    for (const auto& plan : c->master_plan_event_list) {
        const Country& country = *c->country_array.item(plan->country_id);
        ++kinds[{country.alignment, plan->id}];
        ASSERT_FALSE(plan->goal_position_list.is_empty()) << plan->name;
        const MapPosition& goal = *plan->goal_position_list.first();
        // The goal is a town or mine of the map, the capital the plan's own side's.
        const Resource* resource = c->resource_map.item(goal.x, goal.y).get();
        ASSERT_TRUE(resource) << plan->name;
        EXPECT_FALSE(resource->name.empty()) << plan->name;
        ASSERT_FALSE(plan->friendly_position_list.is_empty()) << plan->name;
        const MapPosition& home = *plan->friendly_position_list.first();
        EXPECT_EQ(c->tile_map.item(home.x, home.y)->country_id, plan->country_id) << plan->name;
        // It can start: switched on, sure to fire, with a condition that can hold.
        EXPECT_TRUE(plan->flag) << plan->name;
        EXPECT_EQ(plan->trigger, 100) << plan->name;
        ASSERT_EQ(plan->activate_list.count(), 1) << plan->name;
        EXPECT_EQ(plan->activate_list.first()->alignment, country.alignment) << plan->name;
    }
    EXPECT_EQ(c->master_plan_event_list.count(), 4);
    for (int side : {A::axis, A::allied}) {
        EXPECT_EQ((kinds[{side, PlanIdConstants::garrison}]), 1) << side;
        EXPECT_EQ((kinds[{side, PlanIdConstants::offensive}]), 1) << side;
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

} // namespace
} // namespace qvk
