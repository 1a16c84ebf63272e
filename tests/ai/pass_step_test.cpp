// The move-and-attack step every computer pass shares: a unit goes to its goal through the replay list, the
// working line tells the watching player about it (or not, under the fog of war), operational moves are
// priced and allowed by the campaign's rules, and a hidden enemy stops the unit on its way.
#include <gtest/gtest.h>

#include <algorithm>

#include "ai/ai_window.h"
#include "ai/passes/pass_step.h"
#include "events/plan_event.h"
#include "model/country.h"
#include "model/hq.h"
#include "model/land_unit.h"
#include "model/morale.h"
#include "model/research.h"
#include "model/resource.h"
#include "support/country_ids.h"
#include "support/plan_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace pass_step_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using R = ResourceIdConstants;
using testing::place_resource;
using testing::place_unit;

// Twelve columns by eight rows of the UK's land; the Allies move, the computer plays them. The playable area
// leaves out the edge columns and the top row of the even columns.
class PassStep : public ::testing::Test {
protected:
    PassStep()
    {
        campaign = testing::uniform_campaign(12, 8);
        campaign->axis_turn = false;
        while (campaign->movement_cost_list.count() < 21) campaign->movement_cost_list.extend(50);
        window.texts = {{"#THINKING=", "Thinking"},
                        {"#PROTECTIVE_MOVEMENT=", "Protective movement"},
                        {"#SURPRISE_ENEMY_CONTACT=", "Surprise enemy contact!"},
                        {"#CORPS=", "Corps"},
                        {"#CITY=", "City"}};
        while (campaign->combat_list.count() < 40) campaign->combat_list.extend(1.0f);
        testing::computer_plays(window, campaign);
        choices.key = "#PROTECTIVE_MOVEMENT=";
        choices.tag = "(4): ";
        corps = place_unit(*campaign, 1, 1, C::uk, U::corps);
        corps->name = "1st Corps";
        // Index 15 holds the research values that cut the price of an operational move; at zero
        // they take nothing off. With the rail percentage at 50, a unit that costs 100 then pays
        // 50 MPP.
        uk().research->increment_array.put(0, 15);
        uk().research->level_array.put(0, 15);
    }
    Unit* at(int x, int y) { return campaign->unit_map.item(x, y).get(); }
    Country& uk() { return *campaign->country_array.item(C::uk); }

    std::shared_ptr<Campaign> campaign;
    testing::AiWindow window;
    PassStepChoices choices;
    PassProgress progress;
    std::shared_ptr<Unit> corps;
};

TEST_F(PassStep, AUnitGoesToItsGoalThroughThePlayedReplayAndSaysSo)
{
    place_resource(*campaign, 3, 1, R::city)->name = "Dover";

    const auto end =
        pass_step(*window.game, window.pass_context, window, MapPosition(1, 1), MapPosition(3, 1), choices, progress);

    ASSERT_TRUE(end);
    EXPECT_EQ(*end, MapPosition(3, 1));
    EXPECT_EQ(at(3, 1), corps.get());
    EXPECT_EQ(at(1, 1), nullptr);
    EXPECT_EQ(corps->action_points, 0); // the played move spent them
    EXPECT_TRUE(window.replay_list.is_empty());
    EXPECT_TRUE(window.replay_refusals.is_empty());
    EXPECT_EQ(window.working_lines, std::vector<std::string>{"Protective movement(4): 1st Corps -> Dover"});
    EXPECT_FALSE(progress.hq_moved);
}

// Three ways to no move, tried in a row on the same corps, which works because none of them
// changes it: a goal beyond walking range with operational moves switched off, a tile the pass's
// own test refuses, and a goal equal to the start.
TEST_F(PassStep, AGoalOutOfReachOrRefusedLeavesTheUnitWhereItIsAndSaysNothing)
{
    choices.operational = OperationalMoves::none;
    EXPECT_FALSE(
        pass_step(*window.game, window.pass_context, window, MapPosition(1, 1), MapPosition(7, 3), choices, progress));

    // From (1, 1) to (2, 1) the difference in x is 1, not above 2, so a tile next door is refused
    // by the pass's test.
    choices.accepts = [](const MapPosition& from, const MapPosition& to) { return to.x - from.x > 2; };
    EXPECT_FALSE(
        pass_step(*window.game, window.pass_context, window, MapPosition(1, 1), MapPosition(2, 1), choices, progress));
    EXPECT_FALSE(
        pass_step(*window.game, window.pass_context, window, MapPosition(1, 1), MapPosition(1, 1), {}, progress));

    // No working line and all 3 action points left: the step must make these checks before it
    // tells or plays anything.
    EXPECT_EQ(at(1, 1), corps.get());
    EXPECT_TRUE(window.working_lines.empty());
    EXPECT_EQ(corps->action_points, 3);
}

TEST_F(PassStep, AnAnnouncedHqMoveIsNotedForPassesThatMoveOneHqOnly)
{
    std::shared_ptr<Unit> hq = place_unit(*campaign, 5, 3, C::uk, U::hq);
    ASSERT_TRUE(
        pass_step(*window.game, window.pass_context, window, MapPosition(5, 3), MapPosition(6, 3), choices, progress));
    // The flag lives in the progress object, which the caller keeps between steps, so a pass can
    // see after one move that an HQ has gone. A moved corps leaves it false.
    EXPECT_TRUE(progress.hq_moved);
}

TEST_F(PassStep, ThePlanEntryAndTheRouteGoWithTheUnitWhenThePassSaysSo)
{
    auto plan = std::make_shared<PlanEvent>();
    auto route = std::make_shared<LinkedList<std::shared_ptr<MapPosition>>>();
    campaign->plan_map.put(plan, 1, 1);
    campaign->waypoint_map.put(route, 1, 1);
    choices.carries_waypoints = true;
    choices.ends_unit_turn = true;
    corps->strikes = 2;

    ASSERT_TRUE(
        pass_step(*window.game, window.pass_context, window, MapPosition(1, 1), MapPosition(2, 2), choices, progress));

    EXPECT_EQ(campaign->plan_map.item(2, 2), plan);
    EXPECT_EQ(campaign->plan_map.item(1, 1), nullptr);
    EXPECT_EQ(campaign->waypoint_map.item(2, 2), route);
    EXPECT_EQ(campaign->waypoint_map.item(1, 1), nullptr);
    EXPECT_EQ(corps->strikes, 0);

    choices.plan_entry = PlanEntryAfterMove::kept;
    choices.carries_waypoints = false;
    // A fresh army makes the second move, as the corps has used up its turn. The same plan object
    // is put on its tile; this does not clash with the entry left at (2, 2), because the checks
    // below look at (6, 2) and (7, 2) alone.
    place_unit(*campaign, 6, 2, C::uk, U::army);
    campaign->plan_map.put(plan, 6, 2);
    ASSERT_TRUE(
        pass_step(*window.game, window.pass_context, window, MapPosition(6, 2), MapPosition(7, 2), choices, progress));
    EXPECT_EQ(campaign->plan_map.item(6, 2), plan);
    EXPECT_EQ(campaign->plan_map.item(7, 2), nullptr);
}

TEST_F(PassStep, AUnitThatLeavesItsPlanTakesItsShareOutAndMayShrinkIt)
{
    // The plan starts with an initial size of 5 and one entry in each case. A corps leaving an
    // offensive or defensive plan with the shrinking step set brings the initial size to 4; a
    // garrison plan, an artillery unit, an HQ, or no shrinking step leaves it at 5.
    struct Case {
        int unit_type, plan_kind;
        bool shrinks;
        int initial_size_after;
    };
    const Case cases[] = {
        {U::corps, PlanIdConstants::offensive, true, 4}, {U::corps, PlanIdConstants::defensive, true, 4},
        {U::corps, PlanIdConstants::garrison, true, 5},  {U::artillery, PlanIdConstants::offensive, true, 5},
        {U::hq, PlanIdConstants::defensive, true, 5},    {U::corps, PlanIdConstants::offensive, false, 5}};
    choices.plan_entry = PlanEntryAfterMove::removed;
    for (const Case& c : cases) {
        // The unit of the case before ended at (2, 2), and the next one must be able to end there
        // too, so both tiles are cleared.
        campaign->unit_map.put(nullptr, 1, 1);
        campaign->unit_map.put(nullptr, 2, 2);
        place_unit(*campaign, 1, 1, C::uk, c.unit_type);
        auto plan = std::make_shared<PlanEvent>();
        plan->id = c.plan_kind;
        plan->country_id = C::uk;
        plan->goal_position_list.extend(std::make_shared<MapPosition>(5, 5));
        plan->initial_size = 5;
        campaign->plan_event_list.wipe_out();
        campaign->plan_event_list.extend(plan);
        window.game->add_entry_to_plan(MapPosition(1, 1), *plan);
        ASSERT_EQ(plan->size, 1);
        // The hook leaves its mark on initial_size alone; size falls from 1 to 0 with or without
        // it, because the removal of the entry is a separate matter.
        choices.before_plan_removal = c.shrinks ? shrink_plan_for_unit : nullptr;

        ASSERT_TRUE(pass_step(*window.game, window.pass_context, window, MapPosition(1, 1), MapPosition(2, 2), choices,
                              progress))
            << c.unit_type;

        EXPECT_EQ(plan->size, 0) << c.unit_type;
        EXPECT_EQ(plan->initial_size, c.initial_size_after) << c.unit_type << " in plan kind " << c.plan_kind;
        EXPECT_EQ(campaign->plan_map.item(1, 1), nullptr);
        EXPECT_EQ(campaign->plan_map.item(2, 2), nullptr) << "a unit leaving its plan enters no other";
    }
}

TEST_F(PassStep, TheSearchingDotsPulseOneToThree)
{
    // draw_searching_text keeps its state in the string it is handed and changes it in place; a
    // copy is used here, so progress stays as it was. Four calls give one, two, three and then one
    // dot again. The opening line has three dots although the count stands at one by then.
    std::string dots = progress.dots;
    for (int i = 0; i < 4; ++i) draw_searching_text(window, dots);
    draw_pass_opening_line(window);
    EXPECT_EQ(window.working_lines,
              (std::vector<std::string>{"Thinking.", "Thinking..", "Thinking...", "Thinking.", "Thinking..."}));
}

TEST_F(PassStep, TheThinkingLineNamesTheUnitAndTheGoalAsTheFogOfWarAllows)
{
    // Two tiles matter besides the start: the move ends at (3, 1), while the goal to be named is
    // (7, 2). The fog values are set at the start and at the end of the move. With fog off they
    // have no effect, as the first case shows with 1 at both.
    struct Case {
        const char* what;
        std::string unit_name;
        bool resource;
        std::string resource_name;
        bool fog;
        int unseen_from, unseen_to; // ai_fog_of_war_map at the two ends
        bool kind_only_under_fog, names_goal;
        std::string expected;
    };
    // Under fog, one unseen end is enough to leave the goal out, and two leave the whole line
    // empty. The unit is named by its kind when it has no name, or when its start is unseen and
    // the pass asks for the kind. Without a resource at the goal its coordinates stand in, and an
    // unnamed town falls back to City.
    const Case cases[] = {
        {"named unit and town", "1st Corps", true, "Dover", false, 1, 1, false, true,
         "Protective movement(4): 1st Corps -> Dover"},
        {"unnamed unit and town", "", true, "", false, 0, 0, false, true, "Protective movement(4): Corps -> City"},
        {"no resource at the goal", "1st Corps", false, "", false, 0, 0, false, true,
         "Protective movement(4): 1st Corps -> (7,2)"},
        {"goal not named by the pass", "1st Corps", true, "Dover", false, 0, 0, false, false,
         "Protective movement(4): 1st Corps -> "},
        {"fog: no goal", "1st Corps", true, "Dover", true, 0, 1, false, true, "Protective movement(4): 1st Corps -> "},
        {"fog: unit by its kind", "1st Corps", true, "Dover", true, 1, 0, true, true,
         "Protective movement(4): Corps -> "},
        {"fog hides both ends", "1st Corps", true, "Dover", true, 1, 1, false, true, ""},
    };
    for (const Case& c : cases) {
        corps->name = c.unit_name;
        campaign->resource_map.put(nullptr, 7, 2);
        if (c.resource) place_resource(*campaign, 7, 2, R::city)->name = c.resource_name;
        window.game->options->fog_of_war = c.fog;
        campaign->ai_fog_of_war_map.put(static_cast<Fog>(c.unseen_from), 1, 1);
        campaign->ai_fog_of_war_map.put(static_cast<Fog>(c.unseen_to), 3, 1);
        choices.unit_kind_only_under_fog = c.kind_only_under_fog;
        choices.names_goal = c.names_goal;
        EXPECT_EQ(pass_thinking_line(*window.game, window, *corps, MapPosition(1, 1), MapPosition(3, 1),
                                     MapPosition(7, 2), choices),
                  c.expected)
            << c.what;
    }
}

TEST_F(PassStep, AnOperationalMoveCostsTheRailPercentageLessInfrastructure)
{
    struct Case {
        int cost, percentage, increment, level, expected;
    };
    // The price is first the percentage of the unit's cost; infrastructure then takes increment
    // times level percent off that price, not off the rail percentage. So 100 at 50 is 50, and 10
    // * 2 = 20 percent less makes 40. The third case shows that the fraction is dropped: 47 at 70
    // is 32.9, and 32 is charged.
    const Case cases[] = {
        {100, 50, 10, 2, 40}, {100, 50, 10, 0, 50}, {47, 70, 0, 0, 32}, {40, 25, 0, 0, 10}, {40, 25, 10, 2, 8}};
    for (const Case& c : cases) {
        corps->cost = c.cost;
        // The rail percentage is entry 19 of the movement cost list, so the list must already be
        // that long; the fixture fills it to at least 21.
        campaign->movement_cost_list.put_i_th(c.percentage, 19);
        uk().research->increment_array.put(c.increment, 15);
        uk().research->level_array.put(c.level, 15);
        EXPECT_EQ(operational_move_cost(*window.game->campaign, *corps), c.expected)
            << c.cost << " at " << c.percentage;
    }
}

TEST_F(PassStep, OperationalMovesFollowTheCampaignsRules)
{
    campaign->operational_movement_land = true;
    corps->cost = 100; // 50 MPP by rail
    struct Case {
        const char* what;
        bool railheads;
        int resource_here; // -1 for none
        bool unloaded;
        int mpp, supply;
        bool expected;
    };
    // The price is 50 MPP, so 50 is just enough and 49 is one short. From the third case on there
    // are 500, so money cannot be the reason for a refusal and the rule under test decides.
    const Case cases[] = {
        {"plain rules", false, -1, false, 50, 10, true},
        {"too poor by one", false, -1, false, 49, 10, false},
        {"short of supply", false, -1, false, 500, 4, false},
        {"railheads: a mine is no railhead", true, R::mine, false, 500, 10, false},
        {"railheads: a fortress is one", true, R::fortress, false, 500, 10, true},
        {"just unloaded", false, -1, true, 500, 10, false},
    };
    for (const Case& c : cases) {
        campaign->railheads = c.railheads;
        campaign->resource_map.put(nullptr, 1, 1);
        if (c.resource_here >= 0) place_resource(*campaign, 1, 1, c.resource_here);
        // The cast is to a reference, so if the placed corps were not a LandUnit it would throw
        // and fail the test instead of giving a null pointer.
        dynamic_cast<LandUnit&>(*corps).unloaded = c.unloaded;
        uk().mpp = c.mpp;
        corps->supply = c.supply;
        EXPECT_EQ(operational_move_allowed(*window.game, *corps, MapPosition(1, 1)), c.expected) << c.what;
    }
    campaign->operational_movement_land = false;
    uk().mpp = 500;
    EXPECT_FALSE(operational_move_allowed(*window.game, *corps, MapPosition(1, 1)));
}

TEST_F(PassStep, AnOperationalMoveTakesThePriceAndSomeMorale)
{
    campaign->operational_movement_land = true;
    // With both ends of the range at 10 the loss cannot vary, so the morale afterwards can be
    // compared with one number.
    campaign->morale->operational_min_loss = campaign->morale->operational_max_loss = 10;
    corps->cost = 100;
    uk().mpp = 50; // exactly the price
    // The goal is too far to walk: even (7, 3) is out of this corps's reach when operational moves
    // are off. The move must therefore go by rail and take all 50 MPP.
    place_resource(*campaign, 9, 5, R::city);
    choices.operational = OperationalMoves::land;
    choices.mpp_text_after_operational_move = true;

    const auto end =
        pass_step(*window.game, window.pass_context, window, MapPosition(1, 1), MapPosition(9, 5), choices, progress);

    ASSERT_TRUE(end);
    EXPECT_EQ(*end, MapPosition(9, 5));
    EXPECT_EQ(at(9, 5), corps.get());
    EXPECT_EQ(at(1, 1), nullptr);
    EXPECT_EQ(uk().mpp, 0);
    EXPECT_FLOAT_EQ(corps->morale, 72.0f);
    EXPECT_NE(std::find(window.calls.begin(), window.calls.end(), "mpp text"), window.calls.end());
}

TEST_F(PassStep, AHiddenEnemyOnTheWayStopsTheUnitAndShowsItself)
{
    window.game->options->fog_of_war = true;
    place_unit(*campaign, 3, 2, C::germany, U::corps);
    campaign->fog_of_war_map.put(Fog::hidden, 3, 2); // not seen by the Allies

    const auto end =
        pass_step(*window.game, window.pass_context, window, MapPosition(1, 1), MapPosition(5, 1), choices, progress);

    EXPECT_EQ(at(5, 1), nullptr);
    // The log of calls is searched and not compared whole, as other calls may stand around the two
    // that matter: the message with the German flag and the highlight on the hidden corps's own
    // tile.
    const bool shown =
        std::find(window.calls.begin(), window.calls.end(),
                  "splash 1000 Surprise enemy contact! flag " + std::to_string(C::germany)) != window.calls.end();
    EXPECT_TRUE(shown);
    EXPECT_NE(std::find(window.calls.begin(), window.calls.end(), "highlight 3,2"), window.calls.end());
    ASSERT_TRUE(end);
    EXPECT_EQ(*end, MapPosition(3, 1)); // the first tile of the way next to the hidden corps
    EXPECT_EQ(at(3, 1), corps.get());
}

// Stopped by the hidden enemy on a tile that a unit of its own side holds, the unit ends its move on the tile
// before it: the move is played, not refused, and both units stay on the map.
TEST_F(PassStep, AHiddenEnemyMetOnATileOfItsOwnSideStopsTheUnitBeforeIt)
{
    window.game->options->fog_of_war = true;
    place_unit(*campaign, 3, 2, C::germany, U::corps);
    campaign->fog_of_war_map.put(Fog::hidden, 3, 2);
    // On this way the hidden corps stops a unit at (3, 1), as the test above shows, so a friendly
    // corps is put on that very tile. The map holds one unit per tile, and an end there would
    // overwrite one of the two.
    const std::shared_ptr<Unit> held = place_unit(*campaign, 3, 1, C::uk, U::corps);

    const auto end =
        pass_step(*window.game, window.pass_context, window, MapPosition(1, 1), MapPosition(5, 1), choices, progress);

    EXPECT_TRUE(window.replay_refusals.is_empty());
    EXPECT_EQ(at(3, 1), held.get());
    ASSERT_TRUE(end);
    EXPECT_FALSE(*end == MapPosition(3, 1));
    EXPECT_EQ(at(end->x, end->y), corps.get());
}

// A far goal: the search sends the unit to the reachable tile nearest the goal; the pass's test judges that
// tile.
TEST_F(PassStep, AFarGoalSendsTheUnitAsNearAsTheSearchFinds)
{
    const MapPosition goal(10, 6);
    choices.search = NearestTileSearch{};
    const float before = window.game->calculate_distance_between_positions(MapPosition(1, 1), goal);

    const auto end = pass_step(*window.game, window.pass_context, window, MapPosition(1, 1), goal, choices, progress);

    ASSERT_TRUE(end);
    EXPECT_EQ(at(end->x, end->y), corps.get());
    EXPECT_LT(window.game->calculate_distance_between_positions(*end, goal), before);
    // The line names the goal asked for, not the nearer tile where the unit stops; a goal without
    // a resource is shown by its coordinates.
    EXPECT_EQ(window.working_lines, std::vector<std::string>{"Protective movement(4): 1st Corps -> (10,6)"});

    choices.accepts = [](const MapPosition&, const MapPosition& to) { return to.x > 20; };
    EXPECT_FALSE(pass_step(*window.game, window.pass_context, window, *end, goal, choices, progress));
}

TEST_F(PassStep, TheLastMoveTellsWhetherItMetAnEnemyAndWhetherItWasStruckFirst)
{
    window.game->options->fog_of_war = true;
    place_unit(*campaign, 3, 2, C::germany, U::corps);
    campaign->fog_of_war_map.put(Fog::hidden, 3, 2);

    ASSERT_TRUE(
        pass_step(*window.game, window.pass_context, window, MapPosition(1, 1), MapPosition(5, 1), choices, progress));
    EXPECT_TRUE(window.pass_context.last_pass_move.contact);

    // An enemy beside the end that the pass does not look for.
    place_unit(*campaign, 6, 5, C::uk, U::corps);
    place_unit(*campaign, 9, 5, C::germany, U::corps);
    campaign->fog_of_war_map.put(Fog::hidden, 9, 5);
    choices.meets_hidden_enemies = false;
    const auto end =
        pass_step(*window.game, window.pass_context, window, MapPosition(6, 5), MapPosition(7, 5), choices, progress);
    ASSERT_TRUE(end);
    EXPECT_EQ(*end, MapPosition(7, 5));
    // last_pass_move describes the latest move alone: the contact noted by the first move must be
    // gone, or a pass would take the old meeting for a new one.
    EXPECT_FALSE(window.pass_context.last_pass_move.contact);
    EXPECT_FALSE(window.pass_context.last_pass_move.ambushed);
}

TEST_F(PassStep, AnEnemyWarshipBesideTheEndIsMetWhereThePassLooksForOne)
{
    // A sea map of eight columns by five rows takes the place of the fixture's land. Once
    // computer_plays has run, the window plays coast, while campaign and corps belong to the game
    // left behind, so units are placed and read through coast.
    auto coast = testing::drawn_campaign({"WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW"});
    coast->axis_turn = false;
    while (coast->movement_cost_list.count() < 21) coast->movement_cost_list.extend(50);
    while (coast->combat_list.count() < 40) coast->combat_list.extend(1.0f);
    testing::computer_plays(window, coast);
    place_unit(*coast, 1, 1, C::uk, U::amphibious_transport);
    place_unit(*coast, 4, 2, C::germany, U::cruiser);
    window.texts["#SURPRISE_ENEMY_CONTACT="] = "Surprise enemy contact!";
    // The rounds build on each other: the transport first goes from (1, 1) to (3, 1) without
    // looking for warships, then from there to (3, 2) looking for them. That is why false must
    // come before true.
    for (bool looks : {false, true}) {
        choices.capital_ship_contact = looks;
        const MapPosition from = looks ? MapPosition(3, 1) : MapPosition(1, 1);
        const MapPosition to = looks ? MapPosition(3, 2) : MapPosition(3, 1);
        coast->unit_map.item(from.x, from.y)->action_points = 3;
        // move_pass_unit is called here without pass_step, so the movement range it works with
        // must be prepared first, after the action points are given back.
        prepare_pass_movement(*window.game, window.pass_context, *coast->unit_map.item(from.x, from.y), from,
                              OperationalMoves::none);
        ASSERT_TRUE(move_pass_unit(*window.game, window.pass_context, window, from, to, choices)) << looks;
        EXPECT_EQ(window.pass_context.last_pass_move.contact, looks) << looks;
    }
}

// The replay walks a unit along a path of its own, over the range it makes afresh. A pass's range made on
// another map (here: without the tiles around a hidden enemy, as a range made while other units stood there)
// can give another way, on which the replay meets the hidden enemy and stops the unit short of where the
// pass's path ended: the move ends where the unit stands, with the enemy met there.
TEST_F(PassStep, AUnitTheReplayStopsShortOfItsPathsEndMeetsTheEnemyThereAndKeepsItsPlan)
{
    window.game->options->fog_of_war = true;
    const MapPosition from(1, 3), to(5, 3), hidden(3, 2), beside_hidden(3, 3);
    std::shared_ptr<Unit> mover = place_unit(*campaign, from.x, from.y, C::uk, U::corps);
    place_unit(*campaign, hidden.x, hidden.y, C::germany, U::corps);
    campaign->fog_of_war_map.put(Fog::hidden, hidden.x, hidden.y);
    auto plan = std::make_shared<PlanEvent>();
    campaign->plan_map.put(plan, from.x, from.y);
    // The HQ keeps its attached units as positions, not as pointers, so an entry goes stale when
    // the unit moves unless the move rewrites it. The list starts with the mover's tile, (1, 3).
    auto& hq = dynamic_cast<Hq&>(*place_unit(*campaign, 9, 6, C::uk, U::hq));
    hq.attached_unit_list.extend(std::make_shared<MapPosition>(from));
    const PositionList around =
        window.game->adjacent_tile_type_list(hidden, TypeIdConstants::land, TypeIdConstants::land, false);
    // Leaving out the land tiles around the hidden corps gives the pass a range whose way bends
    // round it. It goes into the window's own list because move_pass_unit gets no range as an
    // argument.
    window.unit_movement_list = window.game->calculate_unit_movement_range_list(*mover, from, around);
    const PositionList pass_path =
        window.game->calculate_shortest_unit_movement_path(*mover, from, to, window.unit_movement_list, true, true);
    // These checks secure the premise: the pass's way ends at (5, 3), the replay's at (3, 3)
    // beside the hidden corps. If a change of map or costs made both ways agree, the test would
    // stop here and not pass without trying the case. Each path is checked for being empty before
    // its last tile is read.
    ASSERT_FALSE(pass_path.is_empty());
    ASSERT_EQ(*pass_path.last(), to) << "the pass's way keeps clear of the hidden corps";
    const PositionList replay_path = window.game->calculate_shortest_unit_movement_path(
        *mover, from, to, window.game->calculate_unit_movement_range_list(*mover, from, PositionList()), true, true);
    ASSERT_FALSE(replay_path.is_empty());
    ASSERT_EQ(*replay_path.last(), beside_hidden) << "the replay's way passes beside it";

    const auto end = move_pass_unit(*window.game, window.pass_context, window, from, to, choices);

    ASSERT_TRUE(end) << "the unit is not lost";
    EXPECT_EQ(*end, beside_hidden);
    EXPECT_EQ(at(beside_hidden.x, beside_hidden.y), mover.get());
    EXPECT_TRUE(window.pass_context.last_pass_move.contact);
    EXPECT_NE(std::find(window.calls.begin(), window.calls.end(), "highlight 3,2"), window.calls.end());
    EXPECT_EQ(campaign->plan_map.item(beside_hidden.x, beside_hidden.y), plan) << "the plan entry went with it";
    EXPECT_EQ(campaign->plan_map.item(from.x, from.y), nullptr);
    // One entry, holding the new tile: the old position was replaced, not joined by a second one.
    // The list counts from 1.
    ASSERT_EQ(hq.attached_unit_list.count(), 1);
    EXPECT_EQ(*hq.attached_unit_list.i_th(1), beside_hidden) << "and its HQ's list";
}

} // namespace pass_step_test
} // namespace qvk
