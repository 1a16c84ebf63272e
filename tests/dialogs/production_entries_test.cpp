// How the production dialogs gather a major's queued units, which of them have arrived, which entry goes
// when a unit is placed, and which picture a unit takes.
#include <gtest/gtest.h>

#include "dialogs/production/production_entries.h"
#include "fixtures/small_campaign.h"
#include "model/country.h"
#include "model/production_struct.h"
#include "support/country_ids.h"
#include "support/stored_graph.h"

namespace qvk {
namespace production_entries_test {

using C = CountryIdConstants;

class ProductionEntriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        campaign = fixtures::small_campaign();
        campaign->date = Date(1941, 5, 10);
        campaign->axis_turn = false; // the Allies move
        for (auto& country : campaign->country_array)
            if (country) country->production_list = {};
    }
    // Queues a unit of the type for the country, arriving on the date; the unit's strength tells it apart.
    std::shared_ptr<ProductionStruct> queue(int country, int type, Date date, int tag = 0)
    {
        auto entry = std::make_shared<ProductionStruct>();
        entry->unit = std::make_shared<Unit>();
        entry->unit->id = type;
        entry->unit->country_id = country;
        entry->unit->strength = tag;
        entry->date = date;
        campaign->country_array.item(country)->production_list.extend(entry);
        return entry;
    }
    Country& country(int id) { return *campaign->country_array.item(id); }
    std::shared_ptr<Campaign> campaign;
};

TEST_F(ProductionEntriesTest, AMajorGathersItsOwnQueueThenItsMinorsAtWarInIdOrder)
{
    country(C::canada).parent_id = C::uk;
    country(C::canada).activation = 100;
    country(C::egypt).parent_id = C::uk;
    country(C::egypt).activation = 99; // not at war: left out
    country(C::benelux).parent_id = C::uk;
    country(C::benelux).activation = 100;
    const auto canada = queue(C::canada, 1, Date(1941, 1, 1));
    const auto own = queue(C::uk, 2, Date(1942, 3, 1));
    queue(C::egypt, 1, Date(1941, 1, 1));
    const auto benelux = queue(C::benelux, 1, Date(1941, 1, 1));
    queue(C::germany, 1, Date(1941, 1, 1));
    EXPECT_EQ(production_entries_of_major(*campaign, C::uk), (ProductionEntries{own, benelux, canada}));

    country(C::uk).alignment = Alignment::neutral; // a neutral major brings nothing of its own
    EXPECT_EQ(production_entries_of_major(*campaign, C::uk), (ProductionEntries{benelux, canada}));
}

TEST_F(ProductionEntriesTest, RowsFollowTheMonthOfArrivalWhateverTheYearAndTheLaterGatheredStandsFirst)
{
    const auto jan_41 = queue(C::uk, 1, Date(1941, 1, 5), 1);
    const auto feb_42 = queue(C::uk, 1, Date(1942, 2, 1), 2);
    const auto dec_42 = queue(C::uk, 1, Date(1942, 12, 1), 3);
    const auto nov_41 = queue(C::uk, 1, Date(1941, 11, 30), 4);
    const auto may_a = queue(C::uk, 1, Date(1941, 5, 10), 5);
    const auto may_b = queue(C::uk, 1, Date(1941, 5, 10), 6);
    const auto rows = production_rows_of_major(*campaign, C::uk);
    EXPECT_EQ(rows[0], (ProductionEntries{jan_41, feb_42}));
    EXPECT_TRUE(rows[1].empty());
    // The queue holds may_a before may_b; the row puts the one it gathered later first.
    EXPECT_EQ(rows[2], (ProductionEntries{may_b, may_a}));
    EXPECT_EQ(rows[5], (ProductionEntries{nov_41, dec_42}));
}

TEST_F(ProductionEntriesTest, UnitsArriveOnTheirDayAndTheMajorsOwnComeBeforeItsMinors)
{
    country(C::canada).parent_id = C::uk;
    country(C::canada).activation = 100;
    const auto minor = queue(C::canada, 1, Date(1941, 5, 1));
    const auto today = queue(C::uk, 1, Date(1941, 5, 10));
    queue(C::uk, 1, Date(1941, 5, 11)); // tomorrow
    EXPECT_EQ(arrived_units_of_major(*campaign, C::uk), (std::vector<std::shared_ptr<Unit>>{today->unit, minor->unit}));
}

TEST_F(ProductionEntriesTest, ArrivedUnitsCountForTheSideToMoveAndForMinorsAtWar)
{
    struct Case {
        bool axis_turn;
        int country, activation;
        Date date;
        bool expected;
    };
    const Case cases[] = {
        {false, C::uk, 100, Date(1941, 5, 10), true},
        {false, C::uk, 100, Date(1941, 5, 11), false},
        {true, C::uk, 100, Date(1941, 1, 1), false}, // not the side to move
        {false, C::canada, 100, Date(1941, 1, 1), true},
        {true, C::canada, 100, Date(1941, 1, 1), true}, // the minors' step does not look at the side
        {false, C::canada, 50, Date(1941, 1, 1), false},
    };
    for (const Case& c : cases) {
        SetUp();
        campaign->axis_turn = c.axis_turn;
        country(C::canada).parent_id = C::uk;
        country(C::canada).activation = c.activation;
        queue(c.country, 1, c.date);
        EXPECT_EQ(new_units_available(*campaign, C::uk), c.expected) << c.axis_turn << c.country << c.activation;
    }
}

TEST_F(ProductionEntriesTest, PlacingTakesOnlyTheFirstEqualEntryAndLooksAtTheMinorsWhenTheMajorHasNone)
{
    country(C::canada).parent_id = C::uk;
    queue(C::uk, 1, Date(1941, 1, 1), 7);
    queue(C::uk, 1, Date(1941, 2, 1), 7); // deep-equal to the first but for the date
    const auto minor = queue(C::canada, 1, Date(1941, 1, 1), 9);
    const Unit placed = *country(C::uk).production_list.i_th(2)->unit;
    EXPECT_TRUE(remove_placed_unit_from_production_lists(*campaign, C::uk, placed));
    ASSERT_EQ(country(C::uk).production_list.count(), 1);
    EXPECT_EQ(country(C::uk).production_list.i_th(1)->date, Date(1941, 2, 1));

    EXPECT_TRUE(remove_placed_unit_from_production_lists(*campaign, C::uk, *minor->unit));
    EXPECT_TRUE(country(C::canada).production_list.is_empty());
    Unit stranger;
    stranger.strength = 3;
    EXPECT_FALSE(remove_placed_unit_from_production_lists(*campaign, C::uk, stranger));
    EXPECT_EQ(country(C::uk).production_list.count(), 1);
}

TEST_F(ProductionEntriesTest, PictureNumbersByBlockTypeAndLevelOne)
{
    struct Case {
        int country, type, level_1, expected;
    };
    const Case cases[] = {
        {C::france, 10, 2, 45 + 11 + 2}, // a tank group of France with heavy tanks 2
        {C::france, 10, 3, 59},
        {C::hungary, 14, 0, 7 * 45 + 35}, // a battleship of an Axis minor
        {C::canada, 0, 0, 6 * 45 + 1},    // an Allied minor's HQ
        {C::uk, 5, 4, 6},                 // level 1 moves only the four stepping kinds
        {C::germany, 11, 1, 4 * 45 + 18},
        {C::germany, 13, 0, 4 * 45 + 29},
        {C::benelux, 1, 0, 0}, // a neutral minor has no block
    };
    auto campaign = fixtures::small_campaign();
    for (const Case& c : cases) {
        Unit unit;
        unit.country_id = c.country;
        unit.id = c.type;
        unit.level_1 = c.level_1;
        EXPECT_EQ(unit_picture_number(unit, *campaign), c.expected) << c.country << " " << c.type;
    }
    EXPECT_EQ(unit_block_position(12), 23);
    EXPECT_EQ(unit_block_position(18), 39);
}

} // namespace production_entries_test
} // namespace qvk
