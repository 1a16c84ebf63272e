// The row of major-power flags near the top of the production, purchase and research dialogs: which
// majors a dialog offers, where their flags stand on its background picture, the highlight frame around the
// selected major's flag, and the press that selects another major.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/bitmap.h"
#include "platform/device_context.h"
#include "platform/rect.h"
#include "support/sprite_array.h"

namespace qvk {

class Campaign;
class GameDialog;
class Options;

// ---- which majors a strip offers, in strip order (country ids 1 to 6; a neutral major never) ----

// The buying and research view: at game over every Allied major and then every Axis one, surrendered or
// not; otherwise the majors of the side to move that have not surrendered.
std::vector<int32_t> majors_of_side_to_move(const Campaign& campaign);
// The production view: without fog of war both sides, Allied first, else the side to move; a surrendered
// major is left out only when the campaign plays for objectives.
std::vector<int32_t> majors_for_production_view(const Campaign& campaign, const Options& options);
// The majors of the side to move that pass the test, in id order.
std::vector<int32_t> majors_of_side_to_move_where(const Campaign& campaign,
                                                  const std::function<bool(int32_t country_id)>& test);

class MajorFlagStrip {
public:
    // A strip of `positions` flags whose row stands `top_offset` pixels below the top of the dialog's
    // background picture, its first flag `left_offset` pixels right of the picture's left edge.
    MajorFlagStrip(GameDialog& dialog, int32_t positions, int32_t top_offset, int32_t left_offset = 26);

    static constexpr int32_t flag_width = 35;
    static constexpr int32_t flag_height = 22;
    static constexpr int32_t highlight_margin = 6;
    static constexpr int32_t highlight_width = 47;
    static constexpr int32_t highlight_height = 34;
    static constexpr int32_t highlight_sprite = 7;

    // Flag position k (from 1), built from the dialog's current client and picture sizes.
    Rect flag_rectangle(int32_t k) const;
    // Every position, item 0 being position 1.
    std::vector<Rect> flag_rectangles() const;
    int32_t positions() const { return positions_; }

    // The highlight sheet of the plain Interface folder and the screen piece it covers; made at each
    // opening, let go at its closing.
    void load();
    void release();

    // The listed majors' flags into the dialog's buffer, from the window's flag sheet, opaque.
    void draw_flags_to_buffer();
    // Saves the screen under the highlight of position k and draws the frame there.
    void draw_highlight_flag(int32_t k);
    // Puts the saved screen piece back at position k.
    void draw_unhighlight_flag(int32_t k);
    // The selected major's highlight, when it is listed.
    void draw_selected_highlight();

    // Position (from 1) of the first entry equal to the country id; 0 when it is not listed.
    int32_t position_of(int32_t country_id) const;
    // A press strictly inside the flag of another listed major moves the highlight there and selects it:
    // true when the selection changed.
    bool select_by_press(int32_t x, int32_t y);

    std::vector<int32_t> major_country_list;
    int32_t last_major_selected = 0;

    BitmapPtr flag_highlights_bitmap;
    std::optional<DeviceContext> flag_highlights_sprite_dc;
    SpriteArray flag_highlights_sprite_array;
    BitmapPtr highlight_buffer_bitmap;
    std::optional<DeviceContext> highlight_buffer_dc;

private:
    // The listed majors, as many as there are positions: a longer list is never drawn or pressed past them.
    int32_t shown_count() const;

    GameDialog& dialog_;
    int32_t positions_;
    int32_t top_offset_;
    int32_t left_offset_;
};

} // namespace qvk
