// The diplomacy screen: which majors and countries it lists, the price of a chit, buying one (confirmed,
// refused, too dear), removing one, the arrows at their limits, and choosing another major.
#include "dialogs/reports/diplomacy_dialog.h"

#include <gtest/gtest.h>

#include "model/campaign.h"
#include "repainted.h"
#include "rules/game.h"
#include "splash_fixture.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"

namespace qvk::testing {
namespace diplomacy_dialog_test {

using C = CountryIdConstants;
using A = PoliticalAlignmentConstants;

class DiplomacyScreen : public SplashTest {
protected:
    void SetUp() override
    {
        SplashTest::SetUp();
        dialog.main_window = &window;
        window.game->campaign->axis_turn = false;
        for (int id = C::uk; id <= C::italy; ++id) {
            country(id).diplomacy->chit_array = Array<int>(0, C::highest_id);
            set_prices(id, 0, 0, 0, 0);
        }
        // Poland (neutral) and Spain (leaning to the Axis) hold a capital and are not at war; the USA is on
        // the Allied side and not at war yet.
        for (int id : {C::poland, C::spain, C::usa})
            country(id).capitals_list.extend(std::make_shared<MapPosition>(1, 1));
        country(C::spain).alignment = A::axis;
        country(C::usa).activation = 40;
        set_prices(C::uk, 10, 20, 30, 40);
    }
    Country& country(int id) { return *window.game->campaign->country_array.item(id); }
    void set_prices(int id, int minor_friendly, int minor_enemy, int major_friendly, int major_enemy)
    {
        qvk::Diplomacy& d = *country(id).diplomacy;
        d.minor_friendly_cost = minor_friendly;
        d.minor_enemy_cost = minor_enemy;
        d.major_friendly_cost = major_friendly;
        d.major_enemy_cost = major_enemy;
    }
    int chits(int major, int target) { return country(major).diplomacy->chits_on(target); }

    // Opens the screen, plays the input once it shows, and closes it with Escape: at once, or once it has
    // painted again after a message box.
    void run(std::function<void(Scripted<DiplomacyDialog>&)> input, bool box_opens = false)
    {
        dialog.shown = false;
        dialog.paints = 0;
        dialog.when_shown = [&, input, box_opens](auto& d) {
            input(d);
            if (!box_opens) escape();
        };
        dialog.when_repainted = [](auto&) { escape(); };
        dialog.activate_dialog(window);
    }

    Repainted<DiplomacyDialog> dialog;
};

TEST_F(DiplomacyScreen, AChitCostsTheFriendlyOrTheEnemyPriceOfAMajorOrAMinor)
{
    Country& uk = country(C::uk);
    const struct {
        int target;
        Alignment alignment;
        int price;
    } cases[] = {
        {C::usa, A::allied, 30},     // a major of its own side
        {C::germany, A::axis, 40},   // a major of the other side
        {C::canada, A::allied, 10},  // a minor of its own side
        {C::spain, A::axis, 20},     // a minor of the other side
        {C::poland, A::neutral, 20}, // a neutral takes the enemy price
        {C::ussr, A::neutral, 40},
    };
    for (const auto& c : cases) {
        country(c.target).alignment = c.alignment;
        EXPECT_EQ(DiplomacyDialog::chit_price(uk, country(c.target), c.target), c.price) << c.target;
    }
}

TEST_F(DiplomacyScreen, TheSideToMoveSeesItsMajorsAtWarAndTheCountriesNotAtWarWithACapital)
{
    const struct {
        const char* what;
        bool axis_turn, game_over;
        int surrendered; // a major, or 0
        std::vector<int32_t> majors;
    } cases[] = {
        {"the Allied turn", false, false, 0, {C::uk, C::france, C::ussr}},
        {"the Axis turn", true, false, 0, {C::germany, C::italy}},
        {"a surrendered major", false, false, C::france, {C::uk, C::ussr}},
        {"the war decided: both sides, the surrendered too",
         true,
         true,
         C::france,
         {C::uk, C::france, C::ussr, C::germany, C::italy}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window.game->campaign->axis_turn = c.axis_turn;
        window.game->campaign->game_over = c.game_over;
        for (int id = C::uk; id <= C::italy; ++id) country(id).surrendered = id == c.surrendered;
        dialog.initialize_major_country_list();
        EXPECT_EQ(dialog.flags.major_country_list, c.majors);
    }
    // The USA (Allied, not at war) is listed among the countries in italics; a neutral major is not; the
    // minors follow whatever their side, and a country at war or without a capital is never listed.
    country(C::ussr).activation = 50;
    country(C::ussr).alignment = A::neutral;
    country(C::ussr).capitals_list.extend(std::make_shared<MapPosition>(2, 2));
    country(C::canada).capitals_list.extend(std::make_shared<MapPosition>(3, 3));
    country(C::canada).activation = Country::at_war;
    dialog.initialize_country_list();
    EXPECT_EQ(dialog.country_list, (std::vector<int32_t>{C::usa, C::poland, C::spain}));
}

TEST_F(DiplomacyScreen, AConfirmedChitCostsItsPriceAndARefusedOrTooDearOneNothing)
{
    const struct {
        const char* what;
        int mpp;
        int answer_key; // to the box that opens
        int chits_after, mpp_after;
    } cases[] = {
        {"price equal to the stock, confirmed", 30, VirtualKey::enter, 1, 0},
        {"confirmed", 100, VirtualKey::enter, 1, 70},
        {"refused", 100, VirtualKey::escape, 0, 100},
        {"one MPP short: the warning", 29, VirtualKey::enter, 0, 29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        country(C::uk).mpp = c.mpp;
        country(C::uk).diplomacy->chit_array.put(0, C::usa);
        run(
            [&](auto& d) {
                EXPECT_EQ(d.country_list.front(), C::usa);
                EXPECT_EQ(d.last_country_selected, C::usa);
                click(d.diplomacy_up_arrow_rectangle());
                test_input::key_press(c.answer_key, c.answer_key);
            },
            true);
        EXPECT_EQ(chits(C::uk, C::usa), c.chits_after);
        EXPECT_EQ(country(C::uk).mpp, c.mpp_after);
        EXPECT_TRUE(dialog.painted) << "drawn anew once the box closed";
    }
    EXPECT_TRUE(window.logged.empty());
}

TEST_F(DiplomacyScreen, ARemovedChitGivesNoMppBackAndTheArrowsKeepToTheirLimits)
{
    country(C::uk).mpp = 500;
    country(C::uk).diplomacy->chit_array.put(2, C::poland);
    run([&](auto& d) {
        click(d.major_flag_rectangle(1));  // the selected major: nothing changes
        click(d.country_row_rectangle(2)); // Poland
        click(d.diplomacy_down_arrow_rectangle());
        d.then([&] {
            EXPECT_EQ(d.last_country_selected, C::poland);
            EXPECT_EQ(chits(C::uk, C::poland), 1);
            keep_picture(*d.screen(), "diplomacy_dialog");
        });
        // Spain has no chit of the UK: the down arrow does nothing there.
        click(d.country_row_rectangle(3));
        click(d.diplomacy_down_arrow_rectangle());
    });
    EXPECT_EQ(chits(C::uk, C::poland), 1);
    EXPECT_EQ(chits(C::uk, C::spain), 0);
    EXPECT_EQ(country(C::uk).mpp, 500);

    // All five chits placed: the up arrow opens no box and buys nothing (the Escape closes the screen).
    country(C::uk).diplomacy->chit_array.put(5, C::poland);
    run([&](auto& d) { click(d.diplomacy_up_arrow_rectangle()); });
    EXPECT_EQ(country(C::uk).diplomacy->total_diplomacy_chits(), 5);
    EXPECT_EQ(country(C::uk).mpp, 500);

    // Once the war is decided neither arrow does anything.
    window.game->campaign->game_over = true;
    country(C::uk).diplomacy->chit_array.put(1, C::poland);
    run([&](auto& d) {
        click(d.country_row_rectangle(2));
        click(d.diplomacy_down_arrow_rectangle());
        click(d.diplomacy_up_arrow_rectangle());
    });
    EXPECT_EQ(chits(C::uk, C::poland), 1);
    EXPECT_EQ(country(C::uk).mpp, 500);
}

TEST_F(DiplomacyScreen, AnotherMajorStartsOnTheFirstCountryAndShowsItsOwnChits)
{
    country(C::france).diplomacy->chit_array.put(3, C::spain);
    country(C::uk).diplomacy->chit_array.put(1, C::spain);
    country(C::uk).diplomacy->influence = 5;
    country(C::france).diplomacy->influence = 4;
    run([&](auto& d) {
        click(d.country_row_rectangle(3));
        click(d.major_flag_rectangle(2));
        d.then([&] {
            EXPECT_EQ(d.flags.last_major_selected, C::france);
            EXPECT_EQ(d.last_country_selected, C::usa);
            // The frame stands round the second flag on the screen; the buffer never holds it.
            const Rect flag = d.major_flag_rectangle(2);
            EXPECT_EQ(d.screen()->pixel(flag.left - 5, flag.top - 5), rgb(250, 220, 60));
            EXPECT_EQ(d.screen()->pixel(flag.left + 3, flag.top + 3), flag_color(C::france));
        });
    });
    EXPECT_TRUE(window.logged.empty());
}

TEST_F(DiplomacyScreen, ASideWithNoMajorAtWarShowsOnlyTheButton)
{
    window.game->campaign->axis_turn = true;
    country(C::germany).activation = 50;
    country(C::italy).surrendered = true;
    run([&](auto& d) {
        EXPECT_TRUE(d.flags.major_country_list.empty());
        EXPECT_EQ(d.flags.last_major_selected, 0);
        click(d.country_row_rectangle(1));
        click(d.diplomacy_up_arrow_rectangle());
    });
    EXPECT_EQ(country(C::germany).diplomacy->total_diplomacy_chits(), 0);
    EXPECT_TRUE(window.logged.empty());
}

} // namespace diplomacy_dialog_test
} // namespace qvk::testing
