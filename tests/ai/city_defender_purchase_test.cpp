// The corps the computer buys for an empty town that no unit could reach: its price, whose unit it is, the
// build limits, the production queue, the announcement and the fog of war, on a drawn map of British land.
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "ai/passes/protective_choices.h"
#include "ai/passes/protective_movement.h"
#include "ai/protective_fixture.h"
#include "model/land_unit.h"
#include "model/production_struct.h"
#include "model/reinforce_reformation_struct.h"
#include "support/research_areas.h"

namespace qvk::testing {
namespace city_defender_purchase_test {

const MapPosition target(6, 5);

// The UK's capital at (2, 2) and an empty city at (6, 5) for which a corps is bought.
struct Purchase : ProtectiveMap {
    Purchase()
    {
        town(2, 2, R::capital);
        country(C::uk).capitals_list.extend(std::make_shared<MapPosition>(2, 2));
        town(6, 5);
        // Every country gets money, room for five corps and a price of 100, so a case can pick its
        // owner and controller freely and override just what it tests. put() takes the value
        // first, then the index.
        for (int id = 1; id <= C::highest_id; ++id) {
            country(id).mpp = 500;
            country(id).unit_build_info->limit_array.put(5, U::corps);
            country(id).unit_build_info->cost_array.put(100, U::corps);
        }
    }
    CityDefenderPurchase buy(const char* tag = "(3): ")
    {
        // start() comes first, since the game and window used below are ready only after it. Tests
        // that change options once the game is started repeat these steps by hand.
        start();
        give_corps_pictures();
        return ProtectiveMovement(*game, window->pass_context, *window)
            .purchase_city_defender(target, "#PROTECT_CITIES=", tag);
    }
    std::shared_ptr<Unit> bought() { return campaign->unit_map.item(target.x, target.y); }
    std::string sprite_set_of(const Unit& unit) { return unit.battle_honours.first(); }
};

TEST(CityDefenderPurchase, TheOwnersProductionTechnologyLowersThePrice)
{
    // The discount is increment times level, in percent: 5 times 3 takes 15 percent off 100 and
    // leaves 85. For a base of 50 at level 1 the exact price is 47.5, and 47 is charged. Level 0
    // gives no discount.
    struct Case {
        int base, increment, level, price;
    } cases[] = {
        {100, 5, 3, 85},
        {100, 5, 1, 95},
        {50, 5, 1, 47},
        {100, 5, 0, 100},
    };
    for (const Case& c : cases) {
        Purchase map;
        map.country(C::uk).unit_build_info->cost_array.put(c.base, U::corps);
        map.country(C::uk).research->increment_array.put(c.increment, ResearchConstants::production_technology);
        map.country(C::uk).research->level_array.put(c.level, ResearchConstants::production_technology);
        EXPECT_EQ(map.buy(), CityDefenderPurchase::placed);
        EXPECT_EQ(map.country(C::uk).mpp, 500 - c.price) << c.base << " " << c.increment << " " << c.level;
        ASSERT_TRUE(map.bought());
        EXPECT_EQ(map.bought()->cost, c.base) << "the unit is worth its full price";
    }
}

TEST(CityDefenderPurchase, TheOwnerAndTheControllerDecideWhoseCorpsItIs)
{
    // The discounted price is 95 in every row and the full price 100, so 97 MPP lies between them.
    // For a Canadian city held by the UK, 500 buys a Canadian corps but 97 a British one. For a
    // town Canada holds itself the corps is Canadian either way, but only with 500 does it come
    // under British control.
    struct Case {
        const char* name;
        int owner, controller, controller_mpp;
        int country_id, control_id;
        const char* sprites;
    } cases[] = {
        {"a major's own city", C::uk, C::uk, 500, C::uk, C::uk, "set 1"},
        {"a minor's city whose controller can pay in full", C::canada, C::uk, 500, C::canada, C::uk, "set 7"},
        {"a minor's city whose controller pays the discount only", C::canada, C::uk, 97, C::uk, C::uk, "set 1"},
        {"a major's city held by an ally", C::france, C::uk, 500, C::france, C::france, "set 2"},
        {"a minor's town held by the minor itself", C::canada, C::canada, 500, C::canada, C::uk, "set 7"},
        {"an Axis minor's town held by the minor itself", C::hungary, C::hungary, 500, C::hungary, C::germany, "set 8"},
        {"a minor's own town when it pays the discount only", C::canada, C::canada, 97, C::canada, C::canada, "set 7"},
    };
    for (const Case& c : cases) {
        Purchase map;
        map.campaign->tile_map.write(target.x, target.y)->country_id = c.owner;
        map.campaign->tile_map.write(target.x, target.y)->control_id = c.controller;
        // Only the owner is given the technology, yet the controller is charged 95, which shows
        // that the owner's research sets the price even when another country pays.
        map.country(c.owner).research->increment_array.put(5, ResearchConstants::production_technology);
        map.country(c.owner).research->level_array.put(1, ResearchConstants::production_technology);
        map.country(c.controller).mpp = c.controller_mpp;
        // A minor that holds its town places its units around its own capital: here the town itself.
        if (c.controller == c.owner && c.owner != C::uk)
            map.country(c.owner).capitals_list.extend(std::make_shared<MapPosition>(target));
        // Read after the controller's money is set, because owner and controller may be the same
        // country.
        const int owner_mpp = map.country(c.owner).mpp;
        ASSERT_EQ(map.buy(), CityDefenderPurchase::placed) << c.name;
        const auto corps = map.bought();
        ASSERT_TRUE(corps) << c.name;
        EXPECT_EQ(corps->country_id, c.country_id) << c.name;
        EXPECT_EQ(corps->control_id, c.control_id) << c.name;
        // The pictures follow country_id, not control_id: a Canadian corps under British control
        // still has set 7.
        EXPECT_EQ(map.sprite_set_of(*corps), c.sprites) << c.name;
        EXPECT_EQ(map.country(c.controller).mpp, c.controller_mpp - 95) << c.name << ": the controller pays";
        if (c.owner != c.controller) {
            EXPECT_EQ(map.country(c.owner).mpp, owner_mpp) << c.name;
        }
        EXPECT_EQ(corps->strength, 10);
        EXPECT_EQ(corps->experience, 0.0f);
    }
}
} // namespace city_defender_purchase_test
} // namespace qvk::testing

namespace qvk::testing {
namespace city_defender_purchase_test {

TEST(CityDefenderPurchase, BuildLimitsStopOrMarkThePurchase)
{
    // With a limit of 0 the first corps is already one too many. Hard limits refuse it without
    // charge or message; soft limits let it be placed and record on the unit how far over the
    // limit it is.
    for (const bool soft_limits : {false, true}) {
        Purchase map;
        map.country(C::uk).unit_build_info->limit_array.put(0, U::corps);
        map.start().game.options->soft_build_limits = soft_limits;
        map.give_corps_pictures();
        const CityDefenderPurchase result = ProtectiveMovement(*map.game, map.window->pass_context, *map.window)
                                                .purchase_city_defender(target, "#PROTECT_CITIES=", "(3): ");
        if (!soft_limits) {
            EXPECT_EQ(result, CityDefenderPurchase::none);
            EXPECT_FALSE(map.bought());
            EXPECT_EQ(map.country(C::uk).mpp, 500) << "nothing is paid";
            EXPECT_TRUE(map.window->lines.empty());
        } else {
            ASSERT_EQ(result, CityDefenderPurchase::placed);
            EXPECT_EQ(map.bought()->exceeded_builds, 1) << "the first unit over the limit";
        }
    }
}

TEST(CityDefenderPurchase, TheBuildLimitCountsTheCorpsOfTheCountryOnTheMap)
{
    for (const int corps_on_map : {0, 1}) {
        Purchase map;
        // The corps at (3, 7) uses up the limit of one, so the purchase fails; without it the same
        // purchase succeeds. The altered id below must not disturb the count.
        map.country(C::uk).unit_build_info->limit_array.put(1, U::corps);
        if (corps_on_map) map.unit(3, 7, U::corps);
        // In play a country record's own id holds its surrender worth, never its number.
        map.country(C::uk).id = 250;
        EXPECT_EQ(map.buy(), corps_on_map ? CityDefenderPurchase::none : CityDefenderPurchase::placed) << corps_on_map;
    }
}

TEST(CityDefenderPurchase, WithoutMoneyOrRoomNothingIsBought)
{
    // 99 MPP is one short of the price, and a refused purchase leaves the money untouched. In the
    // second map the money is there, but a fortification on the target is enough for a refusal.
    Purchase poor;
    poor.country(C::uk).mpp = 99;
    EXPECT_EQ(poor.buy(), CityDefenderPurchase::none);
    EXPECT_EQ(poor.country(C::uk).mpp, 99);

    Purchase fortified;
    fortified.town(6, 5, R::fortification);
    EXPECT_EQ(fortified.buy(), CityDefenderPurchase::none);
}

TEST(CityDefenderPurchase, ThePlacedCorpsTakesTheFirstFreeNameAndIsAnnounced)
{
    Purchase map;
    // The list is emptied first so that its order is known. The corps at (1, 8) already bears the
    // first name, so the search has to pass on to the second.
    map.country(C::uk).unit_build_info->name_array.item(U::corps).wipe_out();
    map.country(C::uk).unit_build_info->name_array.item(U::corps).extend("1st Corps");
    map.country(C::uk).unit_build_info->name_array.item(U::corps).extend("2nd Corps");
    map.unit(1, 8, U::corps)->name = "1st Corps";
    ASSERT_EQ(map.buy(), CityDefenderPurchase::placed);
    EXPECT_EQ(map.bought()->name, "2nd Corps");
    EXPECT_EQ(map.window->lines.back(), "Cities(3): 2nd Corps -> City");
    EXPECT_NE(std::find(map.window->news.begin(), map.window->news.end(), "purchase Purchasing... flag 1"),
              map.window->news.end());
    EXPECT_EQ(map.window->news.back(), "mpp");
}

TEST(CityDefenderPurchase, WithProductionDelayTheCorpsIsQueuedAndTheTownStaysEmpty)
{
    Purchase map;
    map.country(C::uk).unit_build_info->delay_array.put(2, U::corps);
    // The delay of two months is cut to 50 percent, so the corps is due in 30 days. The list
    // counts from 1 while unit ids start at 0, hence the + 1.
    map.campaign->reinforce_reformation_list.i_th(U::corps + 1)->reformation_delay = 50;
    map.country(C::uk).unit_build_info->name_array.item(U::corps).wipe_out();
    map.country(C::uk).unit_build_info->name_array.item(U::corps).extend("Lost Corps*");
    map.start().game.options->production_delay = true;
    map.give_corps_pictures();
    // Units the UK bought before, arriving 10, 30 and 60 days on: the corps is filed as every purchase is,
    // in front of the first that does not arrive earlier (the newest of its date first).
    auto& queue = map.country(C::uk).production_list;
    // The reference reaches the list the purchase itself files into. It is emptied so that the
    // count of four below means three waiting units and the new order, which shares day 30 with
    // one of them to test equal dates.
    queue.wipe_out();
    for (const int32_t days : {10, 30, 60}) {
        auto waiting = std::make_shared<ProductionStruct>();
        waiting->unit = std::make_shared<LandUnit>();
        waiting->unit->name = "bought for day " + std::to_string(days);
        waiting->date = map.campaign->date.plus_days(days);
        queue.extend(waiting);
    }
    EXPECT_EQ(ProtectiveMovement(*map.game, map.window->pass_context, *map.window)
                  .purchase_city_defender(target, "#PROTECT_CITIES=", "(3): "),
              CityDefenderPurchase::queued);
    EXPECT_FALSE(map.bought());
    ASSERT_EQ(queue.count(), 4);
    EXPECT_EQ(queue.i_th(1)->unit->name, "bought for day 10");
    EXPECT_EQ(queue.i_th(3)->unit->name, "bought for day 30");
    const ProductionStruct& order = *queue.i_th(2);
    EXPECT_EQ(order.unit->name, "Lost Corps");
    EXPECT_EQ(order.date, map.campaign->date.plus_days(30)) << "half of two months";
    // The name was listed with an asterisk; the purchase uses it without one and the list entry
    // has to match.
    EXPECT_TRUE(map.country(C::uk).unit_build_info->name_array.item(U::corps).has("Lost Corps"));
    // The price is paid when the corps is ordered, not when it arrives.
    EXPECT_EQ(map.country(C::uk).mpp, 400);
    // rfind with position 0 matches only at the start, so this looks for news that begins with the
    // word purchase.
    for (const std::string& news : map.window->news) EXPECT_EQ(news.rfind("purchase", 0), std::string::npos) << news;
}

TEST(CityDefenderPurchase, UnderTheFogOfWarNothingIsAnnouncedAndAnUnseenTownShowsNoLine)
{
    for (const bool seen : {true, false}) {
        Purchase map;
        map.country(C::uk).unit_build_info->name_array.item(U::corps).wipe_out(); // shown by its kind
        map.start().game.options->fog_of_war = true;
        map.campaign->ai_fog_of_war_map.put(seen ? Fog::full_view : Fog::hidden, target.x, target.y);
        map.give_corps_pictures();
        // The corps is placed in both runs; the fog changes only what is shown.
        ASSERT_EQ(ProtectiveMovement(*map.game, map.window->pass_context, *map.window)
                      .purchase_city_defender(target, "#PROTECT_CITIES=", "(C): "),
                  CityDefenderPurchase::placed);
        if (seen) {
            // Comparing the whole vector also rules out a second line. With no name listed the
            // corps appears by its kind, and nothing follows the arrow.
            EXPECT_EQ(map.window->lines, std::vector<std::string>{"Cities(C): Corps -> "});
        } else {
            EXPECT_TRUE(map.window->lines.empty());
        }
        for (const std::string& news : map.window->news)
            EXPECT_EQ(news.rfind("purchase", 0), std::string::npos) << news;
    }
}

} // namespace city_defender_purchase_test
} // namespace qvk::testing
