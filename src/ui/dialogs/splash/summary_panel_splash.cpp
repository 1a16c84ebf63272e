/*
 * Lays out and draws the panel that the summary splashes share. setup_splash loads the pictures,
 * cuts the lines to what fits and fixes the height; the positions are then computed from those
 * results on each call. The panel itself goes into the buffer, while flags, text and spacers go
 * straight to the screen on top of it.
 */
#include "dialogs/splash/summary_panel_splash.h"

#include <algorithm>

#include "platform/text.h"
#include "support/draw_text_routines.h"
#include "window/splash_host.h"
#include "window/state/gdi_buffer_state.h"
#include "window/state/sprite_sheet_state.h"
#include "window/state/window_groups.h"

namespace qvk {

// The mark counts towards the limit: 20 lines with a limit of 14 become the first 13 and the mark.
// A limit of 1 leaves the mark alone, and a limit below 1 cuts nothing.
std::vector<SummaryLine> cut_to(std::vector<SummaryLine> lines, int32_t most)
{
    if (most < 1 || static_cast<int32_t>(lines.size()) <= most) return lines;
    lines.resize(size_t(most - 1));
    lines.push_back(SummaryLine{SummaryPanelSplash::cut_mark, no_flag_id});
    return lines;
}

int32_t SummaryPanelSplash::panel_left() const
{
    const int32_t width = dialog_bitmap ? dialog_bitmap->width() : 0;
    return game_width() / 2 - width / 2;
}

// Depends on dialog_height, so it is right only after set_dialog_height has run.
int32_t SummaryPanelSplash::panel_top() const { return game_height() / 2 - dialog_height / 2; }

int32_t SummaryPanelSplash::strip_top(int32_t s) const { return panel_top() + top_height() + middle_height() * s; }

int32_t SummaryPanelSplash::right_flag_x() const
{
    const int32_t width = dialog_bitmap ? dialog_bitmap->width() : 0;
    return game_width() / 2 + width / 2 - 60;
}

// Reverses the rule that n lines take 2n - 1 strips: room for 9 strips gives (9 + 1) / 2 = 5
// lines, and 10 strips still give 5. The answer is at least 1, also when a strip has no height,
// which keeps the division from a zero divisor.
int32_t SummaryPanelSplash::lines_that_fit() const
{
    const int32_t room = game_height() - top_height() - bottom_height();
    if (middle_height() <= 0 || room < middle_height()) return 1;
    return (room / middle_height() + 1) / 2;
}

void SummaryPanelSplash::setup_splash()
{
    dialog_bitmap = load_dialog_picture(top_bitmap_name());
    dialog_middle_bitmap = load_dialog_picture("splash_summary_dialog_middle.bmp");
    dialog_bottom_bitmap = load_dialog_picture("splash_summary_dialog_bottom.bmp");
    dialog_spacer_bitmap = load_dialog_picture("splash_summary_dialog_spacer.bmp");
    // The pictures must be loaded by now, since lines_that_fit reads their heights and a missing
    // picture counts as 0.
    const int32_t limit = line_limit();
    const int32_t fit = lines_that_fit();
    shown_lines_ = cut_to(summary_lines(), limit > 0 ? std::min(limit, fit) : fit);
    line_count = 0;
    guarded("set_dialog_height", [&] { set_dialog_height(); });
}

void SummaryPanelSplash::set_dialog_height()
{
    // Three lines give 5 strips; no lines would give -1, hence the floor at 0.
    line_count = std::max<int32_t>(0, 2 * static_cast<int32_t>(shown_lines_.size()) - 1);
    dialog_height = bottom_height() + top_height() + middle_height() * line_count;
}

void SummaryPanelSplash::rebuild_game_screen()
{
    if (GameWindow* window = game_window()) SplashHost(*window).draw_reset_buffer_dc();
}

void SummaryPanelSplash::draw_splash_to_buffer()
{
    const int32_t left = panel_left();
    draw_bitmap(*client_buffer_dc, dialog_bitmap, left, panel_top(), dialog_bitmap->width(), top_height());
    for (int32_t j = 0; j < line_count; ++j)
        draw_bitmap(*client_buffer_dc, dialog_middle_bitmap, left, strip_top(j), dialog_middle_bitmap->width(),
                    middle_height());
    draw_bitmap(*client_buffer_dc, dialog_bottom_bitmap, left, strip_top(line_count), dialog_bottom_bitmap->width(),
                bottom_height());
}

void SummaryPanelSplash::draw_flags(int32_t country_id, int32_t y)
{
    GameWindow* window = game_window();
    // The cut mark carries no_flag_id, so it is drawn as text without flags.
    if (country_id == no_flag_id || !window) return;
    std::optional<DeviceContext>& flags = gdi_buffer_state(*window).flag_sprite_dc;
    if (!flags) return;
    if (const Sprite* flag = sprite_sheet_state(*window).flag_sprite_array.find(country_id)) {
        draw_sprite_bitmap(*client_dc, left_flag_x(), y, *flags, *flag, false);
        draw_sprite_bitmap(*client_dc, right_flag_x(), y, *flags, *flag, false);
    }
}

void SummaryPanelSplash::draw_spacer(int32_t s)
{
    const int32_t x = game_width() / 2 - dialog_spacer_bitmap->width() / 2 - 1;
    // The caller has already moved s on to the next line, so this is the middle of strip s - 1,
    // the empty one between two lines.
    const int32_t y = strip_top(s) - middle_height() / 2 - dialog_spacer_bitmap->height() / 2;
    draw_bitmap(*client_dc, dialog_spacer_bitmap, x, y, dialog_spacer_bitmap->width(), dialog_spacer_bitmap->height());
}

void SummaryPanelSplash::draw_summary_text()
{
    guarded("draw_summary_text", [&] {
        int32_t s = 0;
        for (size_t k = 0; k < shown_lines_.size(); ++k) {
            // Line k sits on strip 2k, leaving the odd strips to the spacers.
            const int32_t y = strip_top(s);
            draw_flags(shown_lines_[k].country_id, y);
            const Rect place{left_flag_x() + 35, y + 2, right_flag_x(), y + 19};
            draw_text_in_rectangle(*client_dc, *client_buffer_dc, shown_lines_[k].text, place,
                                   DT_CENTER | DT_VCENTER | DT_SINGLELINE, arial_14_semibold_font(), black_color,
                                   light_grey_font_color, true, false, false);
            s += 2;
            if (k + 1 < shown_lines_.size()) draw_spacer(s);
        }
    });
}

void SummaryPanelSplash::release_own_resources()
{
    dialog_middle_bitmap.reset();
    dialog_bottom_bitmap.reset();
    dialog_spacer_bitmap.reset();
}

} // namespace qvk
