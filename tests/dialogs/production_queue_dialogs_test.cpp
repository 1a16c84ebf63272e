// The production view of a major and the new units dialog over a game of the small campaign.
#include <gtest/gtest.h>

#include "dialogs/production/new_units_dialog.h"
#include "dialogs/production/production_dialog.h"
#include "model/country.h"
#include "model/production_struct.h"
#include "model/unit_classes.h"
#include "production_fixture.h"
#include "support/country_ids.h"
#include "support/options.h"
#include "support/political_alignments.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace production_queue_dialogs_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

// A window whose placement tiles a test chooses.
class PlacingWindow : public ProductionTestWindow {
public:
    using ProductionTestWindow::ProductionTestWindow;
    // The unit is ignored: the answer is one tile at (1, 1) or an empty list, depending on
    // has_tiles at the moment of the call, so a test must set the flag before the dialog asks.
    PositionList calculate_unit_purchase_placement_list(const Unit&) override
    {
        PositionList list;
        if (has_tiles) list.extend(std::make_shared<MapPosition>(1, 1));
        return list;
    }
    bool has_tiles = true;
};

// Every test starts on the Allied turn of 1 June 1941 with empty queues, so a unit dated in May
// has arrived and one dated in July has not.
class QueueTest : public ProductionTestWith<PlacingWindow> {
protected:
    void SetUp() override
    {
        ProductionTestWith<PlacingWindow>::SetUp();
        campaign().axis_turn = false;
        campaign().date = Date(1941, 6, 1);
        // Emptying the queues makes the counts in the tests come from queue() alone. The array can
        // hold empty slots, hence the check.
        for (auto& c : campaign().country_array)
            if (c) c->production_list = {};
    }
    Country& country(int id) { return *campaign().country_array.item(id); }
    // The returned entry is the same object that stands in the country's list, so a test can still
    // change the unit's level or name after queueing it, as long as it does so before the dialog
    // opens. The country must exist in the campaign.
    std::shared_ptr<ProductionStruct> queue(int country_id, int type, Date date)
    {
        auto entry = std::make_shared<ProductionStruct>();
        entry->unit = new_unit_of_type(type);
        entry->unit->country_id = country_id;
        entry->unit->control_id = country_id;
        // Just two kinds are told apart here: ids from the battleship up are water, everything
        // below is land.
        entry->unit->type_id = type >= U::battleship ? TypeId::water : TypeId::land;
        entry->date = date;
        country(country_id).production_list.extend(entry);
        return entry;
    }
};

// A row covers two months whatever the year: January falls in (1 - 1) / 2 = 0 and December in (12
// - 1) / 2 = 5, which is why the lists at 0 and 5 are the ones looked at.
TEST_F(QueueTest, AFullRowShowsSevenCardsAndPagesOnToTheEighth)
{
    for (int day = 1; day <= 8; ++day) queue(C::uk, U::corps, Date(1942, 1, day));
    queue(C::uk, U::tank_group, Date(1941, 12, 24))->unit->level_1 = 2;
    Scripted<GameProductionDialog> dialog;
    ColorRef counter = 0, picture = 0;
    size_t row_1 = 0, row_6 = 0;
    int32_t offset_after_down = -1, offset_after_second_down = -1;
    dialog.when_shown = [&](Scripted<GameProductionDialog>& d) {
        row_1 = d.production_lists[0].size();
        row_6 = d.production_lists[5].size();
        const Rect area = d.production_list_area_rectangle();
        // As each sprite is drawn in a colour of its own, a single pixel names it. This one is 3
        // from the left edge, before the picture begins at 9, and 86 - 60 = 26 below the top.
        counter = d.client_dc->get_pixel(area.left + 3, area.top + 86 - 60); // left of the picture
        // Well inside the picture, 47 across and 36 down, away from the key-coloured corner pixel
        // that a transparent copy leaves out.
        picture = d.client_dc->get_pixel(area.left + 9 + 38, area.top + 86 - 80 + 30);
        click(d.production_page_down_rectangle(1));
        // The offset is read in a following step, once the click has been worked through; reading
        // it right after click() would still give the old page.
        d.then([&] {
            offset_after_down = d.list_offsets[0];
            click(d.production_page_down_rectangle(1)); // the last page: nothing more
            d.then([&] {
                offset_after_second_down = d.list_offsets[0];
                escape();
            });
        });
    };
    EXPECT_EQ(dialog.activate_dialog(window, C::uk), 2); // Escape closes the view
    EXPECT_EQ(row_1, 8u);
    EXPECT_EQ(row_6, 1u);
    EXPECT_EQ(counter, counter_colour(1)); // the UK's colour, land style 0
    EXPECT_EQ(picture, unit_colour(2));    // a UK corps: picture 2
    // The first page holds cards 1 to 7, so paging down skips 7 and leaves the eighth alone.
    // Another step to 14 would lie past all 8 entries, so the offset stays at 7.
    EXPECT_EQ(offset_after_down, 7);
    EXPECT_EQ(offset_after_second_down, 7);
    // The tank group with heavy tanks 2 took its picture: 11 + 2.
    EXPECT_EQ(dialog.production_lists[5][0]->unit->index, 13);
}

// Enter ends the view with 1 where Escape gives 2, so a caller can tell the two apart.
TEST_F(QueueTest, CardsShowTheArrivalDayMonthAndYearAndTheButtonOrEnterCloses)
{
    Scripted<GameProductionDialog> dialog;
    std::string text;
    dialog.when_shown = [&](GameProductionDialog& d) {
        text = d.arrival_text(Date(1942, 3, 3));
        test_input::key_press(VirtualKey::enter, CharacterCode::enter);
    };
    EXPECT_EQ(dialog.activate_dialog(window, C::uk), 1);
    // The day has no leading zero, the month is the localized abbreviation and the year keeps its
    // last two digits: 3 March 1942 ends in '42.
    EXPECT_EQ(text, "3 " + window.localized_text("#MAR=") + " '42");
    // The dialog object outlives its window here, but its drawing context has been let go on
    // closing.
    EXPECT_FALSE(dialog.client_dc);
}

TEST_F(QueueTest, AnotherMajorsFlagShowsItsQueueFromTheFirstPage)
{
    window.game->options->fog_of_war = false;
    queue(C::germany, U::sub, Date(1941, 7, 1));
    Scripted<GameProductionDialog> dialog;
    // 99 cannot be mistaken for an empty row, so a 0 afterwards shows that the callback really
    // ran.
    size_t before = 99, after = 0;
    dialog.when_shown = [&](Scripted<GameProductionDialog>& d) {
        // July is row (7 - 1) / 2 = 3, counted from zero. The UK has nothing there, the German
        // submarine does.
        before = d.production_lists[3].size();
        // The flag's place is looked up from the country id, so the test does not depend on the
        // order of the strip.
        const int32_t k = d.flag_strip.position_of(C::germany);
        click(d.flag_strip.flag_rectangle(k));
        d.then([&] {
            after = d.production_lists[3].size();
            escape();
        });
    };
    dialog.activate_dialog(window, C::uk);
    EXPECT_EQ(before, 0u);
    EXPECT_EQ(after, 1u);
    EXPECT_EQ(dialog.flag_strip.last_major_selected, C::germany);
}

// ---- the new units dialog ---------------------------------------------------------------------------------

TEST_F(QueueTest, NewUnitsPageByFourAndTheListArrowsTurnThePageWithTheSelection)
{
    // Six corps dated 1 to 6 May have arrived by 1 June, which makes one full page of four and a
    // second page of two.
    for (int day = 1; day <= 6; ++day) queue(C::uk, U::corps, Date(1941, 5, day));
    queue(C::uk, U::corps, Date(1941, 7, 1)); // not yet
    Scripted<NewUnitsDialog> dialog;
    size_t listed = 0;
    int32_t offset_1 = -1, selected_1 = -1, offset_2 = -1, selected_2 = -1;
    dialog.when_shown = [&](Scripted<NewUnitsDialog>& d) {
        listed = d.production_list.size();
        // The fourth row is the last of the page, so one step down has to turn it. The selection
        // counts through the whole list, not within the page: offset 4 with item 5 is the top row
        // of page two.
        click(d.new_units_item_rectangle(4));
        click(d.new_units_down_arrow_rectangle());
        d.then([&] {
            offset_1 = d.list_offset;
            selected_1 = d.last_item_selected;
            click(d.new_units_page_up_rectangle());
            d.then([&] {
                offset_2 = d.list_offset;
                selected_2 = d.last_item_selected;
                escape();
            });
        });
    };
    EXPECT_EQ(dialog.activate_dialog(window), 2);
    EXPECT_EQ(listed, 6u);
    EXPECT_EQ(offset_1, 4);
    EXPECT_EQ(selected_1, 5);
    EXPECT_EQ(offset_2, 0);
    EXPECT_EQ(selected_2, 1);
    EXPECT_FALSE(window.new_units_dialog_popup); // cancelled
}

// Canada is a minor of the UK and at war with activation 100, so its army is offered among the
// UK's arrived units. queue() filed it under Canada's control, which lets the check on control_id
// see the change to the UK.
TEST_F(QueueTest, PlacingClosesWithTheUnitUnderItsMajorAndTheWindowTakesItOutOfTheQueue)
{
    country(C::canada).parent_id = C::uk;
    country(C::canada).activation = 100;
    queue(C::canada, U::army, Date(1941, 5, 1));
    Scripted<NewUnitsDialog> dialog;
    dialog.when_shown = [&](NewUnitsDialog& d) { click(d.button_rectangles()[0]); };
    EXPECT_EQ(dialog.activate_dialog(window), 1);
    ASSERT_TRUE(dialog.selected_unit());
    EXPECT_EQ(dialog.selected_unit()->control_id, C::uk);
    EXPECT_TRUE(window.placing_new_unit);
    EXPECT_TRUE(window.new_units_dialog_popup);
    // Taking the unit off the queue is a call of its own, made after the dialog has ended. The
    // entry stands in Canada's list, so the search must go on from the UK's own queue to its
    // minors.
    dialog.remove_selected_unit_from_production_list();
    EXPECT_TRUE(country(C::canada).production_list.is_empty());
}

TEST_F(QueueTest, WithoutAPlacementTileTheWarningShowsAndTheDialogStaysOpen)
{
    window.has_tiles = false;
    queue(C::uk, U::army, Date(1941, 5, 1));
    Scripted<NewUnitsDialog> dialog;
    bool still_open = false;
    dialog.when_shown = [&](Scripted<NewUnitsDialog>& d) {
        click(d.button_rectangles()[0]);
        // The key is sent straight behind the click, so that it is waiting when the warning opens.
        // Without a warning it would reach the new units dialog instead.
        test_input::key_press(VirtualKey::enter, CharacterCode::enter); // the warning's OK
        d.then([&] {
            // A dialog can still exist while it is already closing, so both conditions are needed
            // to call it open.
            still_open = d.exists() && !d.ending();
            escape();
        });
    };
    EXPECT_EQ(dialog.activate_dialog(window), 2);
    EXPECT_TRUE(still_open);
    EXPECT_FALSE(window.placing_new_unit);
    EXPECT_EQ(country(C::uk).production_list.count(), 1);
}

TEST_F(QueueTest, EveryMajorWithArrivedUnitsHasAFlagAndTheTextStaysInsideTheList)
{
    campaign().axis_turn = false;
    // Making all six majors allied, Germany and Italy too, puts them on the side to move, so each
    // one's arrived corps earns it a flag. Italy is expected at the sixth place.
    for (int id : {C::uk, C::france, C::usa, C::ussr, C::germany, C::italy}) {
        country(id).alignment = PoliticalAlignmentConstants::allied;
        queue(id, U::corps, Date(1941, 5, 1))->unit->name = "A very long name for a corps";
    }
    Scripted<NewUnitsDialog> dialog;
    bool sixth_selected = false;
    Rect text, box;
    // The rectangles are copied out while the dialog is open and compared after it has closed. The
    // long name would push the text past the right edge of the list if its width followed the
    // name.
    dialog.when_shown = [&](Scripted<NewUnitsDialog>& d) {
        text = d.unit_text_rectangle(1);
        box = d.new_units_unit_box_rectangle();
        click(d.flag_strip.flag_rectangle(6));
        d.then([&] {
            sixth_selected = d.flag_strip.last_major_selected == C::italy;
            escape();
        });
    };
    dialog.activate_dialog(window);
    EXPECT_EQ(dialog.flag_strip.major_country_list.size(), 6u);
    EXPECT_TRUE(sixth_selected);
    EXPECT_LE(text.right, box.right);
}

TEST_F(QueueTest, ARowNamesTheUnitItsTypeAndItsCountry)
{
    NewUnitsDialog dialog;
    // The dialog is not activated in this test, so the window that supplies the localized words
    // has to be set by hand.
    dialog.main_window = &window;
    Unit unit;
    unit.id = U::army;
    unit.country_id = C::france;
    const std::string type = window.localized_text("#ARMY="), france = window.localized_text("#FRANCE=");
    // Each part brings its own space in front: a unit without a name starts with one space, not
    // two, and a name slips in between that space and the type.
    EXPECT_EQ(dialog.unit_text(unit), " " + type + " (" + france + ")");
    unit.name = "1st Army";
    EXPECT_EQ(dialog.unit_text(unit), " 1st Army " + type + " (" + france + ")");
}

} // namespace production_queue_dialogs_test
} // namespace qvk::testing
