// A unit's honours page by page, the parts of an honour line, whose honours a transport shows; and the
// victory conditions picture with its close button.
#include "dialogs/reports/honours_dialog.h"

#include <gtest/gtest.h>

#include "dialogs/reports/victory_conditions_dialog.h"
#include "model/transport.h"
#include "platform/bmp_io.h"
#include "splash_fixture.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace honours_dialog_test {

// The honours are numbered from 1, so a line's number in the text matches its place in the list.
// With 0 lines the unit has no honours at all.
std::shared_ptr<Unit> unit_with_honours(int lines)
{
    auto unit = std::make_shared<Unit>();
    unit->id = UnitIdConstants::corps;
    for (int i = 1; i <= lines; ++i) unit->battle_honours.extend("Battle " + std::to_string(i) + "\t1940");
    return unit;
}

// The left part gets a space in front, even when it is empty, and the right part is taken as it
// stands. The first tab alone divides: "a\tb\tc" gives " a" and "b\tc", with the second tab kept.
// Without a tab the whole line is the left part.
TEST(HonourLines, ALineIsALeftAndARightTextAtItsFirstTab)
{
    const struct {
        std::string line, left, right;
    } cases[] = {
        {"a\tb", " a", "b"},
        {"Sedan\tMay 1940", " Sedan", "May 1940"},
        {"no tab at all", " no tab at all", ""}, // its text shows
        {"\tright only", " ", "right only"},
        {"a\tb\tc", " a", "b\tc"},
        {"ends with a tab\t", " ends with a tab", ""},
        {"", " ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HonoursDialog::honour_line_parts(c.line), std::pair(c.left, c.right)) << c.line;
}

// The results are compared as shared pointers, so the very same unit must come back and not a
// copy. A unit that is no transport is its own answer.
TEST(HonourLines, ATransportShowsItsLoadsHonoursAndAnEmptyOneItsOwn)
{
    auto load = unit_with_honours(2);
    auto transport = std::make_shared<Transport>();
    transport->id = UnitIdConstants::transport;
    transport->battle_honours.extend("Dunkirk\t1940");
    auto amphibious = std::make_shared<Transport>();
    amphibious->id = UnitIdConstants::amphibious_transport;
    // The amphibious transport has no honours of its own, so the two lines shown for it can come
    // only from the load.
    amphibious->unit = load;
    EXPECT_EQ(HonoursDialog::honoured_unit(amphibious), load);
    EXPECT_EQ(HonoursDialog::honoured_unit(transport), transport);
    EXPECT_EQ(HonoursDialog::honoured_unit(load), load);
}

class Honours : public SplashTest {};

// Down moves by 14 if a line stands there, and up stops at 0. With 30 lines the steps go to 14 and
// 28, and the third stays at 28, because 42 is past the end. With exactly 14 lines there is no
// second page.
TEST_F(Honours, TheArrowsTurnFourteenLinesAPageWithinTheLines)
{
    const struct {
        int lines;
        std::vector<int32_t> offsets; // after each step: down, down, down, up, up
    } cases[] = {
        {0, {0, 0, 0, 0, 0}},
        {14, {0, 0, 0, 0, 0}},
        {15, {14, 14, 14, 0, 0}},
        {30, {14, 28, 28, 14, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        Scripted<HonoursDialog> dialog;
        std::vector<int32_t> seen;
        dialog.when_shown = [&](auto& d) {
            for (const bool down : {true, true, true, false, false}) {
                click(down ? d.honours_down_arrow_rectangle() : d.honours_up_arrow_rectangle());
                // Read in a step of its own after the click has been handled; read directly, the
                // offset would still be the one from before.
                d.then([&] { seen.push_back(d.list_offset); });
            }
            d.then([&] {
                // The selected item counts from 1 and the offset from 0, so the first line of the
                // page is selected: at offset 14 that is item 15.
                EXPECT_EQ(d.last_item_selected, d.list_offset + 1);
                if (c.lines == 15) keep_picture(*d.screen(), "honours_dialog");
            });
            // Comes after the five clicks and their steps, so Enter closes the dialog with 1 when
            // the checks are done.
            test_input::key_press(VirtualKey::enter, CharacterCode::enter);
        };
        EXPECT_EQ(dialog.activate_dialog(window, unit_with_honours(c.lines)), 1);
        EXPECT_EQ(seen, c.offsets);
    }
    EXPECT_TRUE(window.logged.empty());
}

// The first line has text and no tab, the second is empty. The white pixels of the text tell them
// apart on the screen.
TEST_F(Honours, ALineWithoutATabShowsItsText)
{
    auto unit = std::make_shared<Unit>();
    unit->battle_honours.extend("Crossed the Meuse");
    unit->battle_honours.extend("");
    Scripted<HonoursDialog> dialog;
    dialog.when_shown = [&](auto& d) {
        const Rect line = d.honours_line_rectangle(0), empty = d.honours_line_rectangle(1);
        int white_in_line = 0, white_in_empty = 0;
        for (int y = line.top; y < line.bottom; ++y)
            for (int x = line.left; x < line.right; ++x) {
                white_in_line += d.screen()->pixel(x, y) == white_color;
                // Walks the second line's rectangle at the same distance from its top, so both
                // lines are counted over the same area.
                white_in_empty += d.screen()->pixel(x, empty.top + (y - line.top)) == white_color;
            }
        // A lower bound and not an exact count, since the number of white pixels depends on how
        // the font is drawn.
        EXPECT_GT(white_in_line, 20);
        EXPECT_EQ(white_in_empty, 0);
        escape();
    };
    EXPECT_EQ(dialog.activate_dialog(window, unit), 2);
}

TEST_F(Honours, TheVictoryConditionsPictureIsCentredWithItsButtonAboveItsLowerEdge)
{
    const std::string path = folder.game_path("Campaigns\\_Test\\Interface\\victory_conditions.bmp");
    // The folder has to be there before the picture is saved into it.
    file_system::make_folder(folder.game_path("Campaigns\\_Test\\Interface"));
    // One plain colour all over, so a single pixel is enough to tell the picture from the opener's
    // backdrop.
    auto picture = make_bitmap(400, 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) picture->set_pixel(x, y, rgb(20, 120, 40));
    save_bmp(*picture, file_system::native_path(path));
    const struct {
        const char* what;
        int key; // 0: the button
        int32_t result;
    } cases[] = {{"the button", 0, 1}, {"Enter", VirtualKey::enter, 1}, {"Escape", VirtualKey::escape, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scripted<VictoryConditionsDialog> dialog;
        dialog.when_shown = [&](auto& d) {
            // Half of the 400 × 300 picture on either side of the window's middle gives its top
            // left corner.
            const int x0 = width / 2 - 200, y0 = height / 2 - 150;
            EXPECT_EQ(d.screen()->pixel(x0 + 5, y0 + 5), rgb(20, 120, 40));
            EXPECT_EQ(d.screen()->pixel(x0 - 5, y0 - 5), backdrop) << "the opener's picture around it";
            // The button is 100 × 36, centred across, with its lower edge 22 pixels above the
            // picture's: 58 − 22 = 36.
            EXPECT_EQ(d.close_button_rectangle(), (Rect{width / 2 - 50, y0 + 300 - 58, width / 2 + 50, y0 + 300 - 22}));
            // A press taken off the button and released outside leaves the picture up.
            const Point on = centre(d.close_button_rectangle());
            test_input::mouse_move(on.x, on.y);
            test_input::left_button_down(on.x, on.y);
            test_input::mouse_move(on.x, on.y + 100);
            test_input::left_button_up(on.x, on.y + 100);
            // Checked in a step before the closing input, so a dialog already ending here was
            // closed by the abandoned press.
            d.then([&] { EXPECT_FALSE(d.ending()); });
            if (c.key == 0)
                click(d.close_button_rectangle());
            else
                test_input::key_press(c.key, c.key);
        };
        // The button and Enter both give 1 and Escape gives 2, so the caller cannot tell the first
        // two apart.
        EXPECT_EQ(dialog.activate_dialog(window, path), c.result);
    }
    EXPECT_TRUE(window.logged.empty());
}

} // namespace honours_dialog_test
} // namespace qvk::testing
