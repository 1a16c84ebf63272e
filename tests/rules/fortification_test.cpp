/*
 * Runs the turn step that finishes fortifications on a small campaign and checks the map, the
 * engineers and what the player is shown. An order is engineers with a start date and a mask of
 * sides; once the days are up, the first fitting template is copied to their cell as a resource
 * and the order is cleared. The recording view keeps the display calls and summary lines, and a
 * test clock measures the waits. Templates, delay, date and side to move have to be set before the
 * handler is called.
 */
#include <gtest/gtest.h>

#include "fixtures/recording_turn_view.h"
#include "fixtures/rules_game.h"
#include "fixtures/small_campaign.h"
#include "platform/clock.h"
#include "rules/turn/fortification.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace fortification_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

constexpr int north = 1, east = 4, south = 16; // direction bits 0, 2 and 4
const char* const completed_key = "#FORTIFICATION_COMPLETED=";

// A template, with the mask in its name so that a test can tell which one was copied. It leaves
// destroy_on_overrun as it is constructed.
std::shared_ptr<Fortification> shape(int edge_id, int id = ResourceIdConstants::fortification)
{
    auto fortification = std::make_shared<Fortification>();
    fortification->name = "Line " + std::to_string(edge_id);
    fortification->id = id;
    fortification->type_id = TypeIdConstants::land;
    fortification->edge_id = edge_id;
    fortification->strength = 4;
    return fortification;
}

class FortificationCompletions : public ::testing::Test {
protected:
    FortificationCompletions()
    {
        view.set_game(fixtures::game_of(campaign));
        // The game shares this list, so templates a test adds later reach it.
        view.game->resource_sprite_data_list = templates;
        view.texts[completed_key] = "Fortification completed: ";
        campaign->unit_map.put(nullptr, 2, 1); // the small campaign's own engineers
        campaign->set_date(Date(1940, 3, 1));
    }

    // Engineers of the country on (x, y), fortifying the sides since the start date.
    Engineers& engineers_at(int x, int y, int country_id, int edge_id, Date start = Date(1940, 3, 1))
    {
        // The static cast does no check and holds only while the unit made for U::engineers is an
        // Engineers object.
        auto engineers = std::static_pointer_cast<Engineers>(
            fixtures::unit(*campaign->country_array.item(country_id), U::engineers, "Sappers"));
        engineers->fortification_start_date = std::make_shared<Date>(start);
        engineers->fortification_edge_id = edge_id;
        campaign->unit_map.put(engineers, x, y);
        return *engineers;
    }
    void set_delay(int country_id, int days) { campaign->country_array.item(country_id)->fortification_delay = days; }
    std::shared_ptr<Resource> resource_at(int x, int y) { return campaign->resource_map.item(x, y); }

    std::shared_ptr<Campaign> campaign = fixtures::small_campaign();
    std::shared_ptr<SpriteDataList> templates = std::make_shared<SpriteDataList>();
    fixtures::RecordingTurnView view;
    clock::ScopedTestClock test_clock;
};

TEST_F(FortificationCompletions, TheWorkTakesTheDelayAndAThirdMoreForEachFurtherPairOfSides)
{
    struct Case {
        int delay, edge_id, days_since_start;
        bool done;
    };
    // The days needed are the delay plus a third of it, rounded down, for each full pair of sides:
    // one side adds none, three add one third, six and seven add three, eight add four. Where two
    // rows share a delay and a mask, they test the last day that is too early and the first that
    // suffices.
    const Case cases[] = {
        {6, north | east | south, 7, false}, // three sides: 6 + 6 div 3 = 8 days, so not on 8 March
        {6, north | east | south, 8, true},  // but on 9 March
        {7, 0x7F, 12, false},
        {7, 0x7F, 13, true}, // seven sides: 7 + (7 div 3) x 3 = 13 days
        {7, 0x3F, 12, false},
        {7, 0x3F, 13, true}, // six sides take as long as seven
        {5, north, 4, false},
        {5, north, 5, true}, // one side: the delay alone
        {6, 0xF, 9, false},
        {6, 0xF, 10, true}, // four sides: 6 + 2 x 2
        {6, 0xFF, 13, false},
        {6, 0xFF, 14, true},         // all eight sides: one more third, 6 + 4 x 2
        {6, 0x100 | north, 6, true}, // flags above the eight sides are no sides
        {0, 0xFF, 0, true},          // no delay: done at the first turn end
        {0, north, -1, false},       // but not before the work began
        {-2, north, -2, true},       // a negative delay counts as given, with no extra
    };
    for (const Case& c : cases) {
        // Cleared so that a resource found afterwards comes from this case; the engineers of the
        // last case are replaced below.
        campaign->resource_map.put(nullptr, 1, 1);
        templates->wipe_out();
        templates->extend(shape(c.edge_id));
        set_delay(C::uk, c.delay);
        Engineers& engineers = engineers_at(1, 1, C::uk, c.edge_id);
        // The start date stays 1 March 1940, so day 8 is 9 March and day -1 is 29 February.
        campaign->set_date(Date(1940, 3, 1).plus_days(c.days_since_start));
        handle_fortification_completions(*view.game, view);
        EXPECT_EQ(resource_at(1, 1) != nullptr, c.done)
            << c.delay << " days, sides " << c.edge_id << ", day " << c.days_since_start;
        EXPECT_EQ(engineers.fortification_start_date == nullptr, c.done);
    }
}

TEST_F(FortificationCompletions, ACompletedOrderPutsItsShapeOnTheCellAndEnds)
{
    templates->extend(shape(north));
    templates->extend(shape(north | east));
    campaign->resource_map.put(std::make_shared<Resource>(), 2, 2); // a village there before
    set_delay(C::uk, 3);
    Engineers& engineers = engineers_at(2, 2, C::uk, north | east);
    // Two sides are one pair: 3 + 3 div 3 = 4 days from 1 March, so the work is due on 5 March
    // exactly.
    campaign->set_date(Date(1940, 3, 5));
    handle_fortification_completions(*view.game, view);
    auto placed = std::dynamic_pointer_cast<Fortification>(resource_at(2, 2));
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->edge_id, north | east);
    // north | east is 1 + 4 = 5, so the second template was taken and the north-only one before it
    // passed over.
    EXPECT_EQ(placed->name, "Line 5");
    EXPECT_TRUE(placed->destroy_on_overrun);
    EXPECT_EQ(engineers.fortification_start_date, nullptr);
    EXPECT_EQ(engineers.fortification_edge_id, 0);
}

TEST_F(FortificationCompletions, ATemplateOfAnotherResourceTypeIsTakenWhereItStandsFirst)
{
    templates->extend(shape(south, ResourceIdConstants::fortress));
    templates->extend(shape(north));
    // Begun 425 days before 1 March 1940, so the test needs no delay of its own.
    engineers_at(2, 2, C::uk, north, Date(1939, 1, 1));
    handle_fortification_completions(*view.game, view);
    // A template with another id is taken whatever its sides: this fortress faces south, yet it
    // ends the search for a north order.
    EXPECT_EQ(resource_at(2, 2)->id, ResourceIdConstants::fortress);
}

TEST_F(FortificationCompletions, EveryFortificationIsAnObjectOfItsOwn)
{
    auto line = shape(north);
    templates->extend(line);
    engineers_at(1, 1, C::uk, north, Date(1939, 1, 1));
    engineers_at(2, 2, C::uk, north, Date(1939, 1, 1));
    handle_fortification_completions(*view.game, view);
    auto first = std::dynamic_pointer_cast<Fortification>(resource_at(1, 1));
    auto second = std::dynamic_pointer_cast<Fortification>(resource_at(2, 2));
    ASSERT_TRUE(first && second);
    // Copies matter because strength is kept per object: with a shared pointer, damage at (1, 1)
    // would also weaken (2, 2) and later works.
    EXPECT_NE(first, second);
    EXPECT_NE(first, line);
    EXPECT_NE(second, line);
    EXPECT_EQ(first->edge_id, line->edge_id);
    EXPECT_EQ(first->strength, line->strength);
    // Damage to one fortification leaves the other and the template whole.
    first->set_resource_strength(1);
    EXPECT_EQ(second->strength, 4);
    EXPECT_EQ(line->strength, 4);
    EXPECT_FALSE(line->destroy_on_overrun);
}

TEST_F(FortificationCompletions, WithoutATemplateOfTheShapeTheWorkGoesOn)
{
    templates->extend(shape(south));
    Engineers& engineers = engineers_at(1, 1, C::uk, north, Date(1939, 1, 1));
    handle_fortification_completions(*view.game, view);
    EXPECT_EQ(resource_at(1, 1), nullptr);
    // The order keeps its start date and sides, though long overdue, so it is not lost for want of
    // a template.
    EXPECT_NE(engineers.fortification_start_date, nullptr);
    EXPECT_EQ(engineers.fortification_edge_id, north);
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(FortificationCompletions, TheSideToMoveSeesItsCompletionOnTheMap)
{
    campaign->axis_turn = false;
    templates->extend(shape(north));
    engineers_at(1, 2, C::uk, north, Date(1939, 1, 1));
    const uint32_t start = clock::tick_count();
    handle_fortification_completions(*view.game, view);
    // One of the two spaces before flag is the end of the text itself.
    const std::vector<std::string> expected = {"center 1,2 redraw",
                                               "highlight 1,2",
                                               "screen",
                                               "splash 3000 Fortification completed:  flag 1",
                                               "screen",
                                               "layers",
                                               "screen"};
    EXPECT_EQ(view.calls, expected);
    // The message accounts for 500 of these 2500 ticks, as the same completion without a text
    // takes 2000.
    EXPECT_EQ(clock::tick_count() - start, 500u + 500u + 500u + 1000u);
    EXPECT_TRUE(view.activity_summary_list.is_empty());
}

TEST_F(FortificationCompletions, WithoutATextTheMapIsStillShownButNoMessage)
{
    campaign->axis_turn = false;
    view.texts.clear();
    templates->extend(shape(north));
    engineers_at(1, 2, C::uk, north, Date(1939, 1, 1));
    const uint32_t start = clock::tick_count();
    handle_fortification_completions(*view.game, view);
    const std::vector<std::string> expected = {"center 1,2 redraw", "highlight 1,2", "screen", "layers", "screen"};
    EXPECT_EQ(view.calls, expected);
    EXPECT_EQ(clock::tick_count() - start, 2000u);
}

TEST_F(FortificationCompletions, TheOtherSidesCompletionIsReportedInTheSummary)
{
    campaign->axis_turn = false; // the Allies move; German engineers finish
    templates->extend(shape(north));
    engineers_at(4, 1, C::germany, north, Date(1939, 1, 1));
    engineers_at(5, 2, C::germany, north, Date(1939, 1, 1));
    handle_fortification_completions(*view.game, view);
    EXPECT_TRUE(view.calls.empty());
    // Two completions, two entries, and no display on the map for the side to move.
    ASSERT_EQ(view.activity_summary_list.count(), 2);
    EXPECT_EQ(view.activity_summary_list.i_th(1), "Fortification completed: 5");
    EXPECT_NE(resource_at(4, 1), nullptr);
}

TEST_F(FortificationCompletions, TheComputerPlayingWithFogOfWarShowsAndReportsNothing)
{
    templates->extend(shape(north));
    view.ai_turn = true;
    view.game->options->fog_of_war = true;
    // One order for each side, so both ways of telling, display and summary, are tested at once.
    // The works themselves are still placed.
    engineers_at(1, 1, C::uk, north, Date(1939, 1, 1));      // the side not moving
    engineers_at(5, 1, C::germany, north, Date(1939, 1, 1)); // the side to move
    handle_fortification_completions(*view.game, view);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(view.activity_summary_list.is_empty());
    EXPECT_NE(resource_at(1, 1), nullptr);
    EXPECT_NE(resource_at(5, 1), nullptr);

    // Without fog of war the computer's completions are shown like a player's.
    view.game->options->fog_of_war = false;
    // The first two orders ended in the call above, so only this one is left to be shown.
    engineers_at(5, 2, C::germany, north, Date(1939, 1, 1));
    handle_fortification_completions(*view.game, view);
    EXPECT_EQ(view.calls.front(), "center 5,2 redraw");
}

} // namespace fortification_test
} // namespace qvk
