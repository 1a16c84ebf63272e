// The purchase dialog over a game of the small campaign: what it offers, buying, the level arrows, the
// name field and its ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "dialogs/production/purchase_unit_dialog.h"
#include "fixtures/build_folders.h"
#include "model/country.h"
#include "model/production_struct.h"
#include "model/research.h"
#include "model/unit_build_struct.h"
#include "production_fixture.h"
#include "support/country_ids.h"
#include "support/options.h"
#include "support/research_areas.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace purchase_unit_dialog_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

class PurchaseUnitDialogTest : public ProductionTest {
protected:
    void SetUp() override
    {
        ProductionTest::SetUp();
        // The unit templates come from the sample data's sprite data files.
        window.set_game(
            fixtures::game_of(fixtures::small_campaign(), std::string(qvk::fixtures::build_folder()) + "/data/"));
        window.game->options->production_delay = true;
        Campaign& c = campaign();
        c.axis_turn = false;
        c.date = Date(1941, 6, 1);
        for (auto& country : c.country_array)
            if (country) {
                country->production_list = {};
                country->research->level_array.put(0, ResearchConstants::production_technology);
            }
        uk().mpp = 500;
    }
    Country& uk() { return *campaign().country_array.item(C::uk); }
    Point row_centre(const Rect& r) { return centre(r); }
    static void press(const Rect& r) { test_input::left_button_down(centre(r).x, centre(r).y); }
    static void release(const Rect& r) { test_input::left_button_up(centre(r).x, centre(r).y); }
};

TEST_F(PurchaseUnitDialogTest, OpeningOffersTheMajorsOfTheSideToMoveAndAnHqWithItsRatingInThePrice)
{
    Scripted<PurchaseUnitDialog> dialog;
    std::string cost_line_amount;
    dialog.when_shown = [&](PurchaseUnitDialog& d) {
        EXPECT_EQ(d.flag_strip.major_country_list, (std::vector<int32_t>{C::uk, C::france, C::usa, C::ussr}));
        EXPECT_EQ(d.flag_strip.last_major_selected, C::uk);
        EXPECT_EQ(d.country_list.front(), C::uk);
        EXPECT_EQ(d.last_unit_selected, U::hq);
        ASSERT_TRUE(d.unit);
        // Montgomery commands on the map already; the next HQ of the list is Alexander, rating 3, and
        // costs its base of 100 and 5 % of it for each rating point.
        EXPECT_EQ(d.name_text(), "Alexander_");
        EXPECT_EQ(d.unit->cost, 115);
        EXPECT_EQ(d.purchase_button_states[0], 0);
        escape();
    };
    dialog.activate_dialog(window);
}

TEST_F(PurchaseUnitDialogTest, BuyingACorpsPaysItsCostFilesItWithItsArrivalDateAndTakesItsNameFromTheList)
{
    Scripted<PurchaseUnitDialog> dialog;
    int32_t cost = 0;
    std::string bought_name, next_name;
    dialog.when_shown = [&](Scripted<PurchaseUnitDialog>& d) {
        click(d.unit_row_rectangle(2)); // the corps
        d.then([&] {
            ASSERT_TRUE(d.unit);
            EXPECT_EQ(d.unit->id, U::corps);
            cost = d.unit->cost;
            bought_name = d.name_text().substr(0, d.name_text().size() - 1);
            click(d.button_rectangles()[0]);
            d.then([&] {
                // The dialog stays open with a fresh corps and the next name.
                ASSERT_TRUE(d.unit);
                EXPECT_NE(d.name_text(), bought_name + "_");
                next_name = d.name_text();
                escape();
            });
        });
    };
    dialog.activate_dialog(window);
    EXPECT_GT(cost, 0);
    EXPECT_EQ(uk().mpp, 500 - cost);
    // The message line names the unit bought, not what the name field offers next.
    const std::string said = window.localized_text("#UNIT_BOUGHT_TEXT=") + " " + bought_name + " ";
    const auto message = std::find_if(window.messages.begin(), window.messages.end(),
                                      [&](const std::string& m) { return m.starts_with(said); });
    ASSERT_NE(message, window.messages.end()) << said;
    const std::string next = next_name.substr(0, next_name.size() - 1); // without the field's caret
    if (!next.empty()) {
        EXPECT_EQ(message->find(next), std::string::npos) << next;
    }
    ASSERT_EQ(uk().production_list.count(), 1);
    const ProductionStruct& entry = *uk().production_list.i_th(1);
    EXPECT_EQ(entry.unit->name, bought_name);
    EXPECT_EQ(bought_name, "2nd Corps"); // the 1st Corps stands on the map
    // The small campaign's corps take two months: delay 1 + type 1.
    EXPECT_EQ(entry.date, Date(1941, 6, 1).plus_days(60));
    EXPECT_EQ(entry.unit->country_id, C::uk);
    EXPECT_TRUE(window.new_units_dialog_popup); // Escape closed it as the close button does
}

TEST_F(PurchaseUnitDialogTest, EscapeClosesLikeTheCloseButtonLettingEverythingGo)
{
    Scripted<PurchaseUnitDialog> dialog;
    dialog.when_shown = [&](PurchaseUnitDialog&) { escape(); };
    window.new_units_dialog_popup = false;
    dialog.activate_dialog(window);
    EXPECT_TRUE(window.new_units_dialog_popup);
    EXPECT_FALSE(dialog.client_dc);
    EXPECT_FALSE(dialog.flag_strip.highlight_buffer_dc);
    EXPECT_FALSE(dialog.unit_box_buffer.dc);
    EXPECT_FALSE(dialog.arrows.small_arrows_bitmap);
}

TEST_F(PurchaseUnitDialogTest, LevelArrowsStepWithinResearchAndAPressReleasedElsewhereIsDropped)
{
    // The corps' second level follows anti-tank weapons; the small campaign's UK has reached 9 there.
    Scripted<PurchaseUnitDialog> dialog;
    bool down_armed_at_start = true, up_kept_after_miss = true;
    int32_t initial = -1, after_miss = -1, after_step = -1, after_down = -1;
    dialog.when_shown = [&](Scripted<PurchaseUnitDialog>& d) {
        click(d.unit_row_rectangle(2));
        d.then([&] {
            const Rect up = d.arrows.up_arrow(d.level_arrows_rectangle(2));
            const Rect down = d.arrows.down_arrow(d.level_arrows_rectangle(2));
            initial = d.unit->level_2;
            press(down); // at its lowest: refused
            d.then([&, up, down] {
                down_armed_at_start = d.down_arrow_down[2];
                release(down);
                press(up);
                release(d.unit_box_rectangle()); // let go elsewhere
                d.then([&, up, down] {
                    up_kept_after_miss = d.up_arrow_down[2];
                    after_miss = d.unit->level_2;
                    release(up); // a release with no press before it
                    click(up);
                    d.then([&, down] {
                        after_step = d.unit->level_2;
                        click(down);
                        d.then([&] {
                            after_down = d.unit->level_2;
                            escape();
                        });
                    });
                });
            });
        });
    };
    dialog.activate_dialog(window);
    EXPECT_FALSE(down_armed_at_start);
    EXPECT_FALSE(up_kept_after_miss);
    EXPECT_EQ(after_miss, initial);
    EXPECT_EQ(after_step, initial + 1);
    EXPECT_EQ(after_down, initial);
}

TEST_F(PurchaseUnitDialogTest, TheNameFieldTakesTypedTextButNeverADestroyedMark)
{
    Scripted<PurchaseUnitDialog> dialog;
    std::string typed;
    dialog.when_shown = [&](Scripted<PurchaseUnitDialog>& d) {
        click(d.unit_row_rectangle(3)); // an army: its list has no names
        d.then([&] {
            for (const char c : std::string("7*th*")) test_input::character(c);
            test_input::character(CharacterCode::backspace);
            for (const char c : std::string("h Army*")) test_input::character(c);
            d.then([&] {
                typed = d.name_text();
                escape();
            });
        });
    };
    dialog.activate_dialog(window);
    EXPECT_EQ(typed, "7th Army_");
}

TEST_F(PurchaseUnitDialogTest, AMajorWithoutEnoughMppShowsThePriceInPinkAndTheBuyButtonRefuses)
{
    uk().mpp = 10;
    Scripted<PurchaseUnitDialog> dialog;
    int32_t state = -1;
    dialog.when_shown = [&](Scripted<PurchaseUnitDialog>& d) {
        state = d.purchase_button_states[0];
        click(d.button_rectangles()[0]);
        test_input::key_press(VirtualKey::enter, CharacterCode::enter);
        d.then([&] { escape(); });
    };
    dialog.activate_dialog(window);
    EXPECT_EQ(state, 4);
    EXPECT_EQ(uk().mpp, 10);
    EXPECT_TRUE(uk().production_list.is_empty());
}

} // namespace purchase_unit_dialog_test
} // namespace qvk::testing
