// What buying a unit writes and the bought unit as it goes on the map, on the small campaign without a window.
#include <gtest/gtest.h>

#include <memory>

#include "fixtures/rules_game.h"
#include "fixtures/small_campaign.h"
#include "model/campaign.h"
#include "model/hq_struct.h"
#include "model/land_unit.h"
#include "model/morale.h"
#include "model/production_struct.h"
#include "model/reinforce_reformation_struct.h"
#include "model/unit_build_struct.h"
#include "rules/commits/purchase_commit.h"
#include "support/country_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace purchase_commit_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

// GoogleTest builds a new fixture object for each test, so each one calls game_of() anew. The
// references from campaign() and country() point into that game and are good only as long as it
// lives.
class PurchaseCommitTest : public ::testing::Test {
protected:
    std::unique_ptr<Game> game = fixtures::game_of();

    Campaign& campaign() { return *game->campaign; }
    Country& country(int id) { return *campaign().country_array.item(id); }
    // A unit of the type as the purchase dialog offers it to the country, at the cost.
    std::shared_ptr<Unit> offered(int country_id, int type, int cost)
    {
        std::shared_ptr<Unit> unit = fixtures::unit(country(country_id), type, "");
        unit->cost = cost;
        return unit;
    }
};

TEST_F(PurchaseCommitTest, ArrivalDatesFollowTheDelayAndTheReformationPercentage)
{
    const Date today(1941, 12, 20);
    struct Case {
        bool delay, destroyed;
        int months, percent;
        Date expected;
    };
    // A month counts as 30 days, and for a destroyed unit the percentage scales that: 3 months at
    // 50 percent are 90 * 50 / 100 = 45 days. Without the delay the date is today, whatever the
    // months and percentage say.
    const Case cases[] = {
        {false, false, 2, 100, today},
        {false, true, 3, 50, today},
        {true, false, 2, 100, today.plus_days(60)},
        {true, true, 3, 50, today.plus_days(45)},
        {true, true, 3, 33, today.plus_days(30)}, // 29.7 days, rounded
    };
    for (const Case& c : cases)
        EXPECT_EQ(arrival_date(today, c.delay, c.months, c.percent, c.destroyed), c.expected)
            << c.delay << c.destroyed << c.months << c.percent;
    // The expected dates above come from plus_days() itself, so one sum is pinned to the calendar:
    // 11 days to 31 December, 31 in January and 18 in February make 60.
    EXPECT_EQ(today.plus_days(60), Date(1942, 2, 18)); // across the year's end
}

TEST_F(PurchaseCommitTest, ADestroyedMarkIsTakenOutWhereverItIsTypedOrPasted)
{
    // Each mark goes, not just a trailing one, and a name made of nothing else ends up empty. The
    // spaces in a name stay.
    for (const auto& [typed, kept] : std::vector<std::pair<std::string, std::string>>{
             {"1st Army*", "1st Army"}, {"*1st", "1st"}, {"a*b*c", "abc"}, {"***", ""}, {"Home Guard", "Home Guard"}})
        EXPECT_EQ(without_destroyed_marks(typed), kept) << typed;
}

TEST_F(PurchaseCommitTest, AnHqTakenFromTheListAndRenamedKeepsItsEntriesUnderTheNewName)
{
    UnitBuildStruct& build = *country(C::uk).unit_build_info;
    auto twin = std::make_shared<HqStruct>();
    twin->make_hq_struct("Alexander", 3);
    build.hq_list.extend(twin); // two entries of the same name and rating
    auto hq = offered(C::uk, U::hq, 0);
    dynamic_cast<LandUnit&>(*hq).hq_rating = 3;
    // The new name comes before the name picked from the list. A picked name means renaming in
    // place, and both entries called Alexander must change, or the old name would stay in the
    // list.
    file_new_name_in_build_list(*game, *hq, "Wavell", "Alexander");
    int wavell = 0;
    for (const auto& e : build.hq_list) {
        EXPECT_NE(e->name, "Alexander");
        wavell += e->name == "Wavell" && e->rating == 3;
    }
    EXPECT_EQ(wavell, 2);
    // Renaming adds no entry: the list held two HQs, the twin made three, and it is still three.
    EXPECT_EQ(build.hq_list.count(), 3);

    file_new_name_in_build_list(*game, *hq, "Slim", ""); // typed freely: a new entry with its rating
    EXPECT_TRUE(game->build_list_has_unit_name(C::uk, U::hq, "Slim"));
    EXPECT_EQ(build.hq_list.count(), 4);
}

TEST_F(PurchaseCommitTest, AnHqWhoseFieldWasClearedStillGetsANameAndNoEntryIsRenamedToNothing)
{
    UnitBuildStruct& build = *country(C::uk).unit_build_info;
    // An empty field falls back on the name picked from the list; only when that is empty too is
    // one made from the given word and a number.
    EXPECT_EQ(hq_name_for_empty_field(*game, C::uk, "Montgomery", "HQ"), "Montgomery");
    const std::string fresh = hq_name_for_empty_field(*game, C::uk, "", "HQ");
    EXPECT_EQ(fresh, "HQ 1");
    auto taken = std::make_shared<HqStruct>();
    taken->make_hq_struct("HQ 1", 2);
    build.hq_list.extend(taken);
    // With HQ 1 now in the list the number moves on to 2, so a made name doesn't repeat one
    // already there.
    EXPECT_EQ(hq_name_for_empty_field(*game, C::uk, "", "HQ"), "HQ 2");
    auto hq = offered(C::uk, U::hq, 0);
    file_new_name_in_build_list(*game, *hq, "", "Montgomery");
    for (const auto& e : build.hq_list) EXPECT_FALSE(e->name.empty());
}

TEST_F(PurchaseCommitTest, OtherTypesAddANewNameOnceAndNamesInUseChangeNothing)
{
    UnitBuildStruct& build = *country(C::uk).unit_build_info;
    auto corps = offered(C::uk, U::corps, 0);
    const int32_t before = build.name_array.item(U::corps).count();
    file_new_name_in_build_list(*game, *corps, "3rd Corps", "");
    file_new_name_in_build_list(*game, *corps, "3rd Corps", "");
    file_new_name_in_build_list(*game, *corps, "", "");
    // Three calls add one name: the first files it, the second finds it there already and the
    // third has an empty name.
    EXPECT_EQ(build.name_array.item(U::corps).count(), before + 1);
}

TEST_F(PurchaseCommitTest, TheQueueTakesACopyInFrontOfTheFirstEntryNotArrivingEarlier)
{
    auto& queue = country(C::uk).production_list;
    auto a = offered(C::uk, U::corps, 1);
    auto b = offered(C::uk, U::army, 2);
    auto c = offered(C::uk, U::sub, 3);
    // The first unit goes into the empty queue, b arrives in January and goes before it, and c
    // passes b but stops in front of a, which arrives on the same day. The order is b, c, a.
    file_in_production_list(country(C::uk), a, Date(1941, 3, 1));
    file_in_production_list(country(C::uk), b, Date(1941, 1, 1));
    file_in_production_list(country(C::uk), c, Date(1941, 3, 1));
    ASSERT_EQ(queue.count(), 3);
    EXPECT_EQ(queue.i_th(1)->unit->id, U::army);
    EXPECT_EQ(queue.i_th(2)->unit->id, U::sub); // the later of the same day stands first
    EXPECT_EQ(queue.i_th(3)->unit->id, U::corps);
    EXPECT_NE(queue.i_th(3)->unit.get(), a.get()); // a copy of its own
}

TEST_F(PurchaseCommitTest, ABoughtUnitIsPaidForNamedAndQueuedForItsArrival)
{
    game->options->production_delay = true;
    // The entry of a type stands at its id plus one, as i_th() counts from 1. The 50 is the
    // percentage that halves the army's delay below.
    campaign().reinforce_reformation_list.i_th(U::army + 1)->reformation_delay = 50;
    country(C::uk).unit_build_info->name_array.item(U::army).extend("5th Army*");
    // put() takes the value first and the index second. One month gives 30 days; four months for
    // the army give 120, halved to 60 by the reformation percentage.
    for (const int id : {C::uk, C::canada}) {
        Array<int>& months = country(id).unit_build_info->delay_array;
        months.put(1, U::hq);
        months.put(1, U::corps);
        months.put(4, U::army);
    }
    struct Case {
        int buyer, type;
        std::string field, list_name;
        int payer, days;
        std::string name, listed;
    };
    // The trailing underscore of the field isn't part of the name: it is dropped, and a field
    // holding nothing else counts as cleared. The rows share one game, so names filed by one row
    // are still there for the next.
    const Case cases[] = {
        {C::uk, U::corps, "3rd Corps_", "", C::uk, 30, "3rd Corps", "3rd Corps"},      // typed freely
        {C::uk, U::army, "5th Army*", "5th Army*", C::uk, 60, "5th Army", "5th Army"}, // formed again: half the delay
        {C::uk, U::hq, "_", "", C::uk, 30, "HQ 1", "HQ 1"},                            // an HQ whose field was cleared
        {C::canada, U::corps, "1st Canadian_", "", C::uk, 30, "1st Canadian", "1st Canadian"}, // the parent pays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const int mpp_before = country(c.payer).mpp;
        const int queued_before = country(c.buyer).production_list.count();
        const std::shared_ptr<Unit> unit = offered(c.buyer, c.type, 40);
        commit_unit_purchase(*game, unit, c.buyer, c.field, c.list_name, "HQ");
        EXPECT_EQ(country(c.payer).mpp, mpp_before - 40);
        EXPECT_EQ(unit->name, c.name);
        EXPECT_TRUE(game->build_list_has_unit_name(c.buyer, c.type, c.listed));
        ASSERT_EQ(country(c.buyer).production_list.count(), queued_before + 1);
        // Found by name because the place in the queue depends on the arrival date, not on the
        // order of buying.
        std::shared_ptr<ProductionStruct> queued;
        for (const auto& entry : country(c.buyer).production_list)
            if (entry->unit->name == c.name) queued = entry;
        ASSERT_TRUE(queued);
        EXPECT_EQ(queued->date, campaign().date.plus_days(c.days));
        EXPECT_NE(queued->unit, unit); // the queue holds a copy
    }
    // Forming the army again renamed its marked entry, so the same destroyed army can't be picked
    // a second time.
    EXPECT_FALSE(game->build_list_has_unit_name(C::uk, U::army, "5th Army*"));
}

TEST(PurchaseCommit, ThePlacedUnitHasItsParentsControlItsNationsPictureAndTheInitialMorale)
{
    const std::shared_ptr<Campaign> campaign = fixtures::small_campaign();
    // Kept in tenths: 650 puts a unit on the map with a morale of 65.0.
    campaign->morale->initial_morale = 650;
    struct Case {
        int country_id, type, level;
        int nation_set, control_id, index;
    };
    // A minor gets its parent's control id, Germany for Hungary and the UK for Canada, while the
    // picture index follows its own nation set.
    const Case cases[] = {
        {C::uk, U::corps, 0, 1, C::uk, 2},
        {C::uk, U::tank_group, 3, 1, C::uk, 14},
        {C::uk, U::strategic_bombers, 5, 1, C::uk, 34},
        {C::uk, U::battleship, 0, 1, C::uk, 35},
        {C::germany, U::hq, 0, 5, C::germany, 181},
        {C::germany, U::air_fleet, 2, 5, C::germany, 199},
        {C::italy, U::sub, 0, 6, C::italy, 264},
        {C::hungary, U::army, 0, 8, C::germany, 318},       // an Axis minor
        {C::canada, U::tactical_bombers, 1, 7, C::uk, 294}, // an Allied minor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "country " << c.country_id << ", type " << c.type);
        auto bought = fixtures::unit(*campaign->country_array.item(c.country_id), c.type, "Bought");
        bought->set_level_1(c.level);
        // Control and morale start at values the placed unit must not end up with, so the checks
        // show that placing sets both, and does so on the copy.
        bought->set_control_id(0);
        bought->set_morale(12.0f);
        EXPECT_EQ(nation_set_of(*campaign, *bought), c.nation_set);
        const std::shared_ptr<Unit> placed = unit_placed_from_purchase(*campaign, *bought);
        ASSERT_NE(placed, bought);
        EXPECT_EQ(placed->control_id, c.control_id);
        EXPECT_EQ(placed->index, c.index);
        EXPECT_FLOAT_EQ(placed->morale, 65.0f);
        EXPECT_EQ(placed->name, "Bought");
        // The bought unit in the production list stays as it was.
        EXPECT_EQ(bought->control_id, 0);
        EXPECT_FLOAT_EQ(bought->morale, 12.0f);
    }
    // A neutral's units have the neutrals' pictures.
    EXPECT_EQ(nation_set_of(*campaign, *fixtures::unit(*campaign->country_array.item(C::sweden), U::corps, "")), 0);
}

} // namespace purchase_commit_test
} // namespace qvk
