// The convoys at sea and the enemy's submarines: a raid on the path and a step off it, what keeps a
// submarine off, the losses left for the collection, the marks, the lines of the summaries, the popup.
#include <gtest/gtest.h>

#include "events/convoy_event.h"
#include "fixtures/recording_turn_view.h"
#include "fixtures/rules_game.h"
#include "model/sub.h"
#include "rules/convoy_fixture.h"
#include "rules/turn/convoy_scripts.h"
#include "support/country_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace convoy_scripts_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

// The German convoy to Italy of the convoy fixture: one hit of a British submarine sinks the whole 10 it
// carries at 10 percent.
class ConvoyScripts : public ::testing::Test {
public:
    ConvoyScripts()
    {
        view.texts = {{"#GERMANY=", "Germany"},
                      {"#ITALY=", "Italy"},
                      {"#CONVOY_TEXT_1a=", "Axis U-boats raid"},
                      {"#CONVOY_TEXT_1b=", "Allied submarines raid"},
                      {"#CONVOY_TEXT_2=", "raids"},
                      {"#CONVOY_TEXT_3=", "convoy"},
                      {"#LOST=", "lost"},
                      {"#MPP=", "MPP"}};
        view.set_game(fixtures::game_of(campaign));
    }

    std::shared_ptr<ConvoyEvent> convoy(int season_share = 100)
    {
        return testing::german_convoy_at_sea(*view.game, 10, 50, season_share);
    }
    std::shared_ptr<Sub> british_sub(int x, int y)
    {
        auto sub = std::dynamic_pointer_cast<Sub>(testing::place_unit(*campaign, x, y, C::uk, U::sub));
        sub->name = "HMS Upholder";
        return sub;
    }
    // Two halves with one entry per convoy in each. The first half holds the losses of both
    // passes, the second those of the second pass alone: one convoy gives two entries, two convoys
    // give four.
    const std::vector<int32_t>& italy_losses() const { return view.lost_convoy_mpp_array[C::italy]; }
    // rfind from position 0 finds the text only at the very start of a call, so this counts the
    // calls that begin with it.
    int raider_summaries() const
    {
        int n = 0;
        for (const std::string& call : view.calls) n += call.rfind("raider summary", 0) == 0;
        return n;
    }

    std::shared_ptr<Campaign> campaign = testing::german_convoy_campaign();
    fixtures::RecordingTurnView view;
};

TEST_F(ConvoyScripts, ARaiderOnThePathSinksTheConvoyAndIsMarkedHardenedAndTired)
{
    auto sub = british_sub(5, 0);
    convoy();
    handle_convoy_scripts(*view.game, view);
    EXPECT_EQ(italy_losses(), (std::vector<int32_t>{10, 0}));
    EXPECT_EQ(campaign->raider_map.item(5, 0), sub);
    EXPECT_FLOAT_EQ(sub->experience, 0.5f + 1.25f); // combat values 5 and 12 are 1.25 and 3.0
    EXPECT_EQ(sub->supply, 9);
    ASSERT_EQ(view.activity_summary_list.count(), 1);
    // The 1 after MPP is no part of the amount. The recorded list ends a line with a flag number,
    // as the popup test shows, where the splash with flag 5 leaves a line that ends in 5.
    EXPECT_EQ(view.activity_summary_list.first(),
              "HMS Upholder (5,0) raids Germany -> Italy convoy.  Italy lost 10 MPP1");
    EXPECT_EQ(raider_summaries(), 1);
    // The raider's side picks the heading: a British submarine brings text 1b, not the U-boats of
    // 1a.
    EXPECT_NE(std::find(view.calls.begin(), view.calls.end(),
                        "raider summary 5000 / Allied submarines raid Germany -> Italy convoy"),
              view.calls.end());
}

// Each row puts a submarine on the path tile where the raid of the first test succeeds, with one
// obstacle added. No loss, no mark and no raider summary may come of it.
TEST_F(ConvoyScripts, WhatKeepsASubmarineOffTheConvoy)
{
    Weather& zone = *campaign->weather_zone_list.i_th(1);
    const struct {
        const char* what;
        std::function<void(ConvoyScripts&, Sub&)> set_up;
        int season_share;
    } cases[] = {
        {"a German submarine",
         [](auto& t, Sub& s) {
             s.country_id = s.control_id = C::germany;
             (void)t;
         },
         100},
        {"a silent submarine", [](auto&, Sub& s) { s.mode = SubModeConstants::silent; }, 100},
        {"its country not at war", [](auto& t, Sub&) { t.campaign->country_array.item(C::uk)->activation = 50; }, 100},
        {"an Axis warship next to it",
         [](auto& t, Sub&) { testing::place_unit(*t.campaign, 5, 1, C::germany, U::cruiser); }, 100},
        {"a season without convoys", {}, 0},
        {"an iced sea",
         [&](auto& t, Sub&) {
             // The sea state belongs to the zone and the weather map ties a tile to its zone, so
             // both are needed. The reset at the top of the loop takes (5, 0) back to zone 0.
             zone.sea = SeaState::ice;
             t.campaign->weather_map.put(1, 5, 0);
         },
         100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConvoyScripts* t = this;
        // The rows share one campaign, so what an earlier row left is undone first: the convoy and
        // its path together, as the two lists run side by side, then the recorded calls, the UK's
        // activation, the cruiser, the ice and the mark.
        view.game->active_convoy_event_list.wipe_out();
        view.game->active_convoy_event_path_list.wipe_out();
        view.calls.clear();
        campaign->country_array.item(C::uk)->activation = 100;
        campaign->unit_map.put(nullptr, 5, 1);
        campaign->weather_map.put(0, 5, 0);
        campaign->raider_map.put(nullptr, 5, 0);
        auto sub = british_sub(5, 0);
        if (c.set_up) c.set_up(*t, *sub);
        convoy(c.season_share);
        handle_convoy_scripts(*view.game, view);
        EXPECT_EQ(italy_losses(), (std::vector<int32_t>{0, 0}));
        EXPECT_EQ(campaign->raider_map.item(5, 0), nullptr);
        EXPECT_EQ(raider_summaries(), 0);
    }
}

TEST_F(ConvoyScripts, ARaiderAStepOffThePathStrikesInTheSecondPass)
{
    british_sub(5, 1);
    convoy();
    handle_convoy_scripts(*view.game, view);
    // Second-pass losses are added into the first half, and stay in the second.
    EXPECT_EQ(italy_losses(), (std::vector<int32_t>{10, 10}));
    // The line names the submarine's own tile, not the path tile beside it.
    EXPECT_TRUE(view.activity_summary_list.first().rfind("HMS Upholder (5,1)", 0) == 0);
}

// Two convoys make four entries, and only index 0 shows a loss: the second convoy passes unharmed
// because the submarine has already struck.
TEST_F(ConvoyScripts, ASubmarineStrikesOnceATurnTheFirstConvoyOnly)
{
    british_sub(5, 0);
    convoy();
    convoy();
    handle_convoy_scripts(*view.game, view);
    EXPECT_EQ(italy_losses(), (std::vector<int32_t>{10, 0, 0, 0}));
    EXPECT_EQ(view.activity_summary_list.count(), 1);
}

// No convoy is put to sea here, so the marks are cleaned up even when there is nothing to raid.
// The British submarine still stands on (6, 2); only its mark goes.
TEST_F(ConvoyScripts, TheEnemysOldMarksGoAndTheOwnSidesStay)
{
    auto old_british = british_sub(6, 2);
    auto old_german = testing::place_unit(*campaign, 7, 2, C::germany, U::sub);
    campaign->raider_map.put(old_british, 6, 2);
    campaign->raider_map.put(old_german, 7, 2);
    handle_convoy_scripts(*view.game, view);
    EXPECT_EQ(campaign->raider_map.item(6, 2), nullptr);
    EXPECT_EQ(campaign->raider_map.item(7, 2), old_german);
}

TEST_F(ConvoyScripts, AConvoysPopupShowsTheFirstTimeItSailsAndNeverAgain)
{
    auto event = convoy();
    event->popup = "The convoys sail";
    handle_convoy_scripts(*view.game, view);
    EXPECT_NE(std::find(view.calls.begin(), view.calls.end(), "splash 5000 The convoys sail flag 5"), view.calls.end());
    ASSERT_EQ(view.activity_summary_list.count(), 1);
    EXPECT_EQ(view.activity_summary_list.first(), "The convoys sail5");
    // The text is emptied once it has been shown, so the second call has none to show.
    EXPECT_EQ(event->popup, "");
    view.calls.clear();
    handle_convoy_scripts(*view.game, view);
    EXPECT_TRUE(view.calls.empty() || std::none_of(view.calls.begin(), view.calls.end(),
                                                   [](const std::string& c) { return c.rfind("splash", 0) == 0; }));
}

} // namespace convoy_scripts_test
} // namespace qvk
