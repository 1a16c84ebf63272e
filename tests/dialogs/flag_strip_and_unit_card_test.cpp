// The flag strip of the majors and the unit card, on a small dialog that shows both over the purchase
// dialog's background picture.
#include <gtest/gtest.h>

#include "dialogs/game_dialog.h"
#include "dialogs/production/dialog_surface_recovery.h"
#include "dialogs/production/major_flag_strip.h"
#include "dialogs/production/unit_card.h"
#include "model/country.h"
#include "model/unit.h"
#include "production_fixture.h"
#include "support/country_ids.h"
#include "support/options.h"
#include "support/political_alignments.h"

namespace qvk::testing {
namespace flag_strip_and_unit_card_test {

using C = CountryIdConstants;

// A host for the strip and the card, both built on the dialog itself. The flags go into the buffer
// with the dialog's other parts, while the frame of the selected flag is drawn straight to the
// screen, so the two are drawn in separate steps. A press goes to the strip, which decides whether
// the selection changes.
class StripDialog : public GameDialog {
public:
    static constexpr DialogLayout layout{.look = {"purchase_unit_dialog.bmp", "menu_buttons.bmp", {219, 40}}};

    StripDialog() : GameDialog("strip_dialog", layout) {}
    // Six places, with the flags' top edge 72 pixels below the top of the dialog's picture.
    MajorFlagStrip strip{*this, 6, 72};
    UnitCard card{*this};
    // Set majors and selected before run_dialog: setup_own_parts copies them into the strip, and a
    // change made later does not reach it.
    std::vector<int32_t> majors;
    int32_t selected = 0;
    // Counts the presses that select_by_press answered with true, that is, those that moved the
    // selection.
    int32_t refreshes = 0;

    // No buttons, so a press on the dialog can matter to the strip alone, and the tests close it
    // with Escape.
    std::vector<Rect> button_rectangles() const override { return {}; }
    void on_set_focus() override { recover_on_focus(*this); }
    void on_timer(int timer_id) override
    {
        // Both conditions must hold before anything is restored: the timer has to be the surface
        // timer, and the dialog's ticks have to count at that moment.
        if (timer_id == surface_timer && dialog_tick_counts(*this)) recover_lost_surfaces_under(*this);
    }

protected:
    void setup_own_parts() override
    {
        // The strip's own resources are loaded here and let go in release_own_resources, so the
        // two belong together.
        strip.load();
        strip.major_country_list = majors;
        strip.last_major_selected = selected;
    }
    void draw_own_parts_to_buffer() override { strip.draw_flags_to_buffer(); }
    void draw_own_parts_to_screen() override { strip.draw_selected_highlight(); }
    // The bool adds 0 or 1, so a press that changes nothing leaves the count alone.
    void on_own_press(int x, int y) override { refreshes += strip.select_by_press(x, y); }
    void on_command(int32_t command_id) override
    {
        if (command_id == cancel_command) close_dialog(cancel_command);
    }
    void release_own_resources() override { strip.release(); }
};

class FlagStripTest : public ProductionTest {};

// Being beaten and being neutral are treated differently once the game is over. France,
// surrendered, is listed again at game over, but neutral Italy is still left out.
TEST_F(FlagStripTest, TheBuyingViewListsTheUnbeatenMajorsOfTheSideToMoveAndBothSidesAtGameOver)
{
    struct Case {
        bool axis_turn, game_over;
        int surrendered, neutral; // a major that has surrendered, one that is neutral (0 for none)
        std::vector<int32_t> expected;
    };
    // The order is fixed, with the Allied majors before the Axis ones. In the fifth case it is the
    // Axis turn and the list still starts with the United Kingdom.
    const Case cases[] = {
        {false, false, 0, 0, {C::uk, C::france, C::usa, C::ussr}},
        {true, false, 0, 0, {C::germany, C::italy}},
        {false, false, C::france, 0, {C::uk, C::usa, C::ussr}},
        {false, false, 0, C::usa, {C::uk, C::france, C::ussr}},
        {true, true, C::france, 0, {C::uk, C::france, C::usa, C::ussr, C::germany, C::italy}},
        {false, true, 0, C::italy, {C::uk, C::france, C::usa, C::ussr, C::germany}},
    };
    for (const Case& c : cases) {
        auto campaign = fixtures::small_campaign();
        campaign->axis_turn = c.axis_turn;
        campaign->game_over = c.game_over;
        // 0 stands for no country, so the record is looked up only for a real number.
        if (c.surrendered) campaign->country_array.item(c.surrendered)->surrendered = true;
        if (c.neutral) campaign->country_array.item(c.neutral)->alignment = PoliticalAlignmentConstants::neutral;
        EXPECT_EQ(majors_of_side_to_move(*campaign), c.expected) << c.axis_turn << c.game_over << c.surrendered;
    }
}

// The test is handed the country's number, its place in the array, and not the id field of the
// record. With the ids set to 100 and more, a mix-up of the two would show in both lists.
TEST_F(FlagStripTest, TheMajorsOfTheSideToMoveThatPassATestAreNamedByTheirNumbers)
{
    auto campaign = fixtures::small_campaign();
    campaign->axis_turn = false;
    // In play a country record's own id holds its surrender worth, never its number.
    for (int id = C::first_major; id <= C::last_major; ++id) campaign->country_array.item(id)->id = 100 + id;
    // Writes down what the test was asked, which shows that France was offered and turned down by
    // the test, not dropped beforehand.
    std::vector<int32_t> asked;
    const std::vector<int32_t> passed = majors_of_side_to_move_where(*campaign, [&](int32_t id) {
        asked.push_back(id);
        return id != C::france;
    });
    // One question for each Allied major, in the order of the list.
    EXPECT_EQ(asked, (std::vector<int32_t>{C::uk, C::france, C::usa, C::ussr}));
    EXPECT_EQ(passed, (std::vector<int32_t>{C::uk, C::usa, C::ussr}));
}

// Without fog both sides are listed whoever is to move; with fog, just the side to move.
// Separately from that, the objectives option takes out the majors that have surrendered.
TEST_F(FlagStripTest, TheProductionViewShowsBothSidesWithoutFogAndKeepsTheBeatenUnlessObjectivesCount)
{
    struct Case {
        bool fog, axis_turn, objectives;
        std::vector<int32_t> expected;
    };
    const Case cases[] = {
        {false, true, false, {C::uk, C::france, C::usa, C::ussr, C::germany, C::italy}},
        {false, false, true, {C::uk, C::usa, C::ussr, C::germany, C::italy}},
        {true, true, false, {C::germany, C::italy}},
        {true, false, false, {C::uk, C::france, C::usa, C::ussr}},
        {true, false, true, {C::uk, C::usa, C::ussr}},
    };
    for (const Case& c : cases) {
        auto campaign = fixtures::small_campaign();
        campaign->axis_turn = c.axis_turn;
        campaign->objectives = c.objectives;
        // France is beaten in all five cases, so whether it is listed depends on the options and
        // the side to move. In the first case it stays, in the second, with objectives on, it
        // goes.
        campaign->country_array.item(C::france)->surrendered = true;
        Options options;
        options.fog_of_war = c.fog;
        EXPECT_EQ(majors_for_production_view(*campaign, options), c.expected) << c.fog << c.objectives;
    }
}

// The pixels are read while the dialog is up, since its drawing objects are let go when it closes.
// The results are kept in locals and compared after run_dialog has returned.
TEST_F(FlagStripTest, FlagsStandFiftyFourPixelsApartOnTheStripRowAndTheSelectedOneIsFramed)
{
    Scripted<StripDialog> dialog;
    // Three majors on six places, so that the empty places can be looked at too.
    dialog.majors = {C::uk, C::france, C::usa};
    dialog.selected = C::france;
    std::vector<Rect> flags;
    ColorRef framed_corner = 0, plain_corner = 0;
    dialog.when_shown = [&](StripDialog& d) {
        flags = d.strip.flag_rectangles();
        // The list of rectangles counts from 0, so flags[1] belongs to France, the selected major.
        const Rect second = flags[1];
        // The frame lies outside the flag: five pixels up and left of the flag's corner falls on
        // it. The same spot beside the first flag shows that an unselected one has none.
        framed_corner = d.client_dc->get_pixel(second.left - 5, second.top - 5);
        plain_corner = d.client_dc->get_pixel(flags[0].left - 5, flags[0].top - 5);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(d.client_dc->get_pixel(flags[k].left + 5, flags[k].top + 5), flag_colour(d.majors[k])) << k;
        // Positions past the list keep the picture.
        EXPECT_NE(d.client_dc->get_pixel(flags[3].left + 5, flags[3].top + 5), flag_colour(C::ussr));
        // Without this the dialog would stay open and run_dialog would not return.
        escape();
    };
    dialog.run_dialog(window);
    // The 920 × 700 picture centred on 1024 × 768 stands at (52, 34).
    ASSERT_EQ(flags.size(), 6u);
    // Place k starts 26 + 54k pixels from the picture's left edge, and a flag is 35 × 22. For k =
    // 1 that gives left 52 + 26 + 54 = 132, right 167, top 106 and bottom 128. The rectangles
    // exist for all six places, with or without a major.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(flags[k], (Rect{52 + 26 + 54 * k, 34 + 72, 52 + 61 + 54 * k, 34 + 94})) << k;
    EXPECT_EQ(framed_corner, rgb(250, 220, 60)); // the sample sheet's highlight frame
    EXPECT_NE(plain_corner, rgb(250, 220, 60));
}

// The clicks and the steps given to then take effect in the order they are written, so the check
// between the clicks sees the first two handled and the third still to come.
TEST_F(FlagStripTest, APressOnAnotherFlagMovesTheFrameAndAPressOnTheSelectedOrOnAnEdgeDoesNothing)
{
    Scripted<StripDialog> dialog;
    dialog.majors = {C::germany, C::italy};
    dialog.selected = C::germany;
    ColorRef first_corner_after = 0, second_corner_after = 0;
    dialog.when_shown = [&](Scripted<StripDialog>& d) {
        const std::vector<Rect> flags = d.strip.flag_rectangles();
        test_input::left_click(flags[0].left + 3, flags[0].top + 3); // the selected one
        // A flag's left edge does not belong to it; the first column that answers is left + 1.
        test_input::left_click(flags[1].left, flags[1].top + 3);     // on the edge: outside
        d.then([&] { EXPECT_EQ(d.refreshes, 0); });
        test_input::left_click(flags[1].left + 3, flags[1].top + 3);
        // The step runs after this function has returned, so flags, a local, is captured by value.
        // The two colours live in the test and may be captured by reference.
        d.then([&d, flags, &first_corner_after, &second_corner_after] {
            first_corner_after = d.client_dc->get_pixel(flags[0].left - 5, flags[0].top - 5);
            second_corner_after = d.client_dc->get_pixel(flags[1].left - 5, flags[1].top - 5);
        });
        escape();
    };
    dialog.run_dialog(window);
    // Of three presses one counted: those on the selected flag and on the edge did not.
    EXPECT_EQ(dialog.refreshes, 1);
    EXPECT_EQ(dialog.strip.last_major_selected, C::italy);
    EXPECT_EQ(second_corner_after, rgb(250, 220, 60));
    EXPECT_NE(first_corner_after, rgb(250, 220, 60)); // the saved screen piece is back
}

// The number of places limits both the rectangles and the presses, even when the list of majors is
// longer.
TEST_F(FlagStripTest, AStripOfFivePlacesNeverDrawsOrPressesPastItsLastPlace)
{
    // The dialog is not run here: the rectangles and the press need no window.
    StripDialog dialog;
    MajorFlagStrip five(dialog, 5, 69);
    // Six majors for five places: the sixth has no place to stand.
    five.major_country_list = {1, 2, 3, 4, 5, 6};
    five.last_major_selected = 1;
    EXPECT_EQ(five.flag_rectangles().size(), 5u);
    // Where a sixth flag would stand nothing is pressed.
    const Rect sixth = MajorFlagStrip(dialog, 6, 69).flag_rectangle(6);
    // The position comes from a six-place strip on the same row, where flag_rectangle(6) is the
    // last place. The press falls inside that flag, so it is the five-place limit that refuses it
    // and not an edge.
    EXPECT_FALSE(five.select_by_press(sixth.left + 3, sixth.top + 3));
    EXPECT_EQ(five.last_major_selected, 1);
}

// Restoring needs two things: surfaces that are lost and a display that is available again. The
// focus handler runs first with one of them and then with both.
TEST_F(FlagStripTest, GainingTheFocusAfterTheDisplayCameBackRestoresTheSurfacesOnceAndRepaints)
{
    Scripted<StripDialog> dialog;
    dialog.majors = {C::uk};
    dialog.selected = C::uk;
    // Starts at -1, a count that cannot occur, so the test fails if the dialog is never shown.
    int restorations_seen = -1;
    bool repaint_asked = false;
    dialog.when_shown = [&](Scripted<StripDialog>& d) {
        window.surfaces_lost = true;
        window.dd->set_test_cooperative_level_result(DDERR_NOEXCLUSIVEMODE);
        d.on_set_focus(); // another program holds the display: nothing yet
        EXPECT_EQ(window.restorations, 0);
        window.dd->set_test_cooperative_level_result(DD_OK);
        d.on_set_focus();
        // Read straight after the second focus call, before a paint can clear the request.
        repaint_asked = d.is_invalidated();
        // The count stays at 1 here, because the restoration just done left the surfaces whole.
        d.on_timer(surface_timer); // nothing is lost any more
        restorations_seen = window.restorations;
        escape();
    };
    dialog.run_dialog(window);
    EXPECT_EQ(restorations_seen, 1);
    EXPECT_TRUE(repaint_asked);
}

// ---- the unit card ----------------------------------------------------------------------------------------

TEST(UnitCardNumbers, ColourColumnsCounterStylesAndLevelMarks)
{
    auto campaign = fixtures::small_campaign();
    // The three levels stay at their defaults, since the colour column and the counter do not need
    // them.
    auto unit_of = [](int country, int control, TypeId type) {
        Unit u;
        u.country_id = country;
        u.control_id = control;
        u.type_id = type;
        return u;
    };
    // Majors by their controller, minors by their side.
    EXPECT_EQ(unit_card_colour_column(unit_of(C::france, C::uk, TypeId::land), *campaign), 1);
    // A major's column is its controller's number: Germany gives 5, and France under British
    // control above gives 1.
    EXPECT_EQ(unit_card_colour_column(unit_of(C::germany, C::germany, TypeId::land), *campaign), 5);
    EXPECT_EQ(unit_card_colour_column(unit_of(C::canada, C::uk, TypeId::land), *campaign), 7);       // Allied minor
    EXPECT_EQ(unit_card_colour_column(unit_of(C::benelux, C::uk, TypeId::land), *campaign), 7);      // neutral minor
    EXPECT_EQ(unit_card_colour_column(unit_of(C::hungary, C::germany, TypeId::land), *campaign), 8); // Axis minor
    // Once Benelux joins the Axis, the same country moves from column 7, shared by Allied and
    // neutral minors, to column 8.
    campaign->country_array.item(C::benelux)->alignment = PoliticalAlignmentConstants::axis;
    EXPECT_EQ(unit_card_colour_column(unit_of(C::benelux, C::germany, TypeId::land), *campaign), 8);

    struct Counter {
        TypeId type;
        int land, naval, expected;
    };
    constexpr TypeId L = TypeId::land, W = TypeId::water, B = TypeId::land_and_water;
    // The sheet has eight columns, and the counter's style picks the row: column 3 with style 0 is
    // sprite 3, with style 1 it is 3 + 8 = 11, and style 2 gives 0, no counter. A land unit goes
    // by the land style and a water unit by the naval one, so {W, 1, 2} gives 0 although its land
    // style is 1. A unit of both kinds has no counter.
    for (const Counter& c : {Counter{L, 0, 0, 3}, Counter{L, 1, 0, 11}, Counter{L, 2, 0, 0}, Counter{W, 0, 1, 11},
                             Counter{W, 1, 2, 0}, Counter{B, 0, 0, 0}})
        EXPECT_EQ(unit_counter_sprite_number(unit_of(C::usa, C::usa, c.type), 3, c.land, c.naval), c.expected)
            << type_id_index(c.type) << c.land << c.naval;

    struct Level {
        int column, research, value, expected;
    };
    // The sprite is column + 8 × (value − 1) + 40 × (research − 1), since five values of eight
    // columns fill one research block. Column 8, research 3, value 5 gives 8 + 32 + 80 = 120. A
    // level of 0 has no mark and gives 0, not a sprite from the row before.
    for (const Level& l : {Level{1, 1, 1, 1}, Level{1, 2, 1, 41}, Level{1, 3, 1, 81}, Level{1, 1, 2, 9},
                           Level{8, 3, 5, 120}, Level{4, 2, 0, 0}})
        EXPECT_EQ(unit_level_sprite_number(l.column, l.research, l.value), l.expected)
            << l.column << l.research << l.value;
}

TEST_F(FlagStripTest, TheCardLaysCounterMarksAndActivationAtTheirOffsetsAndLeavesThemOutWhileSurfacesAreLost)
{
    Unit unit;
    unit.country_id = C::hungary; // an Axis minor: column 8
    unit.control_id = C::germany;
    unit.type_id = TypeId::land;
    unit.level_1 = 2;
    unit.level_2 = 1;
    unit.level_3 = 3;
    // The dialog is never run, so the window and the buffer that drawing needs are put in by hand
    // below.
    StripDialog dialog;
    dialog.main_window = &window;
    dialog.client_buffer_dc.emplace(make_bitmap(300, 200));
    // A plain ground in a colour of its own, so that a pixel which nothing was drawn on can be
    // told apart.
    dialog.client_buffer_dc->fill_rect(Rect{0, 0, 300, 200}, rgb(1, 2, 3));
    DeviceContext& buffer = *dialog.client_buffer_dc;
    const int x = 20, y = 30;
    dialog.card.draw_unit_counter_to_buffer(unit, x, y);
    dialog.card.draw_unit_levels_to_buffer(unit, x, y);
    // The counter and the levels take the card's corner and add their own offsets, but the
    // activation mark takes its own corner, so the caller adds the offset.
    dialog.card.draw_unit_activation_to_buffer(unit, x + UnitCardOffsets::activation.x,
                                               y + UnitCardOffsets::activation.y);
    EXPECT_EQ(buffer.get_pixel(x + 60, y + 5), counter_colour(8));
    EXPECT_EQ(buffer.get_pixel(x, y), rgb(1, 2, 3)); // the sprite's key pixel is left out
    // The first mark stands at (44, 40). Level 2 in column 8 is sprite 8 + 8 = 16.
    EXPECT_EQ(buffer.get_pixel(x + 44 + 5, y + 40 + 5), level_colour(8 + 8));
    EXPECT_EQ(buffer.get_pixel(x + 40, y + 38), level_colour(8 + 40)); // where the other marks do not lie
    // The third mark, at (29, 31), belongs to the third research block: level 3 in column 8 is 8 +
    // 16 + 80 = 104.
    EXPECT_EQ(buffer.get_pixel(x + 29 + 1, y + 31 + 1), level_colour(8 + 16 + 80));
    // The activation picture goes by the unit's own country, Hungary, not by Germany which
    // controls it.
    EXPECT_EQ(buffer.get_pixel(x + 88 + 5, y + 25 + 5), activation_colour(C::hungary));

    window.surfaces_lost = true;
    // Wipes out the first drawing; otherwise its pixels would still be there and hide that nothing
    // new was drawn.
    buffer.fill_rect(Rect{0, 0, 300, 200}, rgb(1, 2, 3));
    dialog.card.draw_unit_counter_to_buffer(unit, x, y);
    dialog.card.draw_unit_levels_to_buffer(unit, x, y);
    EXPECT_EQ(buffer.get_pixel(x + 60, y + 5), rgb(1, 2, 3));
    EXPECT_EQ(buffer.get_pixel(x + 44 + 5, y + 40 + 5), rgb(1, 2, 3));
    // Leaving the drawing out while surfaces are lost is an expected state, so nothing is logged.
    EXPECT_TRUE(window.logged.empty());
}

// Two ways to sprite number 0: the kind land_and_water has no counter, and levels left at their
// default have no marks. Both must leave the buffer untouched.
TEST_F(FlagStripTest, AUnitWithoutLevelsOrOfAnotherKindShowsNoMarksAndNoCounter)
{
    Unit unit;
    unit.country_id = C::uk;
    unit.control_id = C::uk;
    unit.type_id = TypeId::land_and_water;
    StripDialog dialog;
    dialog.main_window = &window;
    dialog.client_buffer_dc.emplace(make_bitmap(300, 200));
    dialog.client_buffer_dc->fill_rect(Rect{0, 0, 300, 200}, rgb(1, 2, 3));
    dialog.card.draw_unit_counter_to_buffer(unit, 0, 0);
    dialog.card.draw_unit_levels_to_buffer(unit, 0, 0);
    // Every third pixel is looked at in each direction, and the first one that differs ends the
    // test, so a failure does not print hundreds of lines.
    for (int yy = 0; yy < 80; yy += 3)
        for (int xx = 0; xx < 140; xx += 3)
            ASSERT_EQ(dialog.client_buffer_dc->get_pixel(xx, yy), rgb(1, 2, 3)) << xx << "," << yy;
}

} // namespace flag_strip_and_unit_card_test
} // namespace qvk::testing
