// One sprite of a map sheet onto the map surface or the map buffer, at a map position: the sheet's
// placement, the weather's pictures of tiles, rivers, terrain, resources and 3-D units, and the mirrored
// sheets of units that face west.
#include "support/failure.h"
#include "support/months_and_seasons.h"
#include "support/resource_ids.h"
#include "window/draw/sprite_placement.h"
#include "window/game_draw_window.h"

namespace qvk {

namespace {

// The source colour key leaves pixels of the key colour uncopied, which makes the area around a
// picture transparent. The wait flag has DirectDraw hold on while the blitter is busy instead of
// returning an error at once.
constexpr uint32_t keyed_fast_copy = DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT;

// A null surface and one whose memory DirectDraw has lost are treated alike: the callers skip the
// drawing.
bool usable(const SurfacePtr& s) { return s && s->is_lost() != DDERR_SURFACELOST; }

// The sprite's number in its sheet, from its cell.
int32_t sprite_number(const Sprite& sprite, const Surface& sheet)
{
    if (sprite.width <= 0 || sprite.height <= 0) return 0;
    // Numbers start at 1 and run along each row. In a sheet 640 wide with cells of 64 by 32, the
    // cell at x 128, y 32 is 1 * 10 + 2 + 1 = 13. The size test above keeps the divisions from
    // dividing by zero.
    return (sprite.source_y / sprite.height) * (sheet.width() / sprite.width) + sprite.source_x / sprite.width + 1;
}

} // namespace

// Positions off the map give null, the same as empty ones, so callers need no range check.
const Unit* GameDrawWindow::unit_at(int32_t x, int32_t y) const
{
    const auto& units = game->campaign->unit_map;
    return units.valid_position(x, y) ? units.item(x, y).get() : nullptr;
}

// Two lookups, each checked: the map gives a zone number and the list gives the zone. Null covers
// a position off the map and a number the list does not hold.
const Weather* GameDrawWindow::weather_zone_at(int32_t x, int32_t y) const
{
    const Campaign& c = *game->campaign;
    if (!c.weather_map.valid_position(x, y)) return nullptr;
    const int32_t z = c.weather_map.item(x, y);
    return c.weather_zone_list.valid_index(z) ? c.weather_zone_list.i_th(z).get() : nullptr;
}

// Sheets are recognised by being the same surface object, not by content. The mirrored surfaces
// are not listed and would come out as plain, so this must be asked with the ordinary surface,
// before mirrored_source swaps it.
SheetPlacement GameDrawWindow::placement_of(const SurfacePtr& s) const
{
    if (s == resource_surface || s == light_resource_surface || s == resource_silhouettes_surface)
        return SheetPlacement::resource;
    if (s == unit_surface || s == unit_silhouettes_surface) return SheetPlacement::unit;
    if (s == resource_flag_surface) return SheetPlacement::resource_flag;
    if (s == three_d_flag_surface) return SheetPlacement::three_d_flag;
    if (s == military_flag_surface) return SheetPlacement::military_flag;
    if (s == resource_strength_surface) return SheetPlacement::resource_strength;
    if (s == strength_surface) return SheetPlacement::strength;
    if (s == resource_level_surface) return SheetPlacement::resource_level;
    if (s == mode_surface) return SheetPlacement::mode;
    if (s == activation_surface) return SheetPlacement::activation;
    if (s == unit_level_surface) return SheetPlacement::unit_level;
    if (s == explosion_surface) return SheetPlacement::explosion;
    return SheetPlacement::plain;
}

// For these placements the drawing functions need a unit and draw nothing without one. A new sheet
// whose placement depends on the unit must be added here, or its unit is not looked up.
bool GameDrawWindow::placement_reads_unit(SheetPlacement p) const
{
    return p == SheetPlacement::unit || p == SheetPlacement::three_d_flag || p == SheetPlacement::mode ||
           p == SheetPlacement::activation || p == SheetPlacement::unit_level;
}

// Weather pictures sit in the same sheet as the ordinary ones, a fixed number k further on. The
// result is the sprite itself when k is 0, the shifted one when the sheet holds it, and otherwise
// nothing.
std::optional<Sprite> GameDrawWindow::weather_variant(const SurfacePtr& s, const Sprite& sprite, int32_t x,
                                                      int32_t y) const
{
    const Weather* w = weather_zone_at(x, y);
    if (!w) return sprite;
    const bool winter = game->campaign->season == Season::winter, weather_on = game->options->weather;
    // The weather option matters to the temperate zone alone. Frozen and desert zones change their
    // pictures by climate even with the option off.
    const bool temperate_mud = w->zone == Climate::temperate && weather_on && w->primary == GroundState::mud;
    const bool temperate_frozen = w->zone == Climate::temperate && weather_on && w->primary == GroundState::frozen;
    const SpriteArray* sheet = nullptr;
    int32_t k = 0;
    if (s == tile_surface || s == light_tile_surface) {
        sheet = &tile_sprite_array;
        // Tile 7 in a frozen zone becomes 327 in winter or beside sea ice and 87 otherwise; in the
        // desert it becomes 167, and in temperate mud 247.
        k = w->zone == Climate::frozen   ? (winter || w->sea == SeaState::ice ? 320 : 80)
            : w->zone == Climate::desert ? 160
            : temperate_mud              ? 240
            : temperate_frozen           ? 80
                                         : 0;
    } else if (s == river_surface || s == light_river_surface) {
        sheet = &river_sprite_array;
        // Rivers have no picture for mud or desert, so there they keep the ordinary one.
        k = w->zone == Climate::frozen ? (winter ? 112 : 56) : temperate_frozen ? 56 : 0;
    } else if (s == terrain_surface || s == light_terrain_surface) {
        sheet = &terrain_sprite_array;
        k = w->zone == Climate::frozen || temperate_frozen ? 152 : 0;
    } else if (s == resource_surface || s == light_resource_surface) {
        sheet = &resource_sprite_array;
        const auto& resource = game->campaign->resource_map.item(x, y);
        // In a frozen zone a port has a winter picture of its own at 136. Other resources stay at
        // 68 whatever the season.
        k = w->zone == Climate::frozen ? (resource && resource->id == ResourceIdConstants::port && winter ? 136 : 68)
            : temperate_frozen         ? 68
                                       : 0;
    } else if (s == unit_surface && three_d_units) {
        // Flat unit counters look the same in all weather, so the unit sheet is shifted in the 3-D
        // view alone.
        sheet = &unit_sprite_array;
        k = w->zone == Climate::frozen || temperate_frozen ? 360 : w->zone == Climate::desert ? 720 : 0;
    }
    if (k == 0) return sprite;
    // A variant the sheet does not hold draws nothing, never a cell outside the sheet.
    const Sprite* variant = sheet->find(sprite_number(sprite, *s) + k);
    return variant ? std::optional<Sprite>(*variant) : std::nullopt;
}

// The result refers either to a member or to the argument s, so s has to outlive its use. Sheets
// without a mirrored twin, and units not facing west, get s back.
const SurfacePtr& GameDrawWindow::mirrored_source(const SurfacePtr& s, const Unit* unit) const
{
    if (!three_d_units || !unit || !has(unit->edge_id, EdgeSet::faces_west)) return s;
    if (s == unit_surface) return unit_mirrored_surface;
    if (s == three_d_flag_surface) return three_d_flag_mirrored_surface;
    if (s == unit_silhouettes_surface) return unit_silhouettes_mirrored_surface;
    return s;
}

void GameDrawWindow::blit_sprite(Surface& target, const Point& at, Surface& source, const Sprite& sprite,
                                 std::string_view label)
{
    // Cut to both surfaces, so a sprite at the margin never reads or writes outside them.
    Rect from = sprite.source_rect().intersect(source.bounds());
    // at is where the uncut sprite would begin. If the source rectangle was cut on the left or
    // top, the target moves by the same amount, so the remaining pixels keep their place.
    Rect to = Rect::from_size(at.x + from.left - sprite.source_x, at.y + from.top - sprite.source_y, from.width(),
                              from.height());
    const Rect clipped = to.intersect(target.bounds());
    if (clipped.empty() || from.empty()) return;
    // The map surface reaches past what the window shows of it, where no copy ever reads.
    if (&target == map_surface.get() && clipped.intersect(map_surface_area_read()).empty()) return;
    from = from.offset(0, 0);
    // What the target cuts off is taken from the source as well. A picture 64 wide placed at x -10
    // starts 10 pixels further into its source and is 54 wide; without the shift it would slide
    // instead of being cut.
    from.left += clipped.left - to.left;
    from.top += clipped.top - to.top;
    from.right = from.left + clipped.width();
    from.bottom = from.top + clipped.height();
    // Onto the map surface while a repaint is held back: made when the passes end, if still needed.
    if (note_map_overlay_blit(target, source, from, {clipped.left, clipped.top}, label)) return;
    // Placed after the early returns, so a picture outside the area read or held back for the
    // overlay is not reported.
    if (national_with_tiles.watching && &target == map_surface.get()) note_picture_over_national_colours(clipped);
    if (ground_clip.active && &target == map_surface.get()) {
        // The ground painted again in part: only the pieces inside the boxes painted.
        for (const Rect& box : ground_clip.boxes) {
            const Rect piece = clipped.intersect(box);
            if (piece.empty()) continue;
            // Each piece reads from the matching part of the source: a box starting 20 pixels
            // inside the picture starts 20 pixels further into the source too.
            const Rect piece_from = Rect::from_size(from.left + piece.left - clipped.left,
                                                    from.top + piece.top - clipped.top, piece.width(), piece.height());
            log_direct_x_error(label, target.blt_fast(piece.left, piece.top, source, piece_from, keyed_fast_copy));
        }
        return;
    }
    log_direct_x_error(label, target.blt_fast(clipped.left, clipped.top, source, from, keyed_fast_copy));
}

// Limits the drawing to what will be copied from the map surface: the shown area, narrowed to one
// block when war_map_block_read is set.
Rect GameDrawWindow::map_surface_area_read() const
{
    const Rect shown = shown_map_area(map_rect);
    return war_map_block_read ? shown.intersect(*war_map_block_read) : shown;
}

// Joins two pictures at one position in a single copy. False means nothing was drawn and the
// caller has to draw both apart; true means the pair is dealt with, even when none of it was in
// view.
bool GameDrawWindow::draw_sprite_pair_on_map_surface(const SurfacePtr& under, const Sprite& under_sprite,
                                                     const SurfacePtr& over, const Sprite& over_sprite, int32_t x,
                                                     int32_t y)
{
    // Only plain pictures of one size, whole in their sheets, on a repaint that is not recorded: else apart.
    if (!usable(map_surface) || !usable(under) || !usable(over) || map_overlay.recording ||
        placement_of(under) != SheetPlacement::plain || placement_of(over) != SheetPlacement::plain)
        return false;
    const std::optional<Sprite> below = weather_variant(under, under_sprite, x, y),
                                above = weather_variant(over, over_sprite, x, y);
    // Both pictures are cut by the same offsets further down, which works when they share one size
    // and lie whole in their sheets. A missing weather variant also returns false, so that drawing
    // them apart can still show the other picture.
    if (!below || !above || below->width != above->width || below->height != above->height ||
        below->source_rect().intersect(under->bounds()) != below->source_rect() ||
        above->source_rect().intersect(over->bounds()) != above->source_rect())
        return false;
    // One placement serves both, as both are plain and of equal size.
    const Point at = place_on_map_surface(SheetPlacement::plain, *below, map_view(), x, y, {three_d_units, false}).at;
    const Rect to = Rect::from_size(at.x, at.y, below->width, below->height);
    const Rect clipped = to.intersect(map_surface->bounds());
    if (clipped.empty() || clipped.intersect(map_surface_area_read()).empty()) return true;
    // The offset of the piece within the whole picture is added to both sources, so the two stay
    // aligned however the target is cut.
    const auto pair = [&](const Rect& piece) {
        const int32_t dx = piece.left - to.left, dy = piece.top - to.top;
        log_direct_x_error(
            "draw_sprite_on_map_surface",
            map_surface->blt_fast_keyed_pair(
                piece.left, piece.top, *under,
                Rect::from_size(below->source_x + dx, below->source_y + dy, piece.width(), piece.height()), *over,
                Rect::from_size(above->source_x + dx, above->source_y + dy, piece.width(), piece.height())));
    };
    if (!ground_clip.active) {
        pair(clipped);
        return true;
    }
    // In a partial repaint the pair is cut to each box, as blit_sprite does for single pictures.
    for (const Rect& box : ground_clip.boxes)
        if (const Rect piece = clipped.intersect(box); !piece.empty()) pair(piece);
    return true;
}

void GameDrawWindow::draw_sprite_on_map_surface(const SurfacePtr& surface, const Sprite& sprite, int32_t x, int32_t y)
{
    guarded_window(*this, "draw_sprite_on_map_surface", [&] {
        const SheetPlacement placement = placement_of(surface);
        const Unit* unit = placement_reads_unit(placement) ? unit_at(x, y) : nullptr;
        if (placement_reads_unit(placement) && !unit) return;
        const SurfacePtr& source = mirrored_source(surface, unit);
        if (!usable(map_surface) || !usable(source)) return;
        // The variant is looked up with the ordinary surface, not with source: weather_variant
        // knows the sheets by their ordinary surfaces and would leave a mirrored one unchanged.
        const std::optional<Sprite> variant = weather_variant(surface, sprite, x, y);
        if (!variant) return;
        const PlacedSprite placed = place_on_map_surface(
            placement, *variant, map_view(), x, y, {three_d_units, unit && has(unit->edge_id, EdgeSet::faces_west)});
        blit_sprite(*map_surface, placed.at, *source, placed.sprite, "draw_sprite_on_map_surface");
    });
}

// Differs from drawing on the map surface in that the unit comes from the caller and is not looked
// up at x, y. Those coordinates still choose the weather picture, and dx, dy go into the
// placement.
void GameDrawWindow::draw_sprite_to_buffer(const SurfacePtr& surface, const Sprite& sprite, int32_t x, int32_t y,
                                           int32_t dx, int32_t dy, const Unit* drawn_unit)
{
    guarded_window(*this, "draw_sprite_to_buffer", [&] {
        const SheetPlacement placement = placement_of(surface);
        const Unit* unit = placement_reads_unit(placement) ? drawn_unit : nullptr;
        if (placement_reads_unit(placement) && !unit) return;
        const SurfacePtr& source = mirrored_source(surface, unit);
        if (!usable(map_buffer_surface) || !usable(source)) return;
        const std::optional<Sprite> variant = weather_variant(surface, sprite, x, y);
        if (!variant) return;
        const auto placed = place_on_map_buffer(placement, *variant, map_view(), x, y, dx, dy,
                                                {three_d_units, unit && has(unit->edge_id, EdgeSet::faces_west)});
        // An empty placement means nothing to draw in the buffer. As the target is not the map
        // surface, blit_sprite leaves out the ground clip and the test for the area read.
        if (placed) blit_sprite(*map_buffer_surface, placed->at, *source, placed->sprite, "draw_sprite_to_buffer");
    });
}

void GameDrawWindow::draw_sheet_sprite_on_map_surface(const SurfacePtr& surface, const SpriteArray& sheet,
                                                      int32_t number, int32_t x, int32_t y)
{
    // A number the sheet does not hold draws nothing, so callers can pass computed numbers without
    // checking them first.
    if (const Sprite* sprite = sheet.find(number)) draw_sprite_on_map_surface(surface, *sprite, x, y);
}

// For sheets whose placement reads the unit, a null unit draws nothing.
void GameDrawWindow::draw_sheet_sprite_to_buffer(const SurfacePtr& surface, const SpriteArray& sheet, int32_t number,
                                                 int32_t x, int32_t y, int32_t dx, int32_t dy, const Unit* unit)
{
    if (const Sprite* sprite = sheet.find(number)) draw_sprite_to_buffer(surface, *sprite, x, y, dx, dy, unit);
}

} // namespace qvk
