// The computer's naval reorganisation: which warships it moves after its attacks and where it sends them (a
// safe friendly port, a plan's goal), the dots it shows while it thinks, and the plan a ship leaves when it
// sails. A sea below a strip of British coast; the Allies move, the computer plays them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ai/passes/reorganization.h"
#include "ai/reorganization_map.h"
#include "model/resource.h"
#include "support/country_ids.h"
#include "support/plan_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace naval_reorganization_test {

using C = CountryIdConstants;
using P = PlanIdConstants;
using R = ResourceIdConstants;
using U = UnitIdConstants;
using testing::place_resource;
using testing::Reorganization;

const std::vector<std::string> coast_and_sea = {
    "LLLLLLLLLLLLLLLL", "CCCCCCCCCCCCCCCC", "WWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWW",
    "WWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWW",
};

struct NavalMap : Reorganization {
    NavalMap() : Reorganization(testing::drawn_campaign(coast_and_sea))
    {
        window.game.calculate_naval_connection_map(true);
        place_resource(*campaign, 13, 1, R::port, TypeIdConstants::land_and_water, 5)->name = "Portsmouth";
    }
};

const MapPosition start(2, 5);
// Port and goal both lie at the far side of the map from the start, 11 and 12 columns away, so the
// tests check that a ship gets nearer, not that it arrives. The expected lines spell out the goal
// as (14,6) and must follow any change of it.
const MapPosition port(13, 1);
const MapPosition goal(14, 6);

TEST(NavalReorganization, ShipsSailForASafePortOrTheirPlansGoal)
{
    struct Case {
        const char* what;
        int type;
        int kind; // -1: no plan
        int strength, supply;
        std::string expected; // empty: the ship stays
    };
    // The rows sit on both sides of the limits. On an Offensive plan strength 6 and supply 6 still
    // go to the goal, while supply 5 turns the ship to port. Weakness works in opposite ways for
    // the next two plans: at strength 5 a Defensive plan sends the cruiser to the goal and a Build
    // Up plan holds it back, and at 10 it is the reverse.
    const Case cases[] = {
        {"a battleship without a plan: the nearest safe port", U::battleship, -1, 10, 10,
         "Reorganization(3): Ours -> Portsmouth"},
        {"a submarine short of supply: the port", U::sub, -1, 10, 5, "Reorganization(3): Ours -> Portsmouth"},
        {"a destroyer with no raider to hunt: the port", U::destroyer, -1, 10, 10,
         "Reorganization(3): Ours -> Portsmouth"},
        {"an Offensive plan, strong and supplied: the goal", U::cruiser, P::offensive, 6, 6,
         "Reorganization(3): Ours -> (14,6)"},
        {"an Offensive plan, short of supply: the port", U::cruiser, P::offensive, 6, 5,
         "Reorganization(3): Ours -> Portsmouth"},
        {"a Defensive plan of a major, strong and supplied: stays", U::cruiser, P::defensive, 10, 10, ""},
        {"a Defensive plan, weak: the goal", U::cruiser, P::defensive, 5, 10, "Reorganization(3): Ours -> (14,6)"},
        {"a Build Up plan, strong: the goal", U::cruiser, P::build_up_offensive, 10, 10,
         "Reorganization(3): Ours -> (14,6)"},
        {"a Build Up plan, weak: stays", U::cruiser, P::build_up_offensive, 5, 10, ""},
        {"a Fleet plan: stays", U::cruiser, P::fleet, 10, 10, ""},
    };
    for (const Case& c : cases) {
        NavalMap t;
        auto ship = t.ours(start.x, start.y, c.type);
        ship->strength = c.strength;
        ship->supply = c.supply;
        std::shared_ptr<PlanEvent> plan;
        // Without a plan the pointer stays null, and the plan checks below are skipped.
        if (c.kind >= 0) {
            plan = t.plan(c.kind, {goal});
            // More than the one ship placed, so that a departure shows as a drop from 3 to 2 and
            // the plan still has members.
            plan->size = 3;
            t.assign(plan, start.x, start.y);
        }

        handle_naval_unit_reorganization(t.window.game, t.window.pass_context, t.window);

        // An empty text stands for no line at all, not for one empty line.
        const std::vector<std::string> expected =
            c.expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.expected};
        EXPECT_EQ(t.move_lines(), expected) << c.what;
        const MapPosition end = t.where(ship);
        if (c.expected.empty()) {
            EXPECT_EQ(end, start) << c.what;
            // A ship that stays has spent nothing and still has the 3 points it began with.
            EXPECT_EQ(ship->action_points, 3) << c.what;
            if (plan) {
                EXPECT_EQ(t.campaign->plan_map.item(start.x, start.y), plan) << c.what;
            }
            continue;
        }
        // Only the goal is written as coordinates, so a closing bracket at the end tells it from
        // the port's name.
        const MapPosition target = c.expected.back() == ')' ? goal : port;
        EXPECT_LT(t.distance(end, target), t.distance(start, target)) << c.what;
        // Sailing uses up the ship's turn: both its remaining moves and its strikes are gone.
        EXPECT_EQ(ship->action_points, 0) << c.what;
        EXPECT_EQ(ship->strikes, 0) << c.what;
        if (plan) {
            // The ship that sailed has left its plan.
            EXPECT_EQ(t.campaign->plan_map.item(start.x, start.y), nullptr) << c.what;
            // The plan is missing from the new tile too, so it was given up and not carried along.
            EXPECT_EQ(t.campaign->plan_map.item(end.x, end.y), nullptr) << c.what;
            EXPECT_EQ(plan->size, 2) << c.what;
        }
    }
}

TEST(NavalReorganization, TransportsAndSpentShipsAreNoCandidatesAndTheDotsCountTheOthers)
{
    NavalMap t;
    t.ours(2, 3, U::transport);
    t.ours(2, 4, U::amphibious_transport);
    // A warship like the others, ruled out only because it has no action points left.
    t.ours(2, 5, U::battleship)->action_points = 0;
    auto first = t.ours(3, 6, U::cruiser);
    auto second = t.ours(4, 7, U::carrier);

    handle_naval_unit_reorganization(t.window.game, t.window.pass_context, t.window);

    // The window's lines hold the moves as well, so the progress lines are picked out by their
    // first word.
    std::vector<std::string> dots;
    for (const std::string& line : t.window.lines)
        if (line.rfind("Thinking", 0) == 0) dots.push_back(line);
    // Two candidates give three lines: the opening one with three dots, then one dot and two dots
    // as the ships are taken in turn. Counting the three other ships would make the list longer.
    EXPECT_EQ(dots, (std::vector<std::string>{"Thinking...", "Thinking.", "Thinking.."}));
    EXPECT_EQ(t.move_lines().size(), 2u);
    EXPECT_FALSE(t.where(first) == MapPosition(3, 6));
    EXPECT_FALSE(t.where(second) == MapPosition(4, 7));
    // The transport is still on its tile with its points unspent, so it was passed over and not
    // merely left without a line.
    EXPECT_EQ(t.campaign->unit_map.item(2, 3)->action_points, 3);
}

} // namespace naval_reorganization_test
} // namespace qvk
