// The panel of the summary splashes: a top picture, a stack of middle strips and a bottom picture, sized
// to the number of lines and centred on the game screen, with each line framed by two flags and a spacer
// between two lines. A line takes two strips, the last one strip.
//
// What does not fit on the screen (or past a splash's own limit) is cut: the last line that still fits
// becomes a mark ("...") that says more lines were left out. An empty list shows no splash at all.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/splash/splash_dialog.h"
#include "support/summary_line.h"

namespace qvk {

class SummaryPanelSplash : public SplashDialog {
public:
    static constexpr const char* cut_mark = "...";

    BitmapPtr dialog_middle_bitmap;
    BitmapPtr dialog_bottom_bitmap;
    BitmapPtr dialog_spacer_bitmap;
    int32_t dialog_height = 0; // pixels
    int32_t line_count = 0;    // middle strips

    // The lines as they are drawn, after the cut.
    const std::vector<SummaryLine>& shown_lines() const { return shown_lines_; }
    // The panel's top-left corner on the screen.
    int32_t panel_left() const;
    int32_t panel_top() const;
    // The top of strip s (from 0).
    int32_t strip_top(int32_t s) const;

protected:
    using SplashDialog::SplashDialog;

    virtual std::string top_bitmap_name() const { return "splash_summary_dialog_top.bmp"; }
    // The lines to show, before the cut; and the most a splash shows even on a tall screen (0: no limit).
    virtual std::vector<SummaryLine> summary_lines() const = 0;
    virtual int32_t line_limit() const { return 0; }
    // line_count and dialog_height from the lines shown.
    virtual void set_dialog_height();
    // The lines, their flags and the spacers, onto the screen.
    virtual void draw_summary_text();

    // The most lines of two strips (the last of one) that fit on the game screen with the panel's edges.
    int32_t lines_that_fit() const;
    int32_t middle_height() const { return dialog_middle_bitmap ? dialog_middle_bitmap->height() : 0; }
    int32_t top_height() const { return dialog_bitmap ? dialog_bitmap->height() : 0; }
    int32_t bottom_height() const { return dialog_bottom_bitmap ? dialog_bottom_bitmap->height() : 0; }
    // Both flags of a country at the height y, at the panel's two ends (nothing for the neutral entry).
    void draw_flags(int32_t country_id, int32_t y);
    // The spacer centred half a strip above strip s.
    void draw_spacer(int32_t s);
    int32_t left_flag_x() const { return panel_left() + 25; }
    int32_t right_flag_x() const;

    void setup_splash() override;
    void rebuild_game_screen() override;
    void draw_splash_to_buffer() override;
    void draw_splash_to_screen() override { draw_summary_text(); }
    void release_own_resources() override;

    std::vector<SummaryLine> shown_lines_;
};

// Keeps at most `most` lines (when `most` is below the count): the first most - 1 and the cut mark.
std::vector<SummaryLine> cut_to(std::vector<SummaryLine> lines, int32_t most);

} // namespace qvk
