// The flags of the game's countries as the dialogs show them: a country's flag from the game window's
// flag sheet, its 18 × 21 side marker, and a row of up to six major powers' flags, 54 pixels apart, one of
// them framed as the chosen one. The frame lives on the screen only: the screen under it is kept and put
// back when the choice moves.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/bitmap.h"
#include "platform/device_context.h"
#include "platform/rect.h"
#include "support/sprite_array.h"

namespace qvk {

class GameDialog;
class GameWindow;

// The 35 × 22 flag of the country at (x, y), opaque; nothing when the window has no flag sheet.
void draw_country_flag(DeviceContext& dc, GameWindow& window, int32_t country_id, int32_t x, int32_t y);
// The side marker of the major `marker_id` (the activation sheet's sprite of that number) at (x, y), its
// key colour left out; nothing while the window's surfaces are lost.
void draw_side_marker(DeviceContext& dc, GameWindow& window, int32_t marker_id, int32_t x, int32_t y);

class MajorFlagRow {
public:
    static constexpr int32_t flag_width = 35;
    static constexpr int32_t flag_height = 22;
    static constexpr int32_t slot_spacing = 54;
    static constexpr int32_t highlight_sprite = 7;  // the frame of the highlight sheet

    // The frame's sheet ("flag_highlight_sprites.bmp" of the plain Interface folder) and the keeper of
    // the screen under the frame.
    void load(const GameDialog& dialog);
    void release();

    // Slot k (from 1) of a row whose first flag's top-left corner is `first`.
    static Rect slot(Point first, int32_t k);
    // The slot (from 1) of the listed major whose flag is under the point; 0 for none.
    static int32_t slot_at(Point first, int32_t listed, int32_t x, int32_t y);

    // The flags of the ids, slot by slot, into the device context.
    static void draw_flags(DeviceContext& dc, GameWindow& window, Point first, const std::vector<int32_t>& ids);
    // The frame round slot k on the screen, keeping what it covers; and that put back.
    void draw_highlight(DeviceContext& screen, Point first, int32_t k);
    void draw_unhighlight(DeviceContext& screen, Point first, int32_t k);

private:
    BitmapPtr flag_highlights_bitmap;
    std::optional<DeviceContext> flag_highlights_sprite_dc;
    std::optional<DeviceContext> highlight_buffer_dc;
    SpriteArray flag_highlights_sprite_array;
};

// The position (from 1) of the id in the list, 0 when it is not there.
int32_t position_in(const std::vector<int32_t>& ids, int32_t id);

} // namespace qvk
