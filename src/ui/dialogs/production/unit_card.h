// A unit shown as a small card in a dialog: its counter in the colour of its side, the marks of its three
// research levels and its country's activation marker, each piece drawn from one of the game screen's
// sprite sheets into the dialog's buffer. The unit's own picture and texts are the dialog's: it draws them
// after the counter and before the marks, so the counter lies under the picture and the marks on top.
#pragma once

#include <cstdint>
#include <string>

#include "platform/rect.h"
#include "platform/surface.h"
#include "support/sprite_array.h"

namespace qvk {

class Campaign;
class GameDialog;
class LocalizationText;
class Unit;

// The line that names a unit on a card: its own name (when it has one), its kind and its country.
std::string named_unit_text(const LocalizationText& texts, const Unit& unit);

// The colour of a unit's pieces, 1 to 8: its controller for a major power's unit (a unit another major
// commands wears that major's colour), 7 for an Allied or neutral minor's, 8 for an Axis minor's; 0 when its
// country is unknown or has no side of these.
int32_t unit_card_colour_column(const Unit& unit, const Campaign& campaign);
// The counter's sprite: eight colours a style, land units by the land style, ships by the naval style;
// 0 (none) for other units and for styles above 1.
int32_t unit_counter_sprite_number(const Unit& unit, int32_t column, int32_t land_counter_style,
                                   int32_t naval_counter_style);
// The mark of research level `research` (1 to 3) at `value`: 40 sprites a research level, eight colours a
// value; 0 (none) for a value of 0 or less.
int32_t unit_level_sprite_number(int32_t column, int32_t research, int32_t value);

// Where the marks stand from the counter's top-left corner.
struct UnitCardOffsets {
    static constexpr Point level_1{44, 40};
    static constexpr Point level_2{35, 37};
    static constexpr Point level_3{29, 31};
    static constexpr Point activation{88, 25};
};

// Where a minor HQ's flag stands from the unit's picture.
struct UnitFlagOffsets {
    static constexpr Point three_d{6, 0};
    static constexpr Point military{24, 10};
};

// The card pieces of one dialog, drawn at a counter's top-left corner (x, y) of its buffer. While the
// window's surfaces are lost the pieces are left out without a word.
class UnitCard {
public:
    explicit UnitCard(GameDialog& dialog) : dialog_(dialog) {}

    void draw_unit_counter_to_buffer(const Unit& unit, int32_t x, int32_t y);
    void draw_unit_level_to_buffer(const Unit& unit, int32_t x, int32_t y);
    void draw_unit_secondary_level_to_buffer(const Unit& unit, int32_t x, int32_t y);
    void draw_unit_tertiary_level_to_buffer(const Unit& unit, int32_t x, int32_t y);
    void draw_unit_activation_to_buffer(const Unit& unit, int32_t x, int32_t y);
    // The unit's picture (its `index` on the unit sheet) at (x, y); a minor country's HQ shows its flag too,
    // behind the picture in 3-D style, over it in military style.
    void draw_unit_picture_to_buffer(const Unit& unit, int32_t x, int32_t y);
    // The three level marks at their offsets from the counter at (x, y).
    void draw_unit_levels_to_buffer(const Unit& unit, int32_t x, int32_t y);

    // Sprite `number` of a sheet of the window into the buffer at (x, y), its own top-left pixel left out
    // unless it is copied opaque; a number the sheet does not hold draws nothing.
    void draw_sheet_piece_to_buffer(const SurfacePtr& surface, const SpriteArray& sheet, int32_t number, int32_t x,
                                    int32_t y, bool transparent = true);

private:
    int32_t colour_column(const Unit& unit) const;
    void draw_level(const Unit& unit, int32_t research, int32_t value, int32_t x, int32_t y);

    GameDialog& dialog_;
};

} // namespace qvk
