#include <gtest/gtest.h>

#include "events/convoy_event.h"
#include "fixtures/recording_turn_view.h"
#include "fixtures/rules_game.h"
#include "model/sub.h"
#include "rules/convoy_fixture.h"
#include "rules/engine/random_sequence.h"
#include "rules/turn/convoys.h"
#include "support/country_ids.h"
#include "support/research_areas.h"
#include "support/unit_ids.h"

namespace qvk {
namespace convoy_adjustment_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

// The German convoy to Italy of the convoy fixture; a British submarine raids it.
class ConvoyAdjustment : public ::testing::Test {
protected:
    ConvoyAdjustment() { view.set_game(fixtures::game_of(campaign)); }

    std::shared_ptr<ConvoyEvent> convoy(int percentage, int max_percentage, int season_share = 100)
    {
        return testing::german_convoy_at_sea(*view.game, percentage, max_percentage, season_share);
    }

    std::shared_ptr<Campaign> campaign = testing::german_convoy_campaign();
    fixtures::RecordingTurnView view;
};

TEST_F(ConvoyAdjustment, WithoutRaidersAConvoyOfTheSideSendsMoreUnlessItCarriesNothing)
{
    struct Case {
        int percentage, max_percentage, season_share, after;
    };
    const Case cases[] = {
        {10, 15, 100, 15}, // planned 10, nothing lost: doubled, up to the ceiling
        {10, 50, 100, 20},
        {1, 50, 100, 1}, // planned 1: half of it is 0, and nothing lost is not less
        {10, 50, 0, 5},  // a season that sails nothing: planned 0, halved
    };
    for (const Case& c : cases) {
        view.game->active_convoy_event_list.wipe_out();
        view.game->active_convoy_event_path_list.wipe_out();
        auto event = convoy(c.percentage, c.max_percentage, c.season_share);
        handle_dynamic_convoy_adjustment(*view.game);
        EXPECT_EQ(event->percentage, c.after) << c.percentage << " " << c.max_percentage << " " << c.season_share;
    }
}

TEST_F(ConvoyAdjustment, ARaiderOnThePathSinksAConvoyOnceAndAnEscortOrSilenceKeepsItOff)
{
    auto raider = testing::place_unit(*campaign, 5, 0, C::uk, U::sub);
    ASSERT_TRUE(std::dynamic_pointer_cast<Sub>(raider));
    auto first = convoy(10, 50);
    auto second = convoy(10, 50); // the raider has struck already: it sails unharmed
    handle_dynamic_convoy_adjustment(*view.game);
    EXPECT_EQ(first->percentage, 5);  // all 10 planned lost
    EXPECT_EQ(second->percentage, 5); // the losses count for the major: both are halved

    first->percentage = 10;
    second->percentage = 10;
    auto escort = testing::place_unit(*campaign, 5, 1, C::germany, U::cruiser);
    handle_dynamic_convoy_adjustment(*view.game);
    EXPECT_EQ(first->percentage, 20);
    campaign->unit_map.put(nullptr, 5, 1);

    // A hidden (silent) submarine does not raid.
    const int hunting = std::dynamic_pointer_cast<Sub>(raider)->mode;
    std::dynamic_pointer_cast<Sub>(raider)->mode = SubModeConstants::silent;
    first->percentage = 10;
    handle_dynamic_convoy_adjustment(*view.game);
    EXPECT_EQ(first->percentage, 20);

    // A convoy already sunk whole is no strike for a second raider, which waits for the next convoy: 10 to 15
    // of its 40 lost, with the first convoy's 10 too much for a doubling.
    std::dynamic_pointer_cast<Sub>(raider)->mode = hunting;
    testing::place_unit(*campaign, 6, 0, C::uk, U::sub);
    first->percentage = 10;
    second->percentage = 40;
    handle_dynamic_convoy_adjustment(*view.game);
    EXPECT_EQ(first->percentage, 5);
    EXPECT_EQ(second->percentage, 40);
}

TEST_F(ConvoyAdjustment, ARaiderNextToThePathStrikesAndOneFurtherOffOrOnIceDoesNot)
{
    // The path is row 0; Germany's income of 100 makes a planned 10 at 10 percent.
    struct Case {
        int x, y;
        bool iced;
        int after;
    };
    const Case cases[] = {
        {5, 1, false, 5},  // a step off the path: struck in the second pass, all 10 lost
        {5, 2, false, 20}, // two steps off: out of reach
        {5, 0, true, 20},  // on the path, but its sea is iced over
        {5, 1, true, 20},
    };
    Weather& zone = *campaign->weather_zone_list.i_th(1);
    for (const Case& c : cases) {
        view.game->active_convoy_event_list.wipe_out();
        view.game->active_convoy_event_path_list.wipe_out();
        campaign->weather_map.put(c.iced ? 1 : 0, c.x, c.y);
        zone.sea = SeaState::ice;
        testing::place_unit(*campaign, c.x, c.y, C::uk, U::sub);
        auto event = convoy(10, 50);
        handle_dynamic_convoy_adjustment(*view.game);
        EXPECT_EQ(event->percentage, c.after) << c.x << "," << c.y << " iced " << c.iced;
        campaign->unit_map.put(nullptr, c.x, c.y);
        campaign->weather_map.put(0, c.x, c.y);
    }
}

TEST_F(ConvoyAdjustment, AStrikeGrowsWithTheRaidersLeadOverTheConvoysAntiSubmarineLevel)
{
    // The strike's draw falls two fifths of the way up its range. With no lead a strike takes 10 to 15, here 12,
    // which keeps a planned 20; a lead of one level 15 to 20, here 17: all of a planned 17, which it halves, and
    // not all of a planned 20; a lead of three levels 25 to 30, capped at the 20 planned, which it halves. The
    // better of the receiver's and the source's level counts.
    struct Case {
        int raider_level, receiver_asw, source_asw, planned, after;
    };
    const Case cases[] = {
        {0, 0, 0, 20, 20}, {1, 0, 0, 17, 8},  {1, 0, 0, 20, 20}, {2, 1, 0, 17, 8},
        {3, 0, 0, 20, 10}, {3, 3, 0, 20, 20}, {3, 0, 3, 20, 20},
    };
    const int asw = ResearchConstants::anti_submarine_warfare;
    for (const Case& c : cases) {
        view.game->active_convoy_event_list.wipe_out();
        view.game->active_convoy_event_path_list.wipe_out();
        campaign->country_array.item(C::italy)->research->level_array.put(c.receiver_asw, asw);
        campaign->country_array.item(C::germany)->research->level_array.put(c.source_asw, asw);
        auto raider = testing::place_unit(*campaign, 5, 0, C::uk, U::sub);
        raider->level_1 = c.raider_level;
        auto event = convoy(c.planned, 100);
        for (uint32_t seed = 1;; ++seed) {
            RandomSequence sequence;
            sequence.set_seed(seed);
            const float r = RandomSequence(sequence).next_real();
            if (r < 0.35f || r >= 0.45f) continue;
            view.game->rnd = sequence;
            break;
        }
        handle_dynamic_convoy_adjustment(*view.game);
        EXPECT_EQ(event->percentage, c.after)
            << c.raider_level << " " << c.receiver_asw << " " << c.source_asw << " of " << c.planned;
    }
}

// A raider of strength 1 strikes exactly a tenth of its side's multiplier. Of a planned 20, a loss of all of it
// halves the share, a loss below half of it doubles it (up to the ceiling), anything between keeps it.
TEST_F(ConvoyAdjustment, TheLossOfAllThePlannedHalvesTheShareAndOfLessThanHalfDoublesIt)
{
    struct Case {
        int loss, after;
    };
    const Case cases[] = {{20, 10}, {19, 20}, {10, 20}, {9, 40}};
    for (const Case& c : cases) {
        view.game->active_convoy_event_list.wipe_out();
        view.game->active_convoy_event_path_list.wipe_out();
        campaign->country_array.item(C::uk)->research->raid_multiplier = 10 * c.loss;
        auto raider = testing::place_unit(*campaign, 5, 0, C::uk, U::sub);
        raider->strength = 1;
        auto event = convoy(20, 100);
        handle_dynamic_convoy_adjustment(*view.game);
        EXPECT_EQ(event->percentage, c.after) << "a loss of " << c.loss;
        campaign->unit_map.put(nullptr, 5, 0);
    }
}

TEST_F(ConvoyAdjustment, OnlyTheMajorsOfTheSideEndingItsTurnAreAdjusted)
{
    auto own = convoy(10, 50);
    auto minor = convoy(10, 50);
    minor->country_id = C::first_minor;
    campaign->axis_turn = false; // the Allies end their turn: Germany's convoy is the enemy's
    handle_dynamic_convoy_adjustment(*view.game);
    EXPECT_EQ(own->percentage, 10);
    campaign->axis_turn = true;
    handle_dynamic_convoy_adjustment(*view.game);
    EXPECT_EQ(own->percentage, 20);
    EXPECT_EQ(minor->percentage, 10);
}

TEST_F(ConvoyAdjustment, TheListsTellWhetherASourceHasAConvoy)
{
    EXPECT_FALSE(active_convoy_event_list_has_convoy(*view.game, C::germany));
    convoy(10, 50);
    EXPECT_TRUE(active_convoy_event_list_has_convoy(*view.game, C::germany));
    EXPECT_FALSE(active_convoy_event_list_has_convoy(*view.game, C::italy));
    EXPECT_FALSE(inactive_convoy_event_list_has_convoy(*view.game, C::germany));
}

} // namespace convoy_adjustment_test
} // namespace qvk
