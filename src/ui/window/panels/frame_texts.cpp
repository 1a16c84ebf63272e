// The short texts of the frame that change often: the date in the date and mini-map box, each major
// power's MPP under its flag, the turn clock of a network game and the message line of the info bar, and
// the computer's working line in the unit box. Each first redraws its panel into the client buffer, so a
// text drawn on the screen wipes the old one from there.
#include "model/campaign.h"
#include "model/country.h"
#include "support/constant_texts.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "window/game_draw_window.h"
#include "window/panels/panel_texts.h"

namespace qvk {

// Writes the frame's changing texts either into client_buffer_dc or onto the window, with the
// buffer as the background in both cases. The panel therefore has to be painted into the buffer
// before the text is drawn. Info bar messages go another way: bar, message and clock are put
// together in the buffer, and the strip is then copied to the window. The viewer's side, worked
// out from axis_turn and seen_by_side_not_to_move(), decides which MPP values show and in what
// colour. The helpers that take a device context read game->campaign untested, so their callers
// check it first.
std::string GameDrawWindow::date_text() const
{
    const Date& date = game->campaign->date;
    const int32_t format = int32_t(setting_value("#INTERNATIONAL_DATE_FORMAT="));
    const Array<std::string> months = month_text(*this);
    // A month outside the table gives an empty name and is not used as an index.
    const std::string month = months.valid_index(date.month()) ? months.item(date.month()) : std::string();
    return date_line(date.day(), month, date.year(), format);
}

void GameDrawWindow::draw_date_text_to_buffer_dc()
{
    guarded_window(*this, "draw_date_text_to_buffer_dc", [&] {
        if (!client_buffer_dc || !game || !game->campaign) return;
        // The box bitmap covers the mini map's place, so the box comes first, then the mini map,
        // then the date.
        draw_date_mini_map_box_to_buffer_dc();
        draw_mini_map_to_buffer_dc();
        draw_date_line(*client_buffer_dc);
    });
}

void GameDrawWindow::draw_date_text_to_screen()
{
    guarded_window(*this, "draw_date_text_to_screen", [&] {
        if (!client_dc || !client_buffer_dc || !game || !game->campaign) return;
        draw_date_mini_map_box_to_buffer_dc();
        draw_date_line(*client_dc);
    });
}

// The background is the buffer even when dc is the window. Callers must have checked
// client_buffer_dc and the campaign and painted the box.
void GameDrawWindow::draw_date_line(DeviceContext& dc)
{
    draw_text_in_rectangle(dc, *client_buffer_dc, date_text(), screen_layout().date_text_rectangle(), text_centred,
                           arial_14_semibold_font(), white_color, black_color, true, true, false);
}

bool GameDrawWindow::mpp_hidden(int32_t country_id) const
{
    const Country* power = country(country_id);
    if (!power) return true;
    // A surrendered power still has its value shown while it has an active minor, subject to the
    // fog rule below.
    if (power->surrendered && !game->has_active_minor(country_id)) return true;
    const Options& options = *game->options;
    if (!options.fog_of_war || (options.ai && debug_ai)) return false;
    const Alignment side_to_move =
        game->campaign->axis_turn ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied;
    // Only the viewer's own side shows: the side to move, or the other side while it watches a replay, the
    // computer's turn or, in a network game, the other player's turn.
    return (power->alignment == side_to_move) == seen_by_side_not_to_move();
}

namespace {

// The 16-pixel strip under flag k, as wide as the flag.
Rect mpp_value_rectangle(const Rect& flag) { return {flag.left, flag.top + 22, flag.right, flag.bottom + 16}; }

} // namespace

void GameDrawWindow::draw_mpp_values(DeviceContext& dc)
{
    const auto rects = screen_layout().mpp_flag_rectangles();
    const std::vector<int32_t> ids = mpp_flag_country_ids();
    const Alignment side_to_move =
        game->campaign->axis_turn ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied;
    for (size_t k = 0; k < ids.size() && k < 6; ++k) {
        // The pointer needs no test: mpp_flag_country_ids lists only ids for which country() found
        // a country.
        const Country& power = *country(ids[k]);
        // White for the viewer's own side.
        const bool own = power.alignment == side_to_move;
        // The same comparison as in mpp_hidden, seen from the other end: a power of the side not
        // to move gives false != true for a viewer of that side, so it is white. A hidden value
        // keeps its colour and shows as a dash.
        const ColorRef color = own != seen_by_side_not_to_move() ? white_color : gold_font_color;
        const std::string text = mpp_hidden(ids[k]) ? std::string("-") : std::to_string(power.mpp);
        draw_text_in_rectangle(dc, *client_buffer_dc, text, mpp_value_rectangle(rects[k + 1]), text_centred,
                               arial_14_semibold_font(), color, black_color, true, true, false);
    }
}

void GameDrawWindow::draw_mpp_text_to_buffer_dc()
{
    guarded_window(*this, "draw_mpp_text_to_buffer_dc", [&] {
        if (!client_buffer_dc || !game || !game->campaign) return;
        draw_flag_mpp_box_to_buffer_dc();
        draw_mpp_flags_to_buffer_dc();
        draw_mpp_values(*client_buffer_dc);
    });
}

void GameDrawWindow::draw_mpp_text_to_screen()
{
    guarded_window(*this, "draw_mpp_text_to_screen", [&] {
        if (!client_dc || !client_buffer_dc || !game || !game->campaign) return;
        // The box goes into the buffer as a clean background for the numbers, while flags and
        // numbers are drawn straight on the window. Drawing a number over that background removes
        // the one before it.
        draw_flag_mpp_box_to_buffer_dc();
        draw_mpp_flags_to_screen();
        draw_mpp_values(*client_dc);
    });
}

void GameDrawWindow::draw_timer_text_to_buffer_dc()
{
    guarded_window(*this, "draw_timer_text_to_buffer_dc", [&] {
        // Without both clocks there is no time to show, so the bar stays as it was painted.
        if (!client_buffer_dc || !master_clock || !play_clock) return;
        const Time left = network_time_remaining();
        const std::optional<ClockText> clock = turn_clock_text(left.minute(), left.second());
        if (!clock) return;
        // The clock takes the first 46 pixels of the left column and is aligned to their right
        // end: a column starting at 120 gives it 120 to 166.
        const Rect column = screen_layout().info_bar_left_text_rectangle();
        draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, clock->text,
                               {column.left, column.top, column.left + 46, column.bottom}, text_right,
                               arial_14_semibold_font(), clock->color, black_color, false, false, true);
    });
}

void GameDrawWindow::draw_working_text_to_screen(const std::string& text)
{
    guarded_window(*this, "draw_working_text_to_screen", [&] {
        if (!client_dc || !client_buffer_dc) return;
        // The text itself goes on the window only. The buffer keeps the bare unit box, so the next
        // full copy from it removes the line.
        draw_unit_box_to_buffer_dc();
        draw_text_in_rectangle(*client_dc, *client_buffer_dc, text, screen_layout().working_text_rectangle(), text_left,
                               arial_14_semibold_font(), medium_grey_font_color, black_color, true, true, false);
    });
}

// Needs client_buffer_dc, which the callers test.
void GameDrawWindow::draw_message_into_buffer(const std::string& text, ColorRef color)
{
    draw_info_bar_to_buffer_dc();
    draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, text, screen_layout().info_bar_middle_text_rectangle(),
                           text_centred, arial_14_semibold_font(), color, black_color, true, false, false);
    // Repainting the bar has wiped the turn clock, so it is written again after the message.
    draw_timer_text_to_buffer_dc();
}

void GameDrawWindow::draw_message_text_to_buffer_dc(const std::string& text)
{
    guarded_window(*this, "draw_message_text_to_buffer_dc", [&] {
        if (client_buffer_dc) draw_message_into_buffer(text, gold_font_color);
    });
}

void GameDrawWindow::draw_message_text_to_screen(const std::string& text)
{
    guarded_window(*this, "draw_message_text_to_screen", [&] {
        if (!client_dc || !client_buffer_dc) return;
        draw_message_into_buffer(text, gold_font_color);
        draw_info_bar_from_buffer_to_screen();
    });
}

void GameDrawWindow::draw_disabled_message_text_to_screen(const std::string& text)
{
    guarded_window(*this, "draw_disabled_message_text_to_screen", [&] {
        if (!client_dc || !client_buffer_dc) return;
        draw_message_into_buffer(text, medium_grey_font_color);
        draw_info_bar_from_buffer_to_screen();
    });
}

void GameDrawWindow::draw_info_bar_from_buffer_to_screen()
{
    if (!client_dc || !client_buffer_dc || !info_bar_bitmap) return;
    const Point at = info_bar_place();
    // The bitmap's version has to be read before the copy, since the copy draws on that bitmap. It
    // is handed on together with the strip's rectangle; 0 stands for a context with no bitmap.
    const uint64_t before = client_dc->bitmap() ? client_dc->bitmap()->version() : 0;
    client_dc->bit_blt(at.x, at.y, info_bar_bitmap->width(), info_bar_bitmap->height(), *client_buffer_dc, at.x, at.y,
                       SRCCOPY);
    note_drawn_beside_map(Rect::from_size(at.x, at.y, info_bar_bitmap->width(), info_bar_bitmap->height()), before);
}

} // namespace qvk
