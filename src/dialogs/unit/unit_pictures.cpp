/*
 * Chooses colour columns, counter rows and medal fills for units and tiles, and copies the
 * matching sprites from the window's sheets. The owner's id decides the column: a major's unit or
 * tile takes its controller's id, a minor's takes a column set by the minor's alignment.
 */
#include "dialogs/unit/unit_pictures.h"

#include <algorithm>
#include <array>

#include "model/campaign.h"
#include "model/tile.h"
#include "model/unit.h"
#include "platform/raster_ops.h"
#include "support/constants.h"
#include "support/drawing_routines.h"
#include "window/main_window.h"

namespace qvk {

namespace {

int32_t minor_colour_column(const Campaign& campaign, int32_t country_id)
{
    // An empty country entry gets 7, like a minor that is not with the Axis.
    const auto& country = campaign.country_array.item(country_id);
    return country && country->alignment == PoliticalAlignmentConstants::axis ? 8 : 7;
}

// The steps at which a medal fills by a third, as the experience is kept: single precision.
constexpr std::array<float, 15> medal_steps = {0.33f, 0.66f, 1.0f,  1.33f, 1.66f, 2.0f,  2.33f, 2.66f,
                                               3.0f,  3.33f, 3.66f, 4.0f,  4.33f, 4.66f, 5.0f};

} // namespace

int32_t unit_colour_column(const Campaign& campaign, const Unit& unit)
{
    return is_major_country_id(unit.country_id) ? unit.control_id : minor_colour_column(campaign, unit.country_id);
}

int32_t tile_colour_column(const Campaign& campaign, const Tile& tile)
{
    return is_major_country_id(tile.country_id) ? tile.control_id : minor_colour_column(campaign, tile.country_id);
}

std::optional<int32_t> unit_counter_style(const GameDrawWindow& window, const Unit& unit)
{
    // Classes other than land and water get 2, which, like any setting except 0 and 1, means no
    // counter.
    const int32_t style = unit.type_id == TypeIdConstants::land    ? window.land_counter_style
                          : unit.type_id == TypeIdConstants::water ? window.naval_counter_style
                                                                   : 2;
    if (style == 0 || style == 1)
        return style;
    return std::nullopt;
}

bool unit_shows_flag(const Unit& unit)
{
    return unit.id == UnitIdConstants::hq && is_minor_country_id(unit.country_id);
}

void draw_dialog_sprite(GameDrawWindow& window, const SurfacePtr& surface, const SpriteArray& sheet,
                        int32_t number, Size size, DeviceContext& target, int32_t x, int32_t y, bool transparent)
{
    const Sprite* sprite = sheet.find(number);
    if (!sprite || !surface || window.lost_surfaces())
        return;
    // The sheet gives only the sprite's corner; the extent is the caller's size. Copying first
    // also puts the key colour at pixel (0, 0), where it can be read.
    DeviceContext copy(make_bitmap(size.width, size.height));
    surface->blt_to_dc(copy,
                       Rect{sprite->source_x, sprite->source_y, sprite->source_x + size.width,
                            sprite->source_y + size.height},
                       Rect{0, 0, size.width, size.height});
    if (transparent)
        draw_transparent_bitmap(target, x, y, size.width, size.height, copy, 0, 0, copy.get_pixel(0, 0));
    else
        target.bit_blt(x, y, size.width, size.height, copy, 0, 0, SRCCOPY);
}

int32_t medal_fill(float experience, int32_t k)
{
    const auto reached =
        static_cast<int32_t>(std::count_if(medal_steps.begin(), medal_steps.end(),
                                           [&](float step) { return step <= experience; }));
    // An experience of 1.4 reaches four steps. Medal 0 has 4, capped at 3, so fill 4; medal 1 has
    // 4 - 3 = 1, so fill 2; medal 2 has 4 - 6 = -2, raised to 0, so fill 1.
    return 1 + std::min(3, std::max(0, reached - 3 * k));
}

void draw_experience_medals(MainWindow& window, DeviceContext& target, const Unit& unit, float experience,
                            int32_t left, int32_t top)
{
    if (!window.medal_sprite_dc)
        return;
    // Minors share group 7 whatever their alignment, unlike in the colour columns.
    const int32_t group = unit.country_id < CountryIdConstants::first_minor ? unit.control_id : 7;
    // Each group is four sprites, one a fill: group 2 holds 5 to 8, so its full medal is 4 + 4 * 1
    // = 8.
    for (int32_t k = 0; k < 5; ++k)
        if (const Sprite* medal = window.medal_sprite_array.find(medal_fill(experience, k) + 4 * (group - 1)))
            draw_sprite_bitmap(target, left + 2 + 17 * k, top, *window.medal_sprite_dc, *medal, true);
}

} // namespace qvk
