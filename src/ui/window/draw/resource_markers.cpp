// What a resource shows besides its picture: the flag on a capital, its strength box and number, its
// level box and number; and the campaign's labels on the map.
#include <algorithm>
#include <string>

#include "model/map_text.h"
#include "support/country_ids.h"
#include "support/draw_text_routines.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "window/game_draw_window.h"

namespace qvk {

namespace {

// The longest face name a font takes, and the sizes and weights a label may ask for: a campaign file
// gives them, and a screen shows nothing useful outside these bounds.
constexpr size_t face_name_limit = 31;
constexpr int32_t smallest_label = 6, largest_label = 96;

} // namespace

// Chooses between the owner's flag and the controller's. Without campaign objectives the resource
// must be a capital by its id; with them, the owner's capitals_list decides by position and the
// resource's kind is not asked.
void GameDrawWindow::draw_resource_resource_flag_on_map_surface(int32_t x, int32_t y)
{
    guarded_window(*this, "draw_resource_resource_flag_on_map_surface", [&] {
        const Campaign& c = *game->campaign;
        const Tile* t = c.tile_map.item(x, y).get();
        const Resource* r = c.resource_map.item(x, y).get();
        const Country* owner = t ? country(t->country_id) : nullptr;
        const Country* controller = t ? country(t->control_id) : nullptr;
        if (!t || !r || !owner || !controller) return;
        const bool sides_differ = owner->alignment != controller->alignment;
        auto draw_flag = [&](int32_t n) {
            draw_sheet_sprite_on_map_surface(resource_flag_surface, resource_flag_sprite_array, n, x, y);
        };
        if (!c.objectives) {
            // The controller's flag flies only if it is not neutral and stands on another side
            // than the owner. A capital held by a partner of the same alignment keeps its owner's
            // flag.
            if (r->id == ResourceIdConstants::capital)
                draw_flag(t->control_id != CountryIdConstants::neutral && sides_differ ? t->control_id : t->country_id);
            return;
        }
        for (int32_t i = 1; i <= owner->capitals_list.count(); ++i) {
            const auto& capital = owner->capitals_list.i_th(i);
            if (!capital || !(*capital == MapPosition(x, y))) continue;
            // Stricter than the rule above for major countries: their capital shows the holder's
            // flag as soon as another country that is not neutral controls it, even one of the
            // same side.
            const bool held_by_other =
                t->control_id != CountryIdConstants::neutral &&
                (sides_differ || (is_major_country_id(t->country_id) && t->country_id != t->control_id));
            draw_flag(held_by_other ? t->control_id : t->country_id);
        }
    });
}

void GameDrawWindow::draw_resource_strength_on_map_surface(int32_t x, int32_t y)
{
    guarded_window(*this, "draw_resource_strength_on_map_surface", [&] {
        // The first and last columns of the map get no strength box.
        if (x == 0 || x == map_width - 1) return;
        const Campaign& c = *game->campaign;
        const Tile* t = c.tile_map.item(x, y).get();
        const Resource* r = c.resource_map.item(x, y).get();
        const Country* owner = t ? country(t->country_id) : nullptr;
        const Country* controller = t ? country(t->control_id) : nullptr;
        if (!t || !r || !owner) return;
        // Strength 6 and more takes pictures 1 to 3, less takes the matching picture 3 higher. In
        // a country at war, strength 5 under axis control gives picture 5, and strength 6 gives
        // picture 2.
        const bool strong = r->resource_strength() >= 6;
        int32_t sprite = 0;
        // At war the box follows the side of the controller, not of the owner. A controller that
        // is missing or of neither side leaves sprite at 0.
        if (owner->activation == Country::at_war) {
            if (controller && controller->alignment == Alignment::allied)
                sprite = strong ? 1 : 4;
            else if (controller && controller->alignment == Alignment::axis)
                sprite = strong ? 2 : 5;
        } else if (is_major_country_id(t->country_id)) {
            sprite = strong ? 3 : 6;
        }
        // Still 0 for a country that is neither at war nor major, too: box and number are then
        // both left out.
        if (sprite == 0) return;
        draw_sheet_sprite_on_map_surface(resource_strength_surface, resource_strength_sprite_array, sprite, x, y);
        // The number must follow its box, or the box would cover it.
        draw_resource_strength_value_on_map_surface(x, y);
    });
}

void GameDrawWindow::draw_resource_strength_value_on_map_surface(int32_t x, int32_t y)
{
    guarded_window(*this, "draw_resource_strength_value_on_map_surface", [&] {
        const std::optional<BoxedNumber> number = resource_strength_number(x, y);
        if (number) draw_boxed_number(false, *number);
    });
}

// Only works out the text and its place, and empty means there is no resource. With the tile's
// origin at (200, 100) the anchor is (253, 131): an 8 is centred on x = 264, while 12 puts its "1"
// at x = 257 and its "2" at x = 264.
std::optional<GameDrawWindow::BoxedNumber> GameDrawWindow::resource_strength_number(int32_t x, int32_t y) const
{
    const Resource* r = game->campaign->resource_map.item(x, y).get();
    if (!r) return std::nullopt;
    const Point origin = tile_origin(map_view(), x, y);
    return BoxedNumber{
        number_box_texts(r->resource_strength(), {origin.x + 53, origin.y + 31}, resource_strength_box, false),
        pale_grey_font_color};
}

void GameDrawWindow::draw_resource_level_on_map_surface(int32_t x, int32_t y)
{
    guarded_window(*this, "draw_resource_level_on_map_surface", [&] {
        const Campaign& c = *game->campaign;
        const Tile* t = c.tile_map.item(x, y).get();
        const Resource* r = c.resource_map.item(x, y).get();
        // A unit on the tile suppresses the level box, as does a level of 0 or less.
        if (!t || !r || c.unit_map.item(x, y) || r->resource_level() <= 0) return;
        const Country* owner = country(t->country_id);
        int32_t column = t->control_id;
        // The picture number is the controller's id for major countries and occupied tiles. An
        // unoccupied tile of another country takes 8 if its owner is axis, and 7 otherwise, also
        // when the owner is not found.
        if (!is_major_country_id(t->country_id) && !game->occupied_tile(*t))
            column = owner && owner->alignment == Alignment::axis ? 8 : 7;
        draw_sheet_sprite_on_map_surface(resource_level_surface, resource_level_sprite_array, column, x, y);
        draw_resource_level_value_on_map_surface(x, y);
    });
}

void GameDrawWindow::draw_resource_level_value_on_map_surface(int32_t x, int32_t y)
{
    guarded_window(*this, "draw_resource_level_value_on_map_surface", [&] {
        const Resource* r = game->campaign->resource_map.item(x, y).get();
        if (!r) return;
        const Point o = tile_origin(map_view(), x, y);
        // With the tile's origin at (0, 0) the number is centred in the box from (76, 46) to (90,
        // 58).
        const int32_t px = o.x + 75, py = o.y + 47;
        write_text_on_map(false, std::to_string(r->resource_level()), {px + 1, py - 1, px + 15, py + 11},
                          arial_14_semibold_font(), white_color);
    });
}

// Brings a campaign's font within bounds instead of refusing it: size 200 becomes 96 and size 3
// becomes 6. A weight of 0 or less means unset and gives the normal 400, while 50 is raised to 100
// and 1200 lowered to 900.
LogicalFont GameDrawWindow::map_label_font(const Font& font)
{
    LogicalFont f;
    f.face_name = font.face_name.substr(0, std::min(font.face_name.size(), face_name_limit));
    f.height = std::clamp<int32_t>(font.size, smallest_label, largest_label);
    f.weight = font.weight <= 0 ? 400 : std::clamp<int32_t>(font.weight, 100, 900);
    f.italic = font.italic;
    return f;
}

void GameDrawWindow::draw_text_on_map_surface(int32_t x, int32_t y)
{
    guarded_window(*this, "draw_text_on_map_surface", [&] {
        if (lost_surfaces()) return;
        const MapText* t = game->campaign->text_map.item(x, y).get();
        if (!t) return;
        const FontPtr font = create_font(map_label_font(t->font));
        // Measured in the same font it is drawn with, so that the box fits the text.
        const Size size = text_size(t->text, font);
        const Point o = tile_origin(map_view(), x, y);
        // The label's offsets count from a point 128 left of and 64 above the tile's origin:
        // horizontal 128 and vertical 64 put its corner exactly on the origin.
        const Rect box = Rect::from_size(o.x - 128 + t->horizontal, o.y - 64 + t->vertical, size.width, size.height);
        const MapView view = map_view();
        // A label is shown whole or not at all. One whose right or bottom edge just reaches the
        // size of the view is dropped too.
        if (box.left < 0 || box.right >= qvk::visible_map_pixel_width(view) || box.top < 0 ||
            box.bottom >= qvk::visible_map_pixel_height(view))
            return;
        with_surface_dc(map_surface, [&](DeviceContext& dc) {
            draw_text_in_rectangle(dc, dc, t->text, box, text_centred, font, ColorRef(t->color.item) & color_bits,
                                   ColorRef(t->background.item) & color_bits, t->shade, false, t->heavy_shade);
        });
    });
}

} // namespace qvk
