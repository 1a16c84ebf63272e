/*
 * Builds the lists of majors a dialog can offer and draws, highlights and selects their flags in
 * one row. The list functions share append_majors, which walks the ids upward and filters by
 * alignment and a test. The strip pairs entry k - 1 of major_country_list with position k, so
 * drawing and pressing agree on the place of a flag. load has to run before a highlight is drawn,
 * and the dialog fills the list and the first selection itself. One buffer keeps the screen under
 * the current highlight, so the old one is put back before another is drawn.
 */
#include "dialogs/production/major_flag_strip.h"

#include "dialogs/game_dialog.h"
#include "model/campaign.h"
#include "model/country.h"
#include "platform/raster_ops.h"
#include "support/country_ids.h"
#include "support/drawing_routines.h"
#include "support/options.h"
#include "support/political_alignments.h"
#include "window/state/gdi_buffer_state.h"
#include "window/state/sprite_sheet_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

const Country* major(const Campaign& campaign, int32_t id)
{
    // Null stands for an id outside the array or an empty entry, so callers must check the result.
    return campaign.country_array.valid_index(id) ? campaign.country_array.item(id).get() : nullptr;
}

Alignment side_to_move(const Campaign& campaign) { return campaign.axis_turn ? Alignment::axis : Alignment::allied; }

// The majors of one alignment that pass the test, in id order, appended to the list.
void append_majors(std::vector<int32_t>& list, const Campaign& campaign, Alignment alignment,
                   const std::function<bool(const Country&)>& test)
{
    for (int32_t id = CountryIdConstants::first_major; id <= CountryIdConstants::last_major; ++id)
        if (const Country* c = major(campaign, id); c && c->alignment == alignment && test(*c)) list.push_back(id);
}

} // namespace

std::vector<int32_t> majors_of_side_to_move(const Campaign& campaign)
{
    std::vector<int32_t> list;
    if (campaign.game_over) {
        append_majors(list, campaign, Alignment::allied, [](const Country&) { return true; });
        append_majors(list, campaign, Alignment::axis, [](const Country&) { return true; });
    } else {
        append_majors(list, campaign, side_to_move(campaign), [](const Country& c) { return !c.surrendered; });
    }
    return list;
}

std::vector<int32_t> majors_for_production_view(const Campaign& campaign, const Options& options)
{
    const bool objectives = campaign.objectives;
    const auto shown = [objectives](const Country& c) { return !objectives || !c.surrendered; };
    std::vector<int32_t> list;
    if (options.fog_of_war) {
        append_majors(list, campaign, side_to_move(campaign), shown);
    } else {
        append_majors(list, campaign, Alignment::allied, shown);
        append_majors(list, campaign, Alignment::axis, shown);
    }
    return list;
}

std::vector<int32_t> majors_of_side_to_move_where(const Campaign& campaign,
                                                  const std::function<bool(int32_t country_id)>& test)
{
    std::vector<int32_t> list;
    append_majors(list, campaign, side_to_move(campaign), [](const Country&) { return true; });
    // The test sees each major of the side, surrendered ones too, so a caller who wants those left
    // out must do it in the test.
    std::erase_if(list, [&](int32_t id) { return !test(id); });
    return list;
}

// ---- the strip --------------------------------------------------------------------------------------------

MajorFlagStrip::MajorFlagStrip(GameDialog& dialog, int32_t positions, int32_t top_offset, int32_t left_offset)
    : dialog_(dialog), positions_(positions), top_offset_(top_offset), left_offset_(left_offset)
{}

Rect MajorFlagStrip::flag_rectangle(int32_t k) const
{
    const Point origin = dialog_.dialog_origin();
    // Positions are 54 pixels apart, which leaves 19 between flags 35 wide. With the left offset
    // of 26, position 3 starts 26 + 108 = 134 pixels right of the picture's edge.
    const int32_t left = origin.x + left_offset_ + 54 * (k - 1);
    const int32_t top = origin.y + top_offset_;
    return Rect{left, top, left + flag_width, top + flag_height};
}

std::vector<Rect> MajorFlagStrip::flag_rectangles() const
{
    std::vector<Rect> rectangles;
    for (int32_t k = 1; k <= positions_; ++k) rectangles.push_back(flag_rectangle(k));
    return rectangles;
}

int32_t MajorFlagStrip::shown_count() const
{
    return std::min(static_cast<int32_t>(major_country_list.size()), positions_);
}

void MajorFlagStrip::load()
{
    // A second opening drops the earlier contexts and bitmaps before new ones are made.
    release();
    flag_highlights_bitmap = dialog_.load_interface_picture("flag_highlight_sprites.bmp");
    flag_highlights_sprite_dc.emplace(flag_highlights_bitmap);
    flag_highlights_sprite_array = SpriteArray(flag_highlights_bitmap->width(), flag_highlights_bitmap->height(),
                                               highlight_width, highlight_height);
    highlight_buffer_bitmap = create_compatible_bitmap(*dialog_.client_dc, highlight_width, highlight_height);
    highlight_buffer_dc.emplace(highlight_buffer_bitmap);
}

void MajorFlagStrip::release()
{
    // The contexts go before the bitmaps they were made on, as GDI does not delete a bitmap that
    // is still selected into one.
    flag_highlights_sprite_dc.reset();
    highlight_buffer_dc.reset();
    flag_highlights_bitmap.reset();
    highlight_buffer_bitmap.reset();
}

void MajorFlagStrip::draw_flags_to_buffer()
{
    if (!dialog_.main_window || !dialog_.client_buffer_dc) return;
    GdiBufferState& buffers = gdi_buffer_state(*dialog_.main_window);
    const SpriteSheetState& sheets = sprite_sheet_state(*dialog_.main_window);
    if (!buffers.flag_sprite_dc) return;
    for (int32_t k = 1; k <= shown_count(); ++k) {
        // The sheet is searched by country id, not by position; a major without a sprite leaves
        // its place bare.
        const Sprite* flag = sheets.flag_sprite_array.find(major_country_list[k - 1]);
        if (!flag) continue;
        const Rect r = flag_rectangle(k);
        draw_sprite_bitmap(*dialog_.client_buffer_dc, r.left, r.top, *buffers.flag_sprite_dc, *flag, false);
    }
}

void MajorFlagStrip::draw_highlight_flag(int32_t k)
{
    if (k < 1 || k > positions_ || !highlight_buffer_dc || !flag_highlights_sprite_dc || !dialog_.client_dc) return;
    const Rect r = flag_rectangle(k);
    const int32_t x = r.left - highlight_margin;
    const int32_t y = r.top - highlight_margin;
    // The piece is saved before the frame covers it. It is 47 by 34, the flag's 35 by 22 with a
    // margin of 6 on every side. Highlighting a second flag without restoring the first would
    // overwrite the saved piece and leave the first frame on the screen.
    highlight_buffer_dc->bit_blt(0, 0, highlight_width, highlight_height, *dialog_.client_dc, x, y, SRCCOPY);
    if (const Sprite* frame = flag_highlights_sprite_array.find(highlight_sprite))
        draw_sprite_bitmap(*dialog_.client_dc, x, y, *flag_highlights_sprite_dc, *frame, true);
}

void MajorFlagStrip::draw_unhighlight_flag(int32_t k)
{
    if (k < 1 || k > positions_ || !highlight_buffer_dc || !dialog_.client_dc) return;
    const Rect r = flag_rectangle(k);
    dialog_.client_dc->bit_blt(r.left - highlight_margin, r.top - highlight_margin, highlight_width, highlight_height,
                               *highlight_buffer_dc, 0, 0, SRCCOPY);
}

void MajorFlagStrip::draw_selected_highlight()
{
    // A selection of 0, or one not in the list, gives position 0 and nothing is drawn.
    if (const int32_t k = position_of(last_major_selected); k != 0) draw_highlight_flag(k);
}

int32_t MajorFlagStrip::position_of(int32_t country_id) const
{
    for (int32_t k = 1; k <= static_cast<int32_t>(major_country_list.size()); ++k)
        if (major_country_list[k - 1] == country_id) return k;
    return 0;
}

bool MajorFlagStrip::select_by_press(int32_t x, int32_t y)
{
    for (int32_t k = 1; k <= shown_count(); ++k) {
        const int32_t country_id = major_country_list[k - 1];
        // A press on the flag already selected counts as no change and ends in false.
        if (!point_in_rectangle(flag_rectangle(k), x, y) || country_id == last_major_selected) continue;
        // This must come first, as draw_highlight_flag reuses the one buffer.
        if (const int32_t old = position_of(last_major_selected); old != 0) draw_unhighlight_flag(old);
        draw_highlight_flag(k);
        last_major_selected = country_id;
        return true;
    }
    return false;
}

} // namespace qvk
