// A landing goes ahead when enough of its amphibious transports are within reach of the coast it lands on;
// then, against a neutral country, it declares war.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ai/passes/plan_passes.h"
#include "ai/unwatched_pass_view.h"
#include "events/plan_event.h"
#include "fixtures/rules_game.h"
#include "model/country.h"
#include "rules/drawn_map.h"
#include "support/country_ids.h"
#include "support/options.h"
#include "support/plan_ids.h"
#include "support/research_areas.h"
#include "support/unit_ids.h"

namespace qvk {
namespace amphibious_reach_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using testing::place_unit;
using testing::tile;

// Open sea in the west, Norway's coast in column 14 and its land beyond; the Allies move. The landing plan
// aims at (18, 5) and approaches from the sea at (13, 5).
struct Landing {
    Landing() : campaign(norway_coast()), rules(fixtures::game_of(campaign)), window(*rules)
    {
        rules->options->ai = true;
        rules->options->axis_ai = false;
        window.playing_replay = true;
        window.texts = {{"#DECLARES_WAR_ON=", "declares war on"}, {"#UK=", "United Kingdom"}, {"#NORWAY=", "Norway"}};
        // Without amphibious-warfare research the UK's transports are looked for within their own sailing range
        // (4 tiles, half of it 2), which this narrow sea can tell apart.
        campaign->country_array.item(C::uk)->research->level_array.put(0, ResearchConstants::amphibious_warfare);
        landing = plan(PlanIdConstants::amphibious);
    }
    static std::shared_ptr<Campaign> norway_coast()
    {
        std::vector<std::string> rows(10, std::string(14, 'W') + "C" + std::string(9, 'L'));
        auto made = testing::drawn_campaign(rows);
        made->axis_turn = false;
        for (int x = 14; x < 24; ++x)
            for (int y = 0; y < 10; ++y) tile(*made, x, y).country_id = tile(*made, x, y).control_id = C::norway;
        return made;
    }
    std::shared_ptr<PlanEvent> plan(int kind, MapPosition goal = {18, 5})
    {
        auto p = std::make_shared<PlanEvent>();
        p->id = kind;
        p->country_id = C::uk;
        p->goal_position_list.extend(std::make_shared<MapPosition>(goal));
        p->goal_position_list.extend(std::make_shared<MapPosition>(13, 5));
        campaign->plan_event_list.extend(p);
        return p;
    }
    // A British amphibious transport at sea serving the plan.
    std::shared_ptr<Unit> transport(int x, int y, const std::shared_ptr<PlanEvent>& serves)
    {
        auto unit = place_unit(*campaign, x, y, C::uk, U::amphibious_transport);
        campaign->plan_map.put(serves, x, y);
        return unit;
    }
    bool in_reach(int count)
    {
        return game().amphibious_transports_within_range_of_coastal_position(*landing, count, 0.5f);
    }
    Game& game() { return *rules; }
    int declarations() const
    {
        return int(std::count(window.news.begin(), window.news.end(),
                              "war " + std::to_string(C::uk) + " on " + std::to_string(C::norway)));
    }

    std::shared_ptr<Campaign> campaign;
    std::unique_ptr<Game> rules;
    testing::UnwatchedPassView window;
    std::shared_ptr<PlanEvent> landing;
};

// Beside the approach.
constexpr int near_x = 11;

TEST(AmphibiousReach, TransportsOfThePlanWithActionPointsNearTheCoastCount)
{
    Landing map;
    map.transport(near_x, 4, map.landing);
    map.transport(near_x, 6, map.landing);
    EXPECT_TRUE(map.in_reach(0));
    EXPECT_TRUE(map.in_reach(2));
    EXPECT_FALSE(map.in_reach(3));

    map.campaign->unit_map.item(near_x, 6)->action_points = 0;
    EXPECT_FALSE(map.in_reach(2));
    EXPECT_TRUE(map.in_reach(1));

    // A transport of another landing of the UK's does not count for this one.
    map.campaign->unit_map.item(near_x, 6)->action_points = 3;
    map.campaign->plan_map.put(map.plan(PlanIdConstants::amphibious, MapPosition(19, 2)), near_x, 6);
    EXPECT_FALSE(map.in_reach(2));
}

TEST(AmphibiousReach, ALoneTransportNeedsOnlyItsWholeRangeSeveralNeedHalfOfIt)
{
    // Along the approach's row, (7, 5) and (8, 5) lie beyond half the transports' range but within their whole
    // range and their action points; (6, 5) lies beyond their action points; (11, 4) within half their range.
    const struct {
        std::vector<MapPosition> transports;
        bool in_reach;
    } cases[] = {{{{7, 5}}, true}, {{{6, 5}}, false}, {{{7, 5}, {8, 5}}, false}, {{{7, 5}, {near_x, 4}}, true}};
    for (const auto& c : cases) {
        Landing map;
        for (const MapPosition& at : c.transports) map.transport(at.x, at.y, map.landing);
        EXPECT_EQ(map.in_reach(1), c.in_reach) << c.transports.size() << " transports, the first at "
                                               << c.transports.front().x << ", " << c.transports.front().y;
    }
}

TEST(AmphibiousReach, ALandingDeclaresWarOnceAboutHalfItsTransportsCanReachTheCoast)
{
    // Transports without action points reach nothing.
    const struct {
        int ready, idle;
        bool declares;
    } cases[] = {{0, 3, false}, {0, 1, false}, {1, 2, false}, {2, 1, true}, {1, 0, true}};
    for (const auto& c : cases) {
        Landing map;
        const int rows[] = {4, 6, 5};
        int next = 0;
        for (int i = 0; i < c.ready; ++i) map.transport(near_x, rows[next++], map.landing);
        for (int i = 0; i < c.idle; ++i) map.transport(near_x, rows[next++], map.landing)->action_points = 0;
        handle_plan_declarations_of_war(map.game(), map.window);
        EXPECT_EQ(map.declarations(), c.declares ? 1 : 0) << c.ready << " ready, " << c.idle << " idle";
        EXPECT_EQ(map.campaign->country_array.item(C::norway)->activation == Country::at_war, c.declares);
    }
}

TEST(AmphibiousReach, ALandingWithoutTransportsOrAgainstACountryAtWarDeclaresNothing)
{
    Landing map;
    handle_plan_declarations_of_war(map.game(), map.window);
    EXPECT_EQ(map.declarations(), 0);

    map.transport(near_x, 5, map.landing);
    map.campaign->country_array.item(C::norway)->activation = Country::at_war;
    handle_plan_declarations_of_war(map.game(), map.window);
    EXPECT_EQ(map.declarations(), 0);
}

} // namespace amphibious_reach_test
} // namespace qvk
