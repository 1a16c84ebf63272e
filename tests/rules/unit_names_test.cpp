/*
 * Checks two separate stores of unit names. One is the units that exist, on the map, as cargo or
 * in the production queue, which are counted and searched by country and type. The other is the
 * build list of a country, where ordinary types have a list of plain names each and HQs have one
 * list of names with ratings. The tests change the lists through the game and read them back from
 * the campaign it shares with the fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/rules_game.h"
#include "fixtures/small_campaign.h"
#include "support/country_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace unit_names_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

class UnitNames : public ::testing::Test {
protected:
    // Members are initialised in the order of declaration, so the campaign has to stand before the
    // game that is built from it.
    std::shared_ptr<Campaign> campaign = fixtures::small_campaign();
    std::unique_ptr<Game> game = fixtures::game_of(campaign);

    Country& country(int id) { return *campaign->country_array.item(id); }

    std::vector<std::string> names(int country_id, int type) const
    {
        const auto& list = campaign->country_array.item(country_id)->unit_build_info->name_array.item(type);
        return {list.begin(), list.end()};
    }
    std::vector<std::pair<std::string, int>> hqs(int country_id) const
    {
        std::vector<std::pair<std::string, int>> entries;
        for (const auto& hq : campaign->country_array.item(country_id)->unit_build_info->hq_list)
            entries.emplace_back(hq->name, hq->rating);
        return entries;
    }
    void set_hq_list(int country_id, std::initializer_list<std::pair<std::string, int>> entries)
    {
        auto& list = country(country_id).unit_build_info->hq_list;
        list.wipe_out();
        for (const auto& [name, rating] : entries) {
            auto hq = std::make_shared<HqStruct>();
            hq->make_hq_struct(name, rating);
            // Places in the list count from 1, so count() + 1 is the place behind the last entry:
            // 1 for an empty list, 3 when two are there. The entries keep the order given.
            list.insert_at(hq, list.count() + 1);
        }
    }
};

TEST_F(UnitNames, ATransportCountsAsTheUnitItCarriesAndAsItselfForItsOwnType)
{
    auto transport = std::static_pointer_cast<Transport>(fixtures::unit(country(C::germany), U::transport, "Sealion"));
    transport->unit = fixtures::unit(country(C::germany), U::corps, "XIX Corps");
    campaign->unit_map.put(transport, 5, 1);
    // Germany has no corps of its own in the small campaign, so the one counted here can only be
    // the cargo.
    EXPECT_EQ(game->number_of_unit_type(C::germany, U::corps), 1);
    EXPECT_TRUE(game->has_unit_name(C::germany, U::corps, "XIX Corps"));
    EXPECT_FALSE(game->has_unit_name(C::germany, U::corps, "Sealion"));
    // Its cargo is no transport, so for the transport type the transport itself is matched.
    EXPECT_EQ(game->number_of_unit_type(C::germany, U::transport), 1);
    EXPECT_TRUE(game->has_unit_name(C::germany, U::transport, "Sealion"));
    // The transport's own country decides, not its cargo's.
    transport->unit->country_id = C::italy;
    EXPECT_EQ(game->number_of_unit_type(C::germany, U::corps), 1);
    EXPECT_EQ(game->number_of_unit_type(C::italy, U::corps), 0);
    // The small campaign's British transport carries a tank group.
    EXPECT_EQ(game->number_of_unit_type(C::uk, U::tank_group), 1);
    EXPECT_TRUE(game->has_unit_name(C::uk, U::tank_group, "7th Armoured"));
}

TEST_F(UnitNames, AnEmptyTransportCountsAsATransport)
{
    auto transport = std::static_pointer_cast<Transport>(campaign->unit_map.item(5, 3));
    // With no cargo to match by, the transport has to answer with its own type and name; the null
    // must not be followed.
    transport->unit = nullptr;
    EXPECT_EQ(game->number_of_unit_type(C::uk, U::transport), 1);
    EXPECT_TRUE(game->has_unit_name(C::uk, U::transport, "Convoy"));
}

TEST_F(UnitNames, UnitsInTheProductionQueueCountAndTheirNamesAreInUse)
{
    EXPECT_EQ(game->number_of_unit_type(C::germany, U::sub), 1); // U-47, bought and not yet arrived
    EXPECT_TRUE(game->has_unit_name(C::germany, U::sub, "U-47"));
    EXPECT_EQ(game->number_of_unit_type(C::germany, U::battleship), 1); // Bismarck, on the map
    EXPECT_EQ(game->number_of_unit_type(C::germany, U::corps), 0);
    EXPECT_EQ(game->number_of_unit_type(C::italy, U::sub), 0);
}

TEST_F(UnitNames, ANameOfAnotherTypeOrCountryIsNotInUse)
{
    // The same name is asked for four times, and type, country and spelling must all agree for it
    // to be in use.
    EXPECT_TRUE(game->has_unit_name(C::uk, U::corps, "1st Corps"));
    EXPECT_FALSE(game->has_unit_name(C::uk, U::army, "1st Corps"));
    EXPECT_FALSE(game->has_unit_name(C::france, U::corps, "1st Corps"));
    EXPECT_FALSE(game->has_unit_name(C::uk, U::corps, "1st corps")); // names compare exactly
}

TEST_F(UnitNames, ANewHqGoesAfterTheRatedOnesAndBeforeTheUnrated)
{
    set_hq_list(C::uk, {{"Alexander", 8}, {"Wavell", 5}, {"Gort", 0}});
    // The new HQ enters with rating 0, in front of the first entry rated 0. Here that is place 3,
    // behind the ratings 8 and 5 and before Gort. Adding looks for no duplicates, so a second Gort
    // can come in below.
    game->add_build_list_name(C::uk, U::hq, "Slim");
    using E = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(hqs(C::uk), (E{{"Alexander", 8}, {"Wavell", 5}, {"Slim", 0}, {"Gort", 0}}));
    game->add_build_list_name(C::uk, U::hq, "Gort"); // a name already there: the new copy stands first
    EXPECT_EQ(hqs(C::uk), (E{{"Alexander", 8}, {"Wavell", 5}, {"Gort", 0}, {"Slim", 0}, {"Gort", 0}}));
    EXPECT_TRUE(game->build_list_has_unit_name(C::uk, U::hq, "Slim"));
    EXPECT_FALSE(game->build_list_has_unit_name(C::uk, U::hq, "Patton"));
}

TEST_F(UnitNames, ANewNameGoesInAlphabeticalOrderBeforeItsEquals)
{
    auto& list = country(C::uk).unit_build_info->name_array.item(U::army);
    list.wipe_out();
    list.extend("A");
    list.extend("C");
    // B goes in front of C, the first entry that does not sort before it; D finds no such entry
    // and goes to the end. This relies on the list being in order already.
    game->add_build_list_name(C::uk, U::army, "B");
    EXPECT_EQ(names(C::uk, U::army), (std::vector<std::string>{"A", "B", "C"}));
    game->add_build_list_name(C::uk, U::army, "C");
    game->add_build_list_name(C::uk, U::army, "D");
    EXPECT_EQ(names(C::uk, U::army), (std::vector<std::string>{"A", "B", "C", "C", "D"}));
    EXPECT_TRUE(game->build_list_has_unit_name(C::uk, U::army, "B"));
    EXPECT_FALSE(game->build_list_has_unit_name(C::uk, U::corps, "B"));
}

TEST_F(UnitNames, RemovingANameRemovesEveryEntryOfIt)
{
    game->add_build_list_name(C::uk, U::corps, "1st Corps"); // now twice, before "2nd Corps"
    game->remove_build_list_name(C::uk, U::corps, "1st Corps");
    EXPECT_EQ(names(C::uk, U::corps), (std::vector<std::string>{"2nd Corps"}));
    // The two Gorts stand apart and have different ratings, 4 and 0. Neither the gap nor the
    // rating spares one of them.
    set_hq_list(C::uk, {{"Gort", 4}, {"Wavell", 3}, {"Gort", 0}});
    game->remove_build_list_name(C::uk, U::hq, "Gort");
    EXPECT_EQ(hqs(C::uk), (std::vector<std::pair<std::string, int>>{{"Wavell", 3}}));
}

TEST_F(UnitNames, ARenamedEntryKeepsItsPlaceAndRating)
{
    game->replace_build_list_name(C::uk, U::corps, "1st Corps", "9th Corps");
    EXPECT_EQ(names(C::uk, U::corps), (std::vector<std::string>{"9th Corps", "2nd Corps"})); // not re-sorted
    // Replacing a name by itself has to leave the list as it was, with the entry neither lost nor
    // doubled.
    game->replace_build_list_name(C::uk, U::corps, "2nd Corps", "2nd Corps");
    EXPECT_EQ(names(C::uk, U::corps), (std::vector<std::string>{"9th Corps", "2nd Corps"}));
    game->replace_build_list_name(C::uk, U::hq, "Alexander", "Slim");
    EXPECT_EQ(hqs(C::uk), (std::vector<std::pair<std::string, int>>{{"Montgomery", 5}, {"Slim", 3}}));
}

TEST_F(UnitNames, TheHqRatingIsTheFirstNonZeroRatingOfTheName)
{
    set_hq_list(C::uk, {{"Gort", 0}, {"Wavell", 9}, {"Gort", 6}, {"Gort", 2}, {"Slim", 0}});
    // The search passes over the first Gort, rated 0, stops at 6 and never gets to 2. A result of
    // 0 has two meanings: Slim is listed without a rating, Patton is not listed at all.
    EXPECT_EQ(game->build_list_hq_rating(C::uk, U::corps, "Gort"), 6); // the type is not looked at
    EXPECT_EQ(game->build_list_hq_rating(C::uk, U::hq, "Wavell"), 9);
    EXPECT_EQ(game->build_list_hq_rating(C::uk, U::hq, "Slim"), 0);
    EXPECT_EQ(game->build_list_hq_rating(C::uk, U::hq, "Patton"), 0);
}

} // namespace unit_names_test
} // namespace qvk
