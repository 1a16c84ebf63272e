// The chits of the diplomacy screen: their price, the arrows that buy and remove one, and the texts of the
// status and available boxes.
#include "dialogs/messages/message_box_dialog.h"
#include "dialogs/reports/diplomacy_dialog.h"
#include "dialogs/side_marker.h"
#include "model/campaign.h"
#include "platform/raster_ops.h"
#include "rules/commits/chit_commit.h"
#include "rules/game.h"
#include "support/application_support.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/draw_text_routines.h"
#include "support/political_alignments.h"
#include "window/state/window_groups.h"

namespace qvk {

using A = PoliticalAlignmentConstants;

// The price follows the chosen pair, so the drawing methods call this before they show it.
// offer_chit doesn't work the price out again: it compares, quotes and charges the value left here
// by the last drawing. Both selections end in draw_diplomacy_to_screen, which brings cost up to
// date. Needs a chosen major and a listed country.
void DiplomacyDialog::set_cost()
{
    cost = chit_price(country(flags.last_major_selected), country(last_country_selected), last_country_selected);
}

void DiplomacyDialog::draw_box_text(const std::string& value, const Rect& r, TextFormat format, ColorRef color)
{
    draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, value, r, format, arial_14_semibold_font(), color,
                           black_color, true, true, false);
}

// Does not ask whether a country is listed, since the MPP belong to the major alone. A major must
// be chosen, though.
void DiplomacyDialog::draw_available_mpp_text_to_buffer()
{
    guarded("draw_available_mpp_text_to_buffer", [&] {
        draw_box_text(localized_text("#REINFORCE_UNIT_DIALOG_TEXT_4=") + " =", available_label_rectangle(), text_right,
                      gold_font_color);
        draw_box_text(std::to_string(country(flags.last_major_selected).mpp) + " " + localized_text("#MPP="),
                      available_mpp_rectangle(), text_left, gold_font_color);
    });
}

void DiplomacyDialog::draw_chit_to_buffer()
{
    guarded("draw_chit_to_buffer", [&] {
        if (country_list.empty()) return;
        set_cost();
        // Counts the chosen major's chits on this country only, not those of its allies; a zero is
        // written in grey.
        const int32_t chits = major_diplomacy().chits_on(last_country_selected);
        draw_box_text(std::to_string(chits), chit_count_rectangle(), text_right,
                      chits != 0 ? white_color : medium_grey_font_color);
    });
}

void DiplomacyDialog::draw_status_text_to_buffer()
{
    guarded("draw_status_text_to_buffer", [&] {
        if (country_list.empty()) return;
        set_cost();
        const int32_t c = last_country_selected;
        const Country& target = country(c);
        const Array<std::string> names = country_text(application_support(*main_window));
        std::string alignment =
            " " + alignment_text(application_support(*main_window)).item(alignment_index(target.alignment));
        // Only a minor that leans to a side gets an arrow and the name of its parent, and each
        // side has its own parent id. A major or a neutral minor shows the bare alignment.
        if (is_minor_country_id(c) && target.alignment == A::axis)
            alignment += " -> " + names.item(target.axis_parent_id);
        else if (is_minor_country_id(c) && target.alignment == A::allied)
            alignment += " -> " + names.item(target.allied_parent_id);
        draw_box_text(alignment, alignment_line_rectangle(), text_left, gold_font_color);
        draw_box_text(" " + localized_text("#GAME_DIPLOMACY_TEXT_5=") + " = " + std::to_string(cost) + " " +
                          localized_text("#MPP="),
                      cost_line_rectangle(), text_left, gold_font_color);

        // What each major of the side has bought on the country, and the sum.
        Rect r = influence_line_rectangle();
        // Two majors with 5 influence per chit, holding 2 chits and 1, give lines of 10% and 5%
        // and a sum of 15%. The list can hold majors of both sides, so those of the other side are
        // skipped. r moves down only after a line is drawn, which leaves no gaps and puts r on the
        // sum's line at the end.
        int32_t total = 0;
        for (const int32_t j : flags.major_country_list) {
            const Country& major = country(j);
            if (major.alignment != side_to_move()) continue;
            draw_side_marker(*client_buffer_dc, *main_window, j, r.left - 17, r.top - 4);
            const int32_t v = major.diplomacy->influence * major.diplomacy->chits_on(c);
            total += v;
            draw_box_text(" " + std::to_string(v) + "%", r, text_left, gold_font_color);
            r = r.offset(0, row_height);
        }
        // r already stands one row of 17 pixels below the last major, so 13 pixels up puts the
        // rule 4 pixels below the top of that major's line, just above the sum.
        draw_box_text(" " + std::string(35, '_'), r.offset(-20, -13), text_left, gold_font_color);
        draw_box_text(" " + std::to_string(total) + localized_text("#GAME_DIPLOMACY_TEXT_4="), r, text_left,
                      gold_font_color);

        // These chit lines belong to the available box, although the status text draws them. That
        // is why draw_diplomacy_to_screen restores both boxes before it calls this.
        const Diplomacy& d = major_diplomacy();
        // With a limit of 5 and 5 placed, the label and the 0 left both turn grey.
        const ColorRef left_color = all_chits_placed() ? medium_grey_font_color : gold_font_color;
        draw_box_text(localized_text("#GAME_DIPLOMACY_TEXT_2=") + " =", chits_label_rectangle(), text_right,
                      left_color);
        draw_box_text(std::to_string(d.max_chits - d.total_diplomacy_chits()) + " " +
                          localized_text("#GAME_DIPLOMACY_TEXT_3="),
                      chits_left_rectangle(), text_left, left_color);
        draw_box_text("@ " + std::to_string(d.influence) + " %", influence_per_chit_rectangle(), text_left,
                      gold_font_color);
    });
}

void DiplomacyDialog::draw_arrows_to_buffer()
{
    guarded("draw_arrows_to_buffer", [&] {
        if (country_list.empty()) return;
        // The two conditions handed to the arrows are the ones on_own_press tests before it takes
        // a press. Keep them alike, or the picture and the behaviour of an arrow drift apart.
        const bool none_here = major_diplomacy().chits_on(last_country_selected) == 0;
        arrows.draw_pair(*client_buffer_dc, diplomacy_arrows_rectangle(), all_chits_placed(), none_here);
    });
}

void DiplomacyDialog::draw_diplomacy_to_screen()
{
    guarded("draw_diplomacy_to_screen", [&] {
        const Rect status = diplomacy_box_rectangle();
        const Rect available = available_box_rectangle();
        // The texts are drawn over the background, so the kept boxes go back first; otherwise a
        // new figure would be written across the old one. The screen is touched only at the end,
        // when both boxes are complete in the buffer.
        client_buffer_dc->bit_blt(status.left, status.top, status.width(), status.height(), *diplomacy_box_buffer_dc, 0,
                                  0, SRCCOPY);
        client_buffer_dc->bit_blt(available.left, available.top, available.width(), available.height(),
                                  *available_box_buffer_dc, 0, 0, SRCCOPY);
        draw_available_mpp_text_to_buffer();
        draw_status_text_to_buffer();
        draw_chit_to_buffer();
        draw_arrows_to_buffer();
        for (const Rect& r : {status, available})
            client_dc->bit_blt(r.left, r.top, r.width(), r.height(), *client_buffer_dc, r.left, r.top, SRCCOPY);
    });
}

void DiplomacyDialog::offer_chit()
{
    Country& major = country(flags.last_major_selected);
    // A price equal to the MPP is still accepted: 50 MPP buy a chit of 50, while 49 lead to the
    // warning and nothing is spent.
    if (cost > major.mpp) {
        diplomacy_information_dialog().activate_dialog(*this, white_color, localized_text("#WARNING="), "", "",
                                                       localized_text("#GAME_RESEARCH_WARNING_1="));
        return;
    }
    const std::string question = localized_text("#GAME_RESEARCH_TEXT_5=") + " " + std::to_string(cost) + " " +
                                 localized_text("#GAME_RESEARCH_TEXT_6=");
    if (diplomacy_question_dialog().activate_dialog(*this, white_color, localized_text("#GAME_DIPLOMACY_TEXT_1="), "",
                                                    "", question) != MessageBoxDialog::yes_result)
        return;
    buy_diplomacy_chit(major, last_country_selected, cost);
}

// An arrow acts only when the button is let go over the same arrow that took the press; sliding
// off cancels it. Both press marks are cleared on every path, so a stale one can't act at a later
// release.
void DiplomacyDialog::on_own_release(int x, int y)
{
    if (!painted) {
        up_arrow_down = down_arrow_down = false;
        return;
    }
    const bool buying = up_arrow_down && point_in_rectangle(diplomacy_up_arrow_rectangle(), x, y);
    const bool removing = !buying && down_arrow_down && point_in_rectangle(diplomacy_down_arrow_rectangle(), x, y);
    up_arrow_down = down_arrow_down = false;
    if (buying || removing)
        // The box opened next lies over the screen as it is now.
        client_buffer_dc->bit_blt(0, 0, client_width(), client_height(), *client_dc, 0, 0, SRCCOPY);
    if (buying) {
        painted = false; // drawn anew once the box has closed
        offer_chit();
    } else if (removing) {
        // Takes one chit off the country and gives no MPP back here. The count can't drop below
        // zero, because on_own_press sets down_arrow_down only when a chit is there.
        Diplomacy& d = major_diplomacy();
        d.chit_array.put(d.chits_on(last_country_selected) - 1, last_country_selected);
    }
    // Also raises an arrow that was drawn pressed, even if the release missed it. After a purchase
    // or a refusal painted is false unless a paint has come in between, and then the next paint
    // shows the new figures instead.
    if (!flags.major_country_list.empty() && painted) draw_diplomacy_to_screen();
}

} // namespace qvk
