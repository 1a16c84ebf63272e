// The end of the war, as the rules decide it without a window: a victory event that fires wins the war for
// its side; a campaign whose date has passed its end date with no victory ends in a stalemate.
#include <gtest/gtest.h>

#include "events/event_conditions.h"
#include "events/victory_event.h"
#include "fixtures/rules_game.h"
#include "fixtures/sample_campaign.h"
#include "fixtures/small_campaign.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"

namespace qvk {
namespace war_end_test {

using C = CountryIdConstants;
using A = PoliticalAlignmentConstants;
using Outcome = WarEnd::Outcome;

// The small campaign on 1 May 1940 with 7-day turns, ending on 15 May: three pairs of turns are left,
// the one under way and two more.
class WarEndTest : public ::testing::Test {
public:
    WarEndTest()
    {
        campaign->economy->seasonal = false;
        campaign->economy->alternate = false;
        campaign->economy->turn_length = 7;
        campaign->set_date(Date(1940, 5, 1));
        campaign->end_date = Date(1940, 5, 15);
        game->make_script_variable_arrays();
    }

    // A victory of the side for holding the cells, from the campaign's first day, sure to fire.
    std::shared_ptr<VictoryEvent> victory(Alignment alignment, std::initializer_list<std::pair<int, int>> cells,
                                          const std::string& popup)
    {
        auto any_variable = std::make_shared<GlobalVariableStruct>();
        any_variable->make_global_variable(1, 1, 100);
        auto unlinked = std::make_shared<LinkStruct>();
        unlinked->make_link(0, 0);
        auto e = std::make_shared<VictoryEvent>();
        e->make_game_event({}, "Victory", popup, "", "", 100, true, 0, 0, 0, any_variable, unlinked);
        e->date = Date(1939, 9, 1);
        e->alignment = alignment;
        for (const auto& [x, y] : cells) e->list.extend(fixtures::position(x, y));
        campaign->victory_event_list.extend(e);
        return e;
    }

    std::shared_ptr<Campaign> campaign = fixtures::small_campaign();
    std::unique_ptr<Game> game = fixtures::game_of(campaign);
};

TEST_F(WarEndTest, EachWayTheWarEndsOrGoesOn)
{
    // London is British (0, 0); Germany holds columns 4 and 5.
    struct Case {
        const char* what;
        Date date;
        std::function<void(WarEndTest&)> set_up;
        Outcome outcome;
        Alignment winner;
        const char* popup;
        int left; // victory events left in the list
    };
    const Case cases[] = {
        {"no victory, days before the end", Date(1940, 5, 1), [](WarEndTest&) {}, Outcome::undecided, A::neutral, "",
         0},
        {"no victory, on the end date", Date(1940, 5, 15), [](WarEndTest&) {}, Outcome::undecided, A::neutral, "", 0},
        {"no victory, the end date passed: stalemate", Date(1940, 5, 22), [](WarEndTest&) {}, Outcome::stalemate,
         A::neutral, "", 0},
        {"the Axis holds its positions", Date(1940, 5, 1),
         [](WarEndTest& t) {
             t.victory(A::axis, {{4, 0}, {5, 1}}, "The Axis wins");
         },
         Outcome::victory, A::axis, "The Axis wins", 0},
        {"the Allies hold London", Date(1940, 5, 1),
         [](WarEndTest& t) {
             t.victory(A::allied, {{0, 0}}, "The Allies win");
         },
         Outcome::victory, A::allied, "The Allies win", 0},
        {"a victory on the last turn comes before the stalemate", Date(1940, 5, 22),
         [](WarEndTest& t) {
             t.victory(A::allied, {{0, 0}}, "The Allies win");
         },
         Outcome::victory, A::allied, "The Allies win", 0},
        {"a victory whose positions the other side holds waits", Date(1940, 5, 1),
         [](WarEndTest& t) {
             t.victory(A::axis, {{0, 0}}, "The Axis wins");
         },
         Outcome::undecided, A::neutral, "", 1},
        {"the missed victory goes with the stalemate", Date(1940, 5, 22),
         [](WarEndTest& t) {
             t.victory(A::axis, {{0, 0}}, "The Axis wins");
         },
         Outcome::stalemate, A::neutral, "", 0},
        {"a victory without a text still ends the war", Date(1940, 5, 1),
         [](WarEndTest& t) { t.victory(A::allied, {}, ""); }, Outcome::victory, A::allied, "", 0},
        {"a war decided before is not decided again", Date(1940, 5, 22),
         [](WarEndTest& t) {
             t.campaign->set_game_over(true);
             t.victory(A::allied, {{0, 0}}, "The Allies win");
         },
         Outcome::undecided, A::neutral, "", 1},
    };
    for (const Case& c : cases) {
        campaign->victory_event_list.wipe_out();
        campaign->set_game_over(false);
        game->war_end = {};
        campaign->set_date(c.date);
        c.set_up(*this);
        const bool over_before = campaign->game_over;
        const WarEnd end = game->decide_war();
        EXPECT_EQ(end.outcome, c.outcome) << c.what;
        EXPECT_EQ(end.winner, c.winner) << c.what;
        EXPECT_EQ(end.popup, c.popup) << c.what;
        EXPECT_EQ(campaign->game_over, over_before || end.decided()) << c.what;
        EXPECT_EQ(campaign->victory_event_list.count(), c.left) << c.what;
        // The game keeps what this call decided.
        if (end.decided()) {
            EXPECT_EQ(game->war_end.outcome, c.outcome) << c.what;
        }
    }
}

TEST_F(WarEndTest, TheWarEndsAtTheCloseOfTheLastTurnTheCountdownCounts)
{
    // Turns as the end of turn plays them: the date moves when the second side of a pair ends (every turn
    // when the economy alternates), then the war is looked at.
    struct Case {
        bool alternate;
        int countdown; // pairs of turns left after the one under way, as the first turn opens
        int turns;     // played before the war is decided
    };
    for (const Case c : {Case{false, 2, 6}, Case{true, 1, 3}}) {
        campaign->set_game_over(false);
        campaign->set_date(Date(1940, 5, 1));
        campaign->economy->alternate = c.alternate;
        EXPECT_EQ(game->turns_remaining(), c.countdown) << c.alternate;
        int turns = 0;
        WarEnd end;
        while (!end.decided() && turns < 20) {
            EXPECT_LE(campaign->date, campaign->end_date) << "a turn is played after the end date";
            ++turns;
            if (c.alternate || turns % 2 == 0)
                campaign->set_date(campaign->date.plus_days(campaign->economy->turn_length_of(campaign->date)));
            end = game->decide_war();
        }
        EXPECT_EQ(turns, c.turns) << c.alternate;
        EXPECT_EQ(end.outcome, Outcome::stalemate) << c.alternate;
        EXPECT_TRUE(campaign->game_over) << c.alternate;
    }
}

TEST_F(WarEndTest, AVictoryPositionOffTheMapIsAFailure)
{
    victory(A::allied, {{40, 40}}, "The Allies win");
    EXPECT_THROW(game->decide_war(), Failure);
    EXPECT_FALSE(campaign->game_over);
}

// The sample campaign "Europe 1939" as its victory events end it: the Axis by holding Paris with London (from
// July 1940) or with Moscow (from July 1941), or by still holding Paris, Berlin and Rome when 1945 is over; the
// Allies by taking Berlin from 1942 on; else a stalemate.
TEST(SampleWarEnd, TheSampleCampaignEndsWithItsLastTurnAtTheLatest)
{
    ASSERT_TRUE(fixtures::sample_campaign()) << "the sample campaign is not in the build's data folder";
    // The positions of the nth victory event handed to the side.
    auto hand_over = [](Campaign& campaign, int event, int country_id) {
        for (const auto& item : campaign.victory_event_list.i_th(event)->list) {
            const auto& p = event_list_item<MapPosition>(item);
            campaign.tile_map.write(p.x, p.y)->control_id = country_id;
        }
    };
    struct Case {
        const char* what;
        Date date;
        std::function<void(Campaign&)> set_up;
        Outcome outcome;
        Alignment winner;
        const char* popup;
    };
    const char* west = "France is beaten and London has fallen: the Axis has won the war.";
    const char* east = "France is beaten and Moscow has fallen: the Axis has won the war.";
    const char* held = "The Allies could not free Europe: the Axis has won the war.";
    const char* allied = "Berlin has fallen: the Allies have won.";
    const Case cases[] = {
        {"the war as it starts, in its last month", Date(1945, 12, 1), [](Campaign&) {}, Outcome::undecided, A::neutral,
         ""},
        {"the war as it starts, its end date come", Date(1945, 12, 31), [](Campaign&) {}, Outcome::undecided,
         A::neutral, ""},
        {"the war as it starts, its end date passed", Date(1946, 1, 30), [](Campaign&) {}, Outcome::stalemate,
         A::neutral, ""},
        {"Paris, Berlin and Rome held to the end", Date(1946, 1, 30), [&](Campaign& c) { hand_over(c, 4, C::germany); },
         Outcome::victory, A::axis, held},
        {"Paris and London taken", Date(1941, 6, 1), [&](Campaign& c) { hand_over(c, 1, C::germany); },
         Outcome::victory, A::axis, west},
        {"Paris and Moscow taken before July 1941", Date(1941, 6, 1), [&](Campaign& c) { hand_over(c, 2, C::germany); },
         Outcome::undecided, A::neutral, ""},
        {"Paris and Moscow taken", Date(1941, 8, 1), [&](Campaign& c) { hand_over(c, 2, C::germany); },
         Outcome::victory, A::axis, east},
        {"Berlin taken before 1942", Date(1941, 6, 1), [&](Campaign& c) { hand_over(c, 3, C::uk); }, Outcome::undecided,
         A::neutral, ""},
        {"Berlin taken", Date(1943, 6, 1), [&](Campaign& c) { hand_over(c, 3, C::uk); }, Outcome::victory, A::allied,
         allied},
    };
    for (const Case& c : cases) {
        auto campaign = fixtures::sample_campaign();
        ASSERT_EQ(campaign->victory_event_list.count(), 4);
        campaign->set_date(c.date);
        c.set_up(*campaign);
        auto game = fixtures::game_of(campaign, fixtures::sample_data_folder());
        game->make_script_variable_arrays();
        const WarEnd end = game->decide_war();
        EXPECT_EQ(end.outcome, c.outcome) << c.what;
        EXPECT_EQ(end.winner, c.winner) << c.what;
        EXPECT_EQ(end.popup, c.popup) << c.what;
        EXPECT_EQ(campaign->game_over, end.decided()) << c.what;
    }
}

} // namespace war_end_test
} // namespace qvk
