/*
 * Lets the side to move buy and give back research chits for one of its majors, chosen by flag. A
 * press on an arrow only marks it; the release over the same arrow asks the rules, then shows a
 * warning or a question, and a yes changes the country's record. The part of the screen that
 * changes is rebuilt from a saved background holding the area names, while the two funding lines
 * at the top are drawn straight to the screen. The painted flag ties this together: it is off
 * while a box covers the screen, and releases then do nothing.
 */
#include "dialogs/research/research_dialog.h"

#include <string>

#include "dialogs/over_game_screen.h"
#include "model/campaign.h"
#include "model/research.h"
#include "platform/keys.h"
#include "platform/raster_ops.h"
#include "rules/commits/chit_commit.h"
#include "rules/game.h"
#include "support/application_support.h"
#include "support/constant_texts.h"
#include "support/draw_text_routines.h"
#include "window/dialog_host.h"
#include "window/state/game_play_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// The areas stand in two columns of nine; the table gives each column's first row.
// clang-format off
constexpr DialogPart research_dialog_parts[] = {
    {ResearchDialog::Part::research_ok_button, "research_ok_button", Across::client_middle, Down::client_middle_plus_half, {-234, -76, -15, -36}},
    {ResearchDialog::Part::research_table_button, "research_table_button", Across::client_middle, Down::client_middle_plus_half, {15, -76, 234, -36}},
    {ResearchDialog::Part::first_area_name, "first_area_name", Across::picture_left, Down::picture_top, {45, 146, 210, 163}},
    {ResearchDialog::Part::first_area_chits, "first_area_chits", Across::picture_left, Down::picture_top, {213, 146, 261, 163}},
    {ResearchDialog::Part::first_area_arrows, "first_area_arrows", Across::picture_left, Down::picture_top, {265, 138, 281, 168}},
    {ResearchDialog::Part::first_area_level, "first_area_level", Across::picture_left, Down::picture_top, {303, 146, 343, 163}},
    {ResearchDialog::Part::tenth_area_name, "tenth_area_name", Across::picture_left, Down::picture_top, {418, 146, 583, 163}},
    {ResearchDialog::Part::tenth_area_chits, "tenth_area_chits", Across::picture_left, Down::picture_top, {603, 146, 651, 163}},
    {ResearchDialog::Part::tenth_area_arrows, "tenth_area_arrows", Across::picture_left, Down::picture_top, {655, 138, 671, 168}},
    {ResearchDialog::Part::tenth_area_level, "tenth_area_level", Across::picture_left, Down::picture_top, {693, 146, 733, 163}},
    {ResearchDialog::Part::available_mpp_label, "available_mpp_label", Across::client_middle, Down::picture_top, {95, 72, 280, 89}},
    {ResearchDialog::Part::available_mpp_text, "available_mpp_text", Across::client_middle, Down::picture_top, {288, 72, 358, 89}},
    {ResearchDialog::Part::research_funding_mpp_label, "research_funding_mpp_label", Across::client_middle, Down::picture_top, {95, 89, 280, 106}},
    {ResearchDialog::Part::research_funding_mpp_text, "research_funding_mpp_text", Across::client_middle, Down::picture_top, {288, 89, 358, 106}},
    {ResearchDialog::Part::maximum_funding_mpp_label, "maximum_funding_mpp_label", Across::client_middle, Down::picture_top, {95, 457, 280, 474}},
    {ResearchDialog::Part::maximum_funding_mpp_text, "maximum_funding_mpp_text", Across::client_middle, Down::picture_top, {288, 457, 358, 474}},
};
// clang-format on
static_assert(parts_in_order<ResearchDialog::Part>(research_dialog_parts));

} // namespace

const DialogLayout ResearchDialog::layout{.look = {"research_dialog.bmp", "menu_buttons.bmp", {219, 40}},
                                          .parts = research_dialog_parts};

Country* ResearchDialog::selected_major() const
{
    // 0 stands for no major; setup_own_parts stores it when the side to move has none. Callers
    // that draw or buy rely on this test having been made before them.
    if (!main_window || strip.last_major_selected == 0) return nullptr;
    // Points at the campaign's own record, so a purchase made through it changes the game at once.
    return &DialogHost(*main_window).country_record(strip.last_major_selected);
}

// ---- layout -------------------------------------------------------------------------------------------------

std::vector<Rect> ResearchDialog::button_rectangles() const
{
    return {part_rectangle(Part::research_ok_button), part_rectangle(Part::research_table_button)};
}

Rect ResearchDialog::area_part(Part first_column, Part second_column, int32_t area) const
{
    // Areas count from 0. Area 8 is the last row of the first column and area 9 the first of the
    // second; area 11 takes the second column and, as 11 % 9 = 2, lies two spacings below its
    // first row.
    return part_rectangle(area < areas_per_column ? first_column : second_column)
        .offset(0, area_spacing * (area % areas_per_column));
}

Rect ResearchDialog::research_arrows_rectangle(int32_t area) const
{
    // Only the corner comes from the table; the size is that of the arrow pair. Drawing and hit
    // tests both start from this rectangle, so they can't drift apart.
    const Rect at = area_part(Part::first_area_arrows, Part::tenth_area_arrows, area);
    return arrows.pair_rectangle(at.left, at.top);
}

Rect ResearchDialog::research_up_arrow_rectangle(int32_t area) const
{
    return arrows.up_arrow(research_arrows_rectangle(area));
}

Rect ResearchDialog::research_down_arrow_rectangle(int32_t area) const
{
    return arrows.down_arrow(research_arrows_rectangle(area));
}

Rect ResearchDialog::research_area_name_rectangle(int32_t area) const
{
    return area_part(Part::first_area_name, Part::tenth_area_name, area);
}

Rect ResearchDialog::research_chits_rectangle(int32_t area) const
{
    return area_part(Part::first_area_chits, Part::tenth_area_chits, area);
}

Rect ResearchDialog::research_level_rectangle(int32_t area) const
{
    return area_part(Part::first_area_level, Part::tenth_area_level, area);
}

Rect ResearchDialog::research_box_rectangle() const
{
    const Rect names = research_area_name_rectangle(0), funding = maximum_funding_mpp_text_rectangle();
    // Spans all that a purchase or another major changes below the top lines: chits, arrows,
    // levels and the maximum funding. The top edge is that of the arrows, at 138, since they stand
    // higher than the text rows at 146.
    return Rect{names.left, research_arrows_rectangle(0).top, funding.right, funding.bottom};
}

bool ResearchDialog::up_arrow_usable(int32_t area) const
{
    const Country* major = selected_major();
    // The missing major is tested first, as it also covers a missing main window, which the second
    // test would follow.
    if (!major || game_play_state(*main_window).game->campaign->game_over) return false;
    const ChitRefusal refusal = chit_purchase_refusal(*major, area);
    // Any other refusal leaves the arrow usable on purpose: the press then leads to buy_chit_in,
    // which tells the player the reason.
    return refusal != ChitRefusal::no_chit && refusal != ChitRefusal::highest_level;
}

bool ResearchDialog::down_arrow_usable(int32_t area) const
{
    const Country* major = selected_major();
    // The order matters: the research record is read only once a major is known to be there.
    return major && !game_play_state(*main_window).game->campaign->game_over &&
           major->research->chit_array.item(area) != 0;
}

// ---- set-up and painting ------------------------------------------------------------------------------------

void ResearchDialog::setup_own_parts()
{
    MainWindow& w = *main_window;
    open_over_game_screen(*this);
    arrows.load(*this);
    strip.load();
    const Rect box = research_box_rectangle();
    // Holds the box alone, from 0, 0, so copies to and from the client buffer shift by the box's
    // corner.
    research_box_buffer_dc.emplace(create_compatible_bitmap(*client_dc, box.width(), box.height()));
    strip.major_country_list = majors_of_side_to_move(*game_play_state(w).game->campaign);
    // Opens on the first major listed.
    strip.last_major_selected = strip.major_country_list.empty() ? 0 : strip.major_country_list.front();
    // Forgets presses left from an earlier opening, so that a first release can't buy or return
    // anything.
    up_arrow_down = {};
    down_arrow_down = {};
    // Stays off until the first paint has reached the screen; on_own_release ignores the mouse
    // till then.
    painted = false;
}

bool ResearchDialog::paint_suppressed() const
{
    // The first paint makes the three boxes; none is painted over while it shows.
    return question_message_dialog().is_visible() || information_message_dialog().is_visible() ||
           research_table_dialog().is_visible();
}

void ResearchDialog::draw_own_parts_to_buffer()
{
    // The area names are drawn before the box is saved and the numbers after it. The saved
    // background thus holds the names for good, while chits, levels and arrows can be drawn anew
    // without traces of the old ones.
    draw_research_text_to_buffer();
    const Rect box = research_box_rectangle();
    research_box_buffer_dc->bit_blt(0, 0, box.width(), box.height(), *client_buffer_dc, box.left, box.top, SRCCOPY);
    // Without a major the screen shows the area names but no flags, numbers or arrows, and the
    // calls below, which use the major untested, are not reached.
    if (!selected_major()) return;
    strip.draw_flags_to_buffer();
    draw_maximum_funding_mpp_text_to_buffer();
    draw_research_chits_text_to_buffer();
    draw_research_levels_text_to_buffer();
    draw_arrows_to_buffer();
}

void ResearchDialog::draw_own_parts_to_screen()
{
    if (selected_major()) {
        strip.draw_selected_highlight();
        // These two lines are not put into the client buffer during a paint, because
        // draw_funding_line takes their clean background from there.
        draw_available_mpp_text_to_screen();
        draw_research_funding_mpp_text_to_screen();
    }
    painted = true;
}

void ResearchDialog::draw_arrows_to_buffer()
{
    guarded("draw_arrows_to_buffer", [&] {
        // Uses the major without a test; each caller checks selected_major() first.
        const Research& research = *selected_major()->research;
        for (int32_t area = 0; area < areas; ++area) {
            const bool no_chit = research.chit_array.item(area) == 0;
            // Drawn with its up arrow unusable: at its most chits, or with nothing left to research.
            const bool top = research.chit_array.item(area) == research.max_chits_array.item(area) ||
                             research.level_array.item(area) >= research.max_level_array.item(area);
            // The two flags are never both set: an area without chits counts as such even when its
            // level is the highest. With 3 chits of at most 3 only the first is set, with 1 of 3
            // neither.
            arrows.draw_pair(*client_buffer_dc, research_arrows_rectangle(area), !no_chit && top, no_chit);
        }
    });
}

void ResearchDialog::draw_research_to_screen()
{
    guarded("draw_research_to_screen", [&] {
        const Rect box = research_box_rectangle();
        // Restores the background in the buffer, draws the changing parts over it and copies the
        // box to the screen in one go at the end, so no half-drawn state shows. The names need no
        // call, being part of the background.
        client_buffer_dc->bit_blt(box.left, box.top, box.width(), box.height(), *research_box_buffer_dc, 0, 0, SRCCOPY);
        draw_research_chits_text_to_buffer();
        draw_research_levels_text_to_buffer();
        draw_arrows_to_buffer();
        draw_maximum_funding_mpp_text_to_buffer();
        client_dc->bit_blt(box.left, box.top, box.width(), box.height(), *client_buffer_dc, box.left, box.top, SRCCOPY);
    });
}

// ---- texts --------------------------------------------------------------------------------------------------

void ResearchDialog::draw_research_text_to_buffer()
{
    guarded("draw_research_text_to_buffer", [&] {
        const Array<std::string> names = research_area_text(application_support(*main_window));
        for (int32_t area = 0; area < areas; ++area)
            draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, " " + names.item(area),
                                   research_area_name_rectangle(area), text_left, arial_14_semibold_font(),
                                   gold_font_color, black_color, true, false, false);
    });
}

void ResearchDialog::draw_research_chits_text_to_buffer()
{
    guarded("draw_research_chits_text_to_buffer", [&] {
        const Research& research = *selected_major()->research;
        for (int32_t area = 0; area < areas; ++area) {
            // A cost of 75 and 2 chits read "75 x 2". With no chits the text is "75 x 0", in grey.
            const int32_t chits = research.chit_array.item(area);
            draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc,
                                   std::to_string(research.cost_array.item(area)) + " x " + std::to_string(chits),
                                   research_chits_rectangle(area), text_right, arial_14_semibold_font(),
                                   chits == 0 ? medium_grey_font_color : white_color, black_color, true, false, false);
        }
    });
}

void ResearchDialog::draw_research_levels_text_to_buffer()
{
    guarded("draw_research_levels_text_to_buffer", [&] {
        const Research& research = *selected_major()->research;
        for (int32_t area = 0; area < areas; ++area) {
            const int32_t level = research.level_array.item(area), highest = research.max_level_array.item(area);
            // Level 2 of 5 reads "2 (5)" in white; level 5 of 5 reads "5 (5)" in pink.
            const bool at_top = level == highest;
            draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc,
                                   std::to_string(level) + " (" + std::to_string(highest) + ")",
                                   research_level_rectangle(area), text_left, arial_14_semibold_font(),
                                   at_top ? pink_font_color : white_color, black_color, true, false, at_top);
        }
    });
}

void ResearchDialog::draw_funding_line(const std::string& label_key, const std::string& value, const Rect& label,
                                       const Rect& text, ColorRef colour)
{
    // Wipes the former label and number by copying their background from the client buffer;
    // without it a new number would be written over the old one.
    for (const Rect& r : {label, text})
        client_dc->bit_blt(r.left, r.top, r.width(), r.height(), *client_buffer_dc, r.left, r.top, SRCCOPY);
    // The label is set against its right edge and the value against its left, so the two meet at a
    // fixed gap, 8 pixels in the table (280 to 288), whatever the length of the label.
    draw_text_in_rectangle(*client_dc, *client_buffer_dc, localized_text(label_key) + " =", label, text_right,
                           arial_14_semibold_font(), colour, black_color, true, false, false);
    draw_text_in_rectangle(*client_dc, *client_buffer_dc, value + " " + localized_text("#MPP="), text, text_left,
                           arial_14_semibold_font(), colour, black_color, true, false, false);
}

void ResearchDialog::draw_maximum_funding_mpp_text_to_buffer()
{
    // Goes into the buffer, unlike the two lines at the top, because it lies inside the research
    // box and is copied out with it.
    guarded("draw_maximum_funding_mpp_text_to_buffer", [&] {
        draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, localized_text("#GAME_RESEARCH_TEXT_7=") + " =",
                               maximum_funding_mpp_label_rectangle(), text_right, arial_14_semibold_font(),
                               gold_font_color, black_color, true, false, false);
        draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc,
                               std::to_string(selected_major()->research->max_mpp) + " " + localized_text("#MPP="),
                               maximum_funding_mpp_text_rectangle(), text_left, arial_14_semibold_font(),
                               gold_font_color, black_color, true, false, false);
    });
}

void ResearchDialog::draw_available_mpp_text_to_screen()
{
    guarded("draw_available_mpp_text_to_screen", [&] {
        // Read from the country at each call, so the line shows the new sum after a purchase or a
        // change of major.
        draw_funding_line("#REINFORCE_UNIT_DIALOG_TEXT_4=", std::to_string(selected_major()->mpp),
                          available_mpp_label_rectangle(), available_mpp_text_rectangle(), gold_font_color);
    });
}

void ResearchDialog::draw_research_funding_mpp_text_to_screen()
{
    guarded("draw_research_funding_mpp_text_to_screen", [&] {
        const Research& research = *selected_major()->research;
        const int32_t funding = research.research_funding_mpp();
        draw_funding_line("#GAME_RESEARCH_TEXT_1=", std::to_string(funding), research_funding_mpp_label_rectangle(),
                          research_funding_mpp_text_rectangle(),
                          funding == research.max_mpp ? medium_grey_font_color : gold_font_color);
    });
}

// ---- the mouse ----------------------------------------------------------------------------------------------

void ResearchDialog::on_own_press(int x, int y)
{
    // Another major changes every number on the screen: the two top lines are redrawn first, then
    // the whole box.
    if (strip.select_by_press(x, y)) {
        draw_available_mpp_text_to_screen();
        draw_research_funding_mpp_text_to_screen();
        draw_research_to_screen();
        play_menu_selection();
    }
    if (!selected_major()) return;
    // Shows the arrow pressed and notes it; nothing is bought yet. The player can still call it
    // off by letting go elsewhere.
    for (int32_t area = 0; area < areas; ++area)
        if (point_in_rectangle(research_up_arrow_rectangle(area), x, y) && up_arrow_usable(area)) {
            arrows.draw_pressed_up(*client_dc, research_arrows_rectangle(area));
            up_arrow_down[size_t(area)] = true;
            play_menu_selection();
        }
    for (int32_t area = 0; area < areas; ++area)
        if (point_in_rectangle(research_down_arrow_rectangle(area), x, y) && down_arrow_usable(area)) {
            arrows.draw_pressed_down(*client_dc, research_arrows_rectangle(area));
            down_arrow_down[size_t(area)] = true;
            play_menu_selection();
        }
}

void ResearchDialog::on_own_release(int x, int y)
{
    // The marks are copied and cleared before anything else, because buying opens a box that can
    // bring further mouse events, and these must not find the old marks. They are cleared even
    // when the screen is not painted.
    const std::array<bool, areas> up = up_arrow_down, down = down_arrow_down;
    up_arrow_down = {};
    down_arrow_down = {};
    if (!painted) return;
    // A box opened by buy_chit_in turns painted off, which ends the loops unless a paint has
    // turned it on again, so one release does not run on into a second purchase on a covered
    // screen.
    for (int32_t area = 0; area < areas && painted; ++area)
        if (up[size_t(area)] && point_in_rectangle(research_up_arrow_rectangle(area), x, y)) buy_chit_in(area);
    for (int32_t area = 0; area < areas && painted; ++area)
        if (down[size_t(area)] && point_in_rectangle(research_down_arrow_rectangle(area), x, y)) return_chit_of(area);
    // Also reached when the mouse was let go beside the arrow: drawing the box anew lifts the
    // pressed arrow. When painted is off, this is left to the next full paint.
    if (painted && selected_major()) {
        draw_available_mpp_text_to_screen();
        draw_research_funding_mpp_text_to_screen();
        draw_research_to_screen();
    }
}

// ---- buying and giving back ---------------------------------------------------------------------------------

void ResearchDialog::cover_with_box()
{
    // Turns off the release handler; draw_own_parts_to_screen turns it on again.
    painted = false;
    // Takes the screen as it stands into the buffer, including the funding lines and the pressed
    // arrow that were drawn only there, so that the box opens over what the player sees.
    client_buffer_dc->bit_blt(0, 0, client_width(), client_height(), *client_dc, 0, 0, SRCCOPY);
}

void ResearchDialog::refuse(const std::string& text_key)
{
    cover_with_box();
    // Has no answer to give back: the player reads the reason, and the country stays unchanged.
    information_message_dialog().activate_dialog(*this, white_color, localized_text("#WARNING="), "", "",
                                                 localized_text(text_key));
}

bool ResearchDialog::asked_yes(const std::string& title_key, const std::string& message)
{
    cover_with_box();
    // Whatever else the box answers counts as no, so closing it without a choice changes nothing.
    return question_message_dialog().activate_dialog(*this, white_color, localized_text(title_key), "", "", message) ==
           DialogResult::yes;
}

void ResearchDialog::buy_chit_in(int32_t area)
{
    // There is a major here, because an arrow is marked only after up_arrow_usable found one.
    Country& major = *selected_major();
    // Asked again at the release, so the purchase rests on the state of the country now and not at
    // the press.
    const ChitRefusal refusal = chit_purchase_refusal(major, area);
    if (refusal == ChitRefusal::no_chit || refusal == ChitRefusal::highest_level)
        return; // nothing to buy: the arrow does not take a press then
    // A refusal for some other reason ends here with its own text; the player is asked only about
    // a purchase the rules allow.
    if (refusal != ChitRefusal::none) return refuse(std::string(chit_refusal_text_key(refusal)));
    const std::string price = std::to_string(major.research->cost_array.item(area));
    // The price stands between the two halves of the question. Nothing is redrawn after the
    // purchase, as the box has turned painted off and the next paint reads the new numbers.
    if (asked_yes("#GAME_RESEARCH_TEXT_4=", localized_text("#GAME_RESEARCH_TEXT_5=") + " " + price + " " +
                                                localized_text("#GAME_RESEARCH_TEXT_6=")))
        buy_chit(major, area);
}

void ResearchDialog::return_chit_of(int32_t area)
{
    Country& major = *selected_major();
    const ChitRefusal refusal = chit_return_refusal(major, area);
    // The same steps as in buy_chit_in: silent without a chit, a warning for another refusal, else
    // the question. Its text names no sum.
    if (refusal == ChitRefusal::no_chit) return;
    if (refusal != ChitRefusal::none) return refuse(std::string(chit_refusal_text_key(refusal)));
    if (asked_yes("#GAME_RESEARCH_TEXT_2=", localized_text("#GAME_RESEARCH_TEXT_3="))) return_chit(major, area);
}

// ---- commands -----------------------------------------------------------------------------------------------

void ResearchDialog::on_command(int32_t command_id)
{
    // Enter and the first button do the same. Purchases are already in the country's record, so
    // closing has nothing to store.
    if (command_id == ok_command || command_id == first_button_command) {
        close_dialog(1);
    } else if (command_id == first_button_command + 1) {
        // The table opens over a copy of the present screen, as the message boxes do.
        cover_with_box();
        research_table_dialog().run_dialog(*this);
    } else if (command_id == first_button_command + 2) {
        close_dialog(2);
    } else if (command_id == cancel_command) {
        release_on_escape();
    }
}

void ResearchDialog::release_own_resources()
{
    // Undoes what setup_own_parts loads and creates; the next opening makes all three again.
    research_box_buffer_dc.reset();
    strip.release();
    arrows.release();
}

} // namespace qvk
