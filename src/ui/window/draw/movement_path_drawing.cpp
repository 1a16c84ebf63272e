// The path the selected unit would take, drawn on the map buffer from tile centre to tile centre with the
// cost written at its end: the move under the mouse, the one step of an unload, and the path planned step
// by step.
#include <cmath>
#include <string>

#include "model/paratroops.h"
#include "model/unit_kinds.h"
#include "rules/game.h"
#include "rules/movement/movement_range.h"
#include "support/draw_text_routines.h"
#include "support/failure.h"
#include "support/unit_ids.h"
#include "support/vorn_delay.h"
#include "window/game_draw_window.h"

namespace qvk {

using U = UnitIdConstants;

// Gives the pixel offset from the centre of tile a to the centre of b, which must be a neighbour:
// straight up or down, two columns sideways, or diagonal. A step two columns across ignores dy,
// and a dx other than 0 or 2 either way is taken as diagonal, so positions further apart need
// tile_centre for both ends instead.
Point step_vector(const MapPosition& a, const MapPosition& b)
{
    const int32_t dx = b.x - a.x, dy = b.y - a.y;
    if (dx == 0) return {0, 64 * dy};
    if (dx == 2 || dx == -2) return {64 * dx, 0};
    // A diagonal step: up or down half a tile, by the column's parity.
    const bool even = a.x % 2 == 0;
    // Odd columns stand half a row lower, so the same dy means different directions. From (4,5) to
    // (5,4) the column is even and dy is -1, giving {64, -32}; from (5,5) to (6,5) the column is
    // odd and dy is 0, which is again {64, -32}.
    const bool up = even ? dy == -1 : dy == 0;
    return {64 * dx, up ? -32 : 32};
}

void GameDrawWindow::draw_path_end(const Point& end, const std::string& cost, int32_t sprite, bool blit_end,
                                   std::string_view label)
{
    // The text is done inside this callback and the sprite is blitted after it, since DirectDraw
    // keeps a surface locked while a device context on it is out. The sprite therefore lies over
    // the number.
    with_surface_dc(map_buffer_surface, [&](DeviceContext& dc) {
        draw_text_in_rectangle(dc, dc, cost, {end.x - 10, end.y - 10, end.x + 10, end.y + 10}, text_centred,
                               arial_14_semibold_font(), white_color, black_color, true, false, false);
    });
    const Sprite* s = selection_sprite_array.find(sprite);
    if (blit_end && s && !lost_surfaces())
        blit_sprite(*map_buffer_surface, {end.x - 64, end.y - 32}, *selection_surface, *s, label);
}

// Returns the pixel where the last segment stops, which the callers hand to draw_path_end. A path
// of one tile draws nothing and returns that tile's centre; an empty one returns {0, 0}.
Point GameDrawWindow::draw_path_segments(const std::vector<MapPosition>& path, ColorRef colour)
{
    const MapView view = map_view();
    Point end = path.empty() ? Point{} : tile_centre(view, path.front().x, path.front().y);
    with_surface_dc(map_buffer_surface, [&](DeviceContext& dc) {
        dc.select_pen(Pen::solid(colour, 1));
        // Written as i + 1 < size because size() is unsigned: size() - 1 would wrap round on an
        // empty path.
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            const Point a = tile_centre(view, path[i].x, path[i].y);
            const Point v = step_vector(path[i], path[i + 1]);
            dc.move_to(a.x, a.y);
            dc.line_to(a.x + v.x, a.y + v.y);
            end = {a.x + v.x, a.y + v.y};
        }
    });
    return end;
}

void GameDrawWindow::draw_unit_controlled_movement_path_to_buffer()
{
    guarded_window(*this, "draw_unit_controlled_movement_path_to_buffer", [&] {
        if (lost_surfaces()) return;
        std::vector<MapPosition> path;
        // i_th counts from 1, and null entries are left out of the path.
        for (int32_t i = 1; i <= unit_controlled_movement_list.count(); ++i)
            if (const auto& p = unit_controlled_movement_list.i_th(i)) path.push_back(*p);
        const Point end = draw_path_segments(path, black_color);
        // Tests only the top left corner of the end sprite, 64 left of and 32 above the end.
        // Outside game_rect the sprite is dropped, but the cost is still written.
        const bool in_area = game_rect.left <= end.x - 64 && end.x - 64 <= game_rect.right &&
                             game_rect.top <= end.y - 32 && end.y - 32 <= game_rect.bottom;
        draw_path_end(end, std::to_string(unit_controlled_movement_weight), 1, in_area,
                      "draw_unit_controlled_movement_path_to_buffer*");
    });
}

void GameDrawWindow::draw_weighted_unit_movement_path_to_buffer(const MapPosition& p)
{
    guarded_window(*this, "draw_weighted_unit_movement_path_to_buffer", [&] {
        const bool planned = !unit_controlled_movement_list.is_empty();
        // Drawn before the checks below, so the planned path shows even when no further move can
        // be added to it.
        if (planned) draw_unit_controlled_movement_path_to_buffer();
        const MapEdge* edge = edge_to(unit_movement_list, p);
        // The weight is rounded to the nearest whole number, halves upwards: an edge of 2.5 after
        // a planned weight of 3 shows 3 + 3 = 6. Without an edge to p this part counts as 0.
        int32_t cost = edge ? int32_t(std::lround(edge->weight)) : 0;
        if (planned) cost += unit_controlled_movement_weight;
        const Unit* u = unit_at(last_unit_position_selected.x, last_unit_position_selected.y);
        if (lost_surfaces() || !u || unit_movement_list.is_empty()) return;
        const auto* paratroops = dynamic_cast<const Paratroops*>(u);
        const bool flies =
            unit_kinds::is_aircraft(u->id) || (u->id == U::paratroops && paratroops && paratroops->prepared);
        // The line starts where the movement range does, at node1 of its first edge; the selected
        // tile is used only when that node is null. The list is known not to be empty here.
        const auto& range_origin = unit_movement_list.first()->node1;
        const MapPosition origin = range_origin ? *range_origin : last_unit_position_selected;
        if (flies) {
            // One straight line, not the steps between.
            const MapView view = map_view();
            const Point a = tile_centre(view, origin.x, origin.y), b = tile_centre(view, p.x, p.y);
            with_surface_dc(map_buffer_surface, [&](DeviceContext& dc) {
                dc.select_pen(Pen::solid(red_color, 1));
                dc.move_to(a.x, a.y);
                dc.line_to(b.x, b.y);
            });
            draw_path_end(b, std::to_string(cost), 2, true, "draw_weighted_unit_movement_path_to_buffer*");
            return;
        }
        wait_milliseconds(10);
        const Point end = draw_path_segments(position_values(game->calculate_shortest_unit_movement_path(
                                                 *u, origin, p, unit_movement_list, false, false)),
                                             red_color);
        draw_path_end(end, std::to_string(cost), 2, true, "draw_weighted_unit_movement_path_to_buffer*");
    });
}

void GameDrawWindow::draw_weighted_unit_unload_path_to_buffer(const MapPosition& p)
{
    guarded_window(*this, "draw_weighted_unit_unload_path_to_buffer", [&] {
        if (lost_surfaces()) return;
        // The path holds just these two tiles and the cost is fixed at 1, so p must be a neighbour
        // of the selected tile for step_vector to end on it.
        const Point end = draw_path_segments({last_unit_position_selected, p}, red_color);
        draw_path_end(end, "1", 2, true, "draw_weighted_unit_unload_path_to_buffer*");
    });
}

} // namespace qvk
