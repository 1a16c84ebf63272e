// The sea routes of the convoys, the markers of reported raiders, the upkeep of intelligence reports, and
// the text over a tile where an attack did no damage.
//
// The raider and intelligence upkeep changes the game: a report is dropped, or its fog value set to 2, only
// where the map is drawn, so what the game keeps depends on where the view has been. Saved games and the
// computer rely on that, so it stays.
#include "model/sub.h"
#include "rules/commits/spotting_commit.h"
#include "support/country_ids.h"
#include "support/draw_text_routines.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/surface_type_ids.h"
#include "window/game_draw_window.h"

namespace qvk {

using TileKind = TypeIdConstants;

// Four passes put marks on the map surface, each run through guarded_window. The raider and
// intelligence passes do nothing without fog of war; otherwise they walk the valid tiles of the
// view through walk_view_positions and update the enemy reports found there before drawing what is
// left. Convoy routes are drawn step by step between tile centres, with short stubs where a route
// crosses the edge of the view. The evaded-damage text concerns one tile and changes no report.
Point step_vector(const MapPosition& a, const MapPosition& b); // movement_path_drawing.cpp

// Draws with whatever pen the caller has selected into the context. The list counts from 1, so
// segment i joins points i and i + 1, and a route of no or one point draws nothing.
void GameDrawWindow::draw_convoy_route(DeviceContext& dc, const LinkedList<MapPosition>& route)
{
    const MapView view = map_view();
    const int32_t w = qvk::max_visible_horizontal_tiles(view);
    for (int32_t i = 1; i < route.count(); ++i) {
        const MapPosition& a = route.i_th(i);
        const MapPosition& b = route.i_th(i + 1);
        const MapPosition* prev = i > 1 ? &route.i_th(i - 1) : nullptr;
        const MapPosition* next = i + 2 <= route.count() ? &route.i_th(i + 2) : nullptr;
        // The end point comes from adding the step to the start's centre, not from a second tile
        // lookup, so both ends of a segment share one reference.
        const Point pa = tile_centre(view, a.x, a.y), v = step_vector(a, b);
        const Point pb{pa.x + v.x, pa.y + v.y};
        auto line = [&](Point from, Point to) {
            dc.move_to(from.x, from.y);
            dc.line_to(to.x, to.y);
        };
        // A segment needs both ends in view. A step that crosses the edge is therefore left out
        // here, and the stubs below stand in for its visible part.
        if (in_view_range(view, a.x, a.y) && in_view_range(view, b.x, b.y)) line(pa, pb);
        if (prev) {
            // The route enters from the left: with map_offset_x 10, a at column 11 and the point
            // before it at column 9 of the same row, a line of 64 pixels runs in to a's centre.
            // The next two cases do the same from the right and, over 32 pixels, from above.
            if (a.x == map_offset_x + 1 && a.x % 2 != 0 && *prev == MapPosition(a.x - 2, a.y))
                line({pa.x - 64, pa.y}, pa);
            if (a.x == map_offset_x + w - 2 && a.x % 2 == 0 && *prev == MapPosition(a.x + 2, a.y))
                line({pa.x + 64, pa.y}, pa);
            if (a.y == map_offset_y && a.x % 2 != 0 && *prev == MapPosition(a.x, a.y - 1)) line({pa.x, pa.y - 32}, pa);
        }
        // The mirror case, where the route leaves the view after b. Besides the position of the
        // next point, these tests compare a with b or with the next point, so that a stub
        // continues the direction in which the route already runs.
        if (next) {
            if (b.x == map_offset_x + 1 && b.x % 2 != 0 && next->y == b.y && b.x - next->x == 2 && a.x > b.x)
                line(pb, {pb.x - 64, pb.y});
            if (b.x == map_offset_x + w - 2 && b.x % 2 == 0 && next->y == b.y && next->x - b.x == 2 && a.x < b.x)
                line(pb, {pb.x + 64, pb.y});
            if (b.y == map_offset_y && b.x % 2 != 0 && next->x == b.x && a.y > next->y) line(pb, {pb.x, pb.y - 32});
        }
    }
}

// Active routes are drawn after the inactive ones and so lie over them where they cross.
void GameDrawWindow::draw_convoy_paths_on_map_surface()
{
    guarded_window(*this, "draw_convoy_paths_on_map_surface", [&] {
        if (lost_surfaces()) return;
        const auto& inactive = game->inactive_convoy_event_path_list;
        const auto& active = game->active_convoy_event_path_list;
        for (int32_t i = 1; i <= inactive.count(); ++i)
            with_surface_dc(map_surface, [&](DeviceContext& dc) {
                dc.select_pen(Pen::solid(grey_color, 2));
                draw_convoy_route(dc, inactive.i_th(i));
            });
        for (int32_t i = 1; i <= active.count(); ++i) {
            const auto& route = active.i_th(i);
            // The colour is taken from the first point, so an empty route must be skipped before
            // first() is called.
            if (route.is_empty()) continue;
            const Tile* t = tile_at(route.first());
            // The null test must come first, since the other two read the tile. A route that
            // starts off the tile map or on a sea-controlled tile is grey like an inactive one.
            const ColorRef colour = !t || t->control_id == CountryIdConstants::sea ? grey_color
                                    : game->axis_tile(*t)                          ? blue_color
                                                                                   : red_color;
            with_surface_dc(map_surface, [&](DeviceContext& dc) {
                dc.select_pen(Pen::solid(colour, 2));
                draw_convoy_route(dc, route);
            });
        }
    });
}

// Visits row by row, leaving out the odd columns of the last row: with map_offset_y 5 and 10 rows,
// y runs from 5 to 14 and odd columns stop at 13. Positions off the map are skipped too, so a
// visitor may index the campaign's maps directly.
template <class Visit>
void GameDrawWindow::walk_view_positions(Visit&& visit)
{
    const MapView view = map_view();
    const int32_t columns = qvk::max_visible_horizontal_tiles(view), rows = qvk::max_visible_vertical_tiles(view);
    for (int32_t y = map_offset_y; y < map_offset_y + rows; ++y)
        for (int32_t x = map_offset_x; x < map_offset_x + columns; ++x)
            if (!(x % 2 != 0 && y == map_offset_y + rows - 1) && game->campaign->unit_map.valid_position(x, y))
                visit(x, y);
}

void GameDrawWindow::draw_raider_marker(const Unit& raider, int32_t x, int32_t y)
{
    const MapView view = map_view();
    const Point o = tile_origin(view, x, y);
    if (const Sprite* picture = unit_sprite_array.find(raider.index); picture && unit_surface && map_surface) {
        // A copy, because the cuts below must not alter the shared sprite array.
        Sprite s = *picture;
        Point at{o.x + 24, o.y - 12};
        const bool even = x % 2 == 0;
        // The picture starts 12 pixels above its tile, which in the top row of an even column
        // would fall outside the view. The same 12 pixels are taken off the source and the height,
        // and the rest is drawn at the tile's own top.
        if (even && y == map_offset_y) {
            at.y = o.y;
            s.source_y += 12;
            s.height -= 12;
        } else if (even && y - map_offset_y == qvk::max_visible_vertical_tiles(view) - 1) {
            s.height = 64;
        }
        if (!lost_surfaces()) blit_sprite(*map_surface, at, *unit_surface, s, "draw_raiders_on_map_surface");
    }
    const Country* c = country(raider.country_id);
    // Major countries use their controller's number as the box sprite; the others get one by
    // alignment, and an unknown country gets 0.
    const int32_t box = is_major_country_id(raider.country_id)                                    ? raider.control_id
                        : !c                                                                      ? 0
                        : c->alignment == Alignment::axis                                         ? 8
                        : c->alignment == Alignment::neutral || c->alignment == Alignment::allied ? 7
                                                                                                  : 0;
    draw_sheet_sprite_on_map_surface(strength_surface, strength_sprite_array, box, x, y);
    if (lost_surfaces()) return;
    const Size s = text_size("?", arial_black_16_font());
    // Centres the mark on o.x + 64: a text 20 pixels wide starts at o.x + 54. With
    // three-dimensional units it sits 6 pixels lower.
    const int32_t left = o.x + 55 + 9 - s.width / 2;
    const int32_t top = o.y + (three_d_units ? 31 : 25) + 9 - s.height / 2;
    with_surface_dc(map_surface, [&](DeviceContext& dc) {
        draw_text_in_rectangle(dc, dc, "?", {left + 1, top + 1, left + 1 + s.width, top + 1 + s.height}, text_centred,
                               arial_14_semibold_font(), charcoal_font_color, black_color, false, false, false);
    });
}

void GameDrawWindow::draw_raiders_on_map_surface()
{
    guarded_window(*this, "draw_raiders_on_map_surface", [&] {
        if (!game->options->fog_of_war) return;
        Campaign& c = *game->campaign;
        const Map<Fog>& fog = fog_map_in_force();
        walk_view_positions([&](int32_t x, int32_t y) {
            const auto* raider = dynamic_cast<const Unit*>(c.raider_map.item(x, y).get());
            if (!raider || !game->enemy_unit(*raider)) return;
            // The report is updated before drawing, and a raider that was dropped gets no marker.
            // The raw pointer is not used again in that case, as the map entry behind it may be
            // gone.
            if (!forget_observed_raider(*game, fog, MapPosition(x, y))) draw_raider_marker(*raider, x, y);
        });
    });
}

// Draws no marker of its own: once the walk is over, the unit layer is shown again, even if no
// report was found. A changed fog forces a full pass; otherwise repeat_unit_pass is tried first,
// and the layer is drawn only if it returns false.
void GameDrawWindow::draw_intelligence_spotted_units_on_map_surface()
{
    guarded_window(*this, "draw_intelligence_spotted_units_on_map_surface", [&] {
        if (!game->options->fog_of_war) return;
        Campaign& c = *game->campaign;
        // Shared by the whole walk, so the units are drawn at most once here, after every report
        // in view is settled.
        bool fog_changed = false;
        walk_view_positions([&](int32_t x, int32_t y) {
            const auto* reported = dynamic_cast<const Unit*>(c.intelligence_map.item(x, y).get());
            if (!reported || !game->enemy_unit(*reported)) return;
            settle_intelligence_report(*game, MapPosition(x, y), fog_changed);
        });
        // Of what this walk writes the unit layer reads only the fog: with the fog as its last pass saw it, the
        // layer would ask for that pass's copies again.
        if (fog_changed || !repeat_unit_pass()) draw_map_layer_on_map_surface(MapLayerKind::unit);
    });
}

void GameDrawWindow::draw_damage_evaded_text_on_map_surface(int32_t x, int32_t y)
{
    guarded_window(*this, "draw_damage_evaded_text_on_map_surface", [&] {
        const MapView view = map_view();
        if (lost_surfaces() || !on_view(view, x, y)) return;
        const std::string text = localized_text("#DAMAGE_EVADED=");
        const Size s = text_size(text, arial_black_16_font());
        const Point o = tile_origin(view, x, y);
        // The text is centred on the tile and starts 12 pixels above it. It is shown whole or not
        // at all: a width of 100 at o.x = -20 gives left = -6 and nothing is drawn, and a text
        // that just reaches the right or bottom limit is dropped as well.
        const int32_t left = o.x + 64 - s.width / 2, top = o.y - 12;
        if (left < 0 || left + s.width >= qvk::visible_map_pixel_width(view) || top < 0 ||
            top + s.height >= qvk::visible_map_pixel_height(view))
            return;
        with_surface_dc(map_surface, [&](DeviceContext& dc) {
            draw_text_in_rectangle(dc, dc, text, Rect::from_size(left, top, s.width, s.height), text_centred,
                                   arial_black_16_font(), bright_yellow_font_color, black_color, false, false, true);
        });
    });
}

} // namespace qvk
