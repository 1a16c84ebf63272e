// The computer's transport passes played on the rules object alone: the pass context holds the lists of the
// test, the view writes down what a pass shows and stands in for the replay that applies its records. No
// window takes part.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/passes/pass_context.h"
#include "ai/passes/transport.h"
#include "events/plan_event.h"
#include "fixtures/recording_pass_view.h"
#include "fixtures/rules_game.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/research.h"
#include "model/transport.h"
#include "model/unit_classes.h"
#include "rules/drawn_map.h"
#include "support/country_ids.h"
#include "support/plan_ids.h"
#include "support/research_areas.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace transport_on_the_core_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using Plan = PlanIdConstants;

// The map drawn, the Allies to move, both kinds of transport allowed, a voyage priced at 20 % of a unit's
// cost; the stand-in replay moves a unit from the record's start to its end, spending its action points, or
// refuses when `refuses`.
class TransportOnTheCore : public ::testing::Test, protected fixtures::PassLists {
protected:
    void set_map(const std::vector<std::string>& rows)
    {
        campaign = testing::drawn_campaign(rows);
        campaign->axis_turn = false;
        campaign->transports = campaign->amphibious_transports = true;
        campaign->movement_cost_list.wipe_out();
        for (int entry = 1; entry <= 21; ++entry) campaign->movement_cost_list.extend(entry);
        for (int id = 0; id <= C::highest_id; ++id)
            if (auto& country = campaign->country_array.item(id); country && country->research)
                country->research->level_array.put(0, ResearchConstants::infrastructure);
        game = fixtures::game_of(campaign);
        game->options->ai = true;
        view.texts = {{"#THINKING=", "Thinking"}, {"#TRANSPORT=", "Transport"}};
        view.records = &records;
        view.play = [this](const ReplayStruct& record) {
            if (refuses) return false;
            const MapPosition& from = *record.start_position;
            const MapPosition& to = *record.end_position;
            const std::shared_ptr<Unit> unit = campaign->unit_map.item(from.x, from.y);
            campaign->unit_map.put(nullptr, from.x, from.y);
            campaign->unit_map.put(unit, to.x, to.y);
            unit->action_points = 0;
            return true;
        };
    }
    // A British unit of the type at (x, y) serving the plan.
    std::shared_ptr<Unit> british(int x, int y, int type, std::shared_ptr<PlanEvent> serves)
    {
        auto unit = fixtures::unit(*campaign->country_array.item(C::uk), type, "Unit");
        unit->control_id = C::uk;
        if (type >= U::battleship) unit->type_id = TypeIdConstants::water;
        game->add_unit(unit, {x, y});
        campaign->plan_map.put(std::move(serves), x, y);
        return unit;
    }
    std::shared_ptr<PlanEvent> plan(int id, std::vector<MapPosition> goals)
    {
        auto plan = std::make_shared<PlanEvent>();
        plan->id = id;
        plan->country_id = C::uk;
        for (const MapPosition& goal : goals) plan->goal_position_list.extend(std::make_shared<MapPosition>(goal));
        return plan;
    }
    std::vector<std::pair<int, int>> route_at(int x, int y)
    {
        std::vector<std::pair<int, int>> cells;
        if (const auto& route = campaign->waypoint_map.item(x, y))
            for (const std::shared_ptr<MapPosition>& p : *route) cells.emplace_back(p->x, p->y);
        return cells;
    }

    std::shared_ptr<Campaign> campaign;
    std::unique_ptr<Game> game;
    fixtures::RecordingPassView view;
    bool refuses = false;
};

TEST_F(TransportOnTheCore, ABoardingIsToldAndPlayedAndOneTheReplayRefusesLeavesTheUnitAshoreWithItsPlan)
{
    // A British coast with a port at (2, 1), the sea to the east; the plan's goal is over the sea.
    set_map({"LLCWWW", "LLCWWW", "LLCWWW", "LLCWWW"});
    for (int y = 0; y < 4; ++y) testing::tile(*campaign, 2, y).type_id = TypeIdConstants::land_and_water;
    testing::place_resource(*campaign, 2, 1, ResourceIdConstants::port, TypeIdConstants::land_and_water, 5);
    const std::shared_ptr<PlanEvent> landing = plan(Plan::amphibious, {{0, 3}, {4, 2}});
    const std::shared_ptr<Unit> corps = british(1, 1, U::corps, landing);
    game->sorted_offensive_land_unit_list.extend(MapPosition(1, 1));
    refuses = true;

    animate_amphibious_transport(*game, context, view);

    EXPECT_EQ(view.shown, (std::vector<std::string>{"working line Thinking...", "working line Transport(1): Unit -> ",
                                                    "play " + std::to_string(ReplayAction::amphibious_embarkation) +
                                                        " 1,1 -> 2,1"}));
    EXPECT_TRUE(records.is_empty()); // played and dropped
    EXPECT_EQ(campaign->unit_map.item(1, 1), corps);
    EXPECT_EQ(campaign->plan_map.item(1, 1), landing);
    EXPECT_FALSE(campaign->plan_map.item(2, 1));
    EXPECT_TRUE(route_at(2, 1).empty());
}

TEST_F(TransportOnTheCore, ATransportSailsForItsWaypointOnTheContextsRangeAndTakesItsPlanAndRouteAlong)
{
    set_map(std::vector<std::string>(6, "WWWWWWWWWW"));
    const std::shared_ptr<PlanEvent> voyage = plan(Plan::transport, {{9, 2}});
    auto ship = std::static_pointer_cast<Transport>(british(1, 2, U::transport, voyage));
    ship->unit = fixtures::unit(*campaign->country_array.item(C::uk), U::corps, "1st Corps");
    auto route = std::make_shared<LinkedList<std::shared_ptr<MapPosition>>>();
    for (const MapPosition& p : {MapPosition(1, 2), MapPosition(4, 2), MapPosition(9, 2)})
        route->extend(std::make_shared<MapPosition>(p));
    campaign->waypoint_map.put(route, 1, 2);

    animate_sea_transport_move(*game, context, view);

    ASSERT_GE(view.shown.size(), 4u);
    EXPECT_EQ(view.shown[0], "working line Thinking...");
    EXPECT_EQ(view.shown[1], "working line Thinking.");
    EXPECT_EQ(view.shown[2].rfind("working line Transport(6): ", 0), 0u) << view.shown[2];
    const std::string played = "play " + std::to_string(ReplayAction::move) + " 1,2 -> ";
    ASSERT_EQ(view.shown[3].rfind(played, 0), 0u) << view.shown[3];
    const std::string end = view.shown[3].substr(played.size());
    const MapPosition now(std::stoi(end.substr(0, end.find(','))), std::stoi(end.substr(end.find(',') + 1)));
    EXPECT_NE(now, MapPosition(1, 2));
    EXPECT_EQ(campaign->unit_map.item(now.x, now.y), ship);
    EXPECT_TRUE(records.is_empty());
    EXPECT_FALSE(movement.is_empty()); // the range the ship was moved over
    EXPECT_TRUE(waypoint_reached(*game, {4, 2}, now, C::uk));
    EXPECT_EQ(route_at(now.x, now.y), (std::vector<std::pair<int, int>>{{1, 2}, {9, 2}})) << "the waypoint is passed";
    EXPECT_EQ(campaign->plan_map.item(now.x, now.y), voyage);
    EXPECT_FALSE(campaign->plan_map.item(1, 2));
}

} // namespace transport_on_the_core_test
} // namespace qvk
