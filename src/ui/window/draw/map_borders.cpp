// The lines along the tiles' edges: the borders of climate zones, of this turn's ground, of the ice, and of
// countries; the storms over open sea; and the grid of tile outlines.
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/months_and_seasons.h"
#include "window/game_draw_window.h"

namespace qvk {

namespace {

// The four edges in the order the borders are looked at, each with its neighbour by column parity.
enum Edge { north_east, south_east, south_west, north_west };
// Painting order only, so a sprite drawn for a later edge lands over an earlier one. The enum's
// own values index the rows of the pair and ice tables and enter the bit arithmetic, so the
// enumerators must keep their order even if this array changes.
constexpr Edge walked_edges[] = {north_east, south_east, north_west, south_west};

// Odd columns sit half a tile lower than even ones, which is why the row offset depends on parity.
// North-east of (4, 5) is (5, 4), and south-west of (5, 4) leads back to (4, 5). The result may
// lie off the map, so callers pass it through tile_at.
MapPosition edge_neighbour(int32_t x, int32_t y, Edge e)
{
    const bool even = x % 2 == 0;
    switch (e) {
    case north_east: return even ? MapPosition(x + 1, y - 1) : MapPosition(x + 1, y);
    case south_east: return even ? MapPosition(x + 1, y) : MapPosition(x + 1, y + 1);
    case south_west: return even ? MapPosition(x - 1, y) : MapPosition(x - 1, y + 1);
    case north_west: return even ? MapPosition(x - 1, y - 1) : MapPosition(x - 1, y);
    }
    return {x, y};
}

// Two bits that stand for the same stretch of a shared edge, one in each tile's edge_id, and the
// sprite number k for it. k counts from 1 within a sprite group, which leaves 0 free to mean no
// piece.
struct BitPair {
    int32_t own, neighbour, k;
};

// The piece of an edge that both tiles hold land along, for the zone and ground borders.
constexpr BitPair weather_pairs[4][5] = {
    {{16, 18, 1}, {3, 9, 5}, {1, 11, 7}, {2, 8, 17}, {0, 10, 19}},     // north-east
    {{17, 19, 2}, {7, 13, 10}, {5, 15, 12}, {6, 12, 14}, {4, 14, 16}}, // south-east
    {{18, 16, 3}, {9, 3, 9}, {11, 1, 11}, {8, 2, 13}, {10, 0, 15}},    // south-west
    {{19, 17, 4}, {13, 7, 6}, {15, 5, 8}, {12, 6, 18}, {14, 4, 20}},   // north-west
};

// The national borders look at the north-east and south-east edges only.
constexpr BitPair border_pairs[2][5] = {
    {{16, 18, 1}, {3, 9, 7}, {2, 8, 9}, {1, 11, 3}, {0, 10, 5}},
    {{17, 19, 2}, {5, 15, 8}, {4, 14, 10}, {7, 13, 4}, {6, 12, 6}},
};

// edge_id holds four piece bits per edge, in enum order from bit 0 to bit 15, then one bit per
// edge for its whole length, 16 to 19. South-east therefore owns bits 4 to 7 and bit 17.
bool bit(int32_t edge_id, int32_t b) { return (edge_id >> b) & 1; }

// The first matching pair wins, so a table row's order is a priority and the whole-edge pair has
// to come first. If north-east matches both {3, 9} and {1, 11}, the weather table yields 5 and not
// 7.
int32_t paired_piece(const BitPair (&pairs)[5], int32_t own, int32_t neighbour)
{
    for (const BitPair& p : pairs)
        if (bit(own, p.own) && bit(neighbour, p.neighbour)) return p.k;
    return 0;
}

// The ice along the stretches of an edge that hold no land.
int32_t ice_piece(int32_t edge_id, Edge e)
{
    // Rows follow the enum and columns follow the edge's four piece bits. For south-east with only
    // bit 6 set, first is 4, j is 2 and the piece is 12.
    static constexpr int32_t pieces[4][4] = {{5, 17, 7, 19}, {10, 14, 12, 16}, {11, 15, 9, 13}, {8, 20, 6, 18}};
    const int32_t whole = 16 + int32_t(e), first = 4 * int32_t(e);
    bool any = bit(edge_id, whole);
    for (int32_t j = 0; j < 4; ++j) any = any || bit(edge_id, first + j);
    // No land bit on this edge at all: the ice runs its full length, with pieces 1 to 4.
    if (!any) return int32_t(e) + 1;
    for (int32_t j = 0; j < 4; ++j)
        if (bit(edge_id, first + j)) return pieces[e][j];
    // Only the whole-edge bit is set, so land fills the edge and no ice is drawn.
    return 0;
}

// A tile that touches this one only at a corner. Its offset needs no parity case, because two
// columns away the stagger is the same. clear_bits are the whole-edge bits of the two edges
// meeting there and two piece bits from each.
struct Corner {
    int32_t dx, dy;
    int32_t clear_bits[6];
    int32_t k;
};
constexpr Corner ice_corners[] = {
    {0, -1, {16, 19, 0, 1, 14, 15}, 21},   // north
    {2, 0, {16, 17, 2, 3, 4, 5}, 23},      // east
    {0, 1, {17, 18, 6, 7, 8, 9}, 22},      // south
    {-2, 0, {18, 19, 10, 11, 12, 13}, 24}, // west
};

// Whether any of the campaign's weather zones passes `test`: a border pass whose borders all lead toward such
// a zone draws nothing while none does (most of the year no zone is iced or muddy).
template <class Test>
bool any_weather_zone(const Campaign& c, Test&& test)
{
    // The list counts from 1, and an entry's pointer is handed over unchecked, so the test has to
    // accept null.
    for (int32_t i = 1; i <= c.weather_zone_list.count(); ++i)
        if (test(c.weather_zone_list.i_th(i).get())) return true;
    return false;
}

} // namespace

// Visits row by row, left to right. A return inside a visitor ends only that tile's turn, not the
// walk. Odd columns of the last row are left out because they hang half a tile lower.
template <class Visit>
void GameDrawWindow::walk_visible_tiles(Visit&& visit)
{
    const MapView view = map_view();
    const int32_t last_x = last_painted_column(view), last_y = last_painted_row(view);
    const auto& tiles = game->campaign->tile_map;
    for (int32_t y = map_offset_y; y <= last_y; ++y)
        for (int32_t x = map_offset_x; x <= last_x; ++x)
            if (!(x % 2 != 0 && y == last_y) && !outside_ground_clip(x, y))
                if (const Tile* t = tiles.item(x, y).get()) visit(x, y, *t);
}

// Null stands for both a position off the map and an empty entry. The position is checked before
// the lookup, so callers can pass any neighbour.
const Tile* GameDrawWindow::tile_at(const MapPosition& p) const
{
    const auto& tiles = game->campaign->tile_map;
    return tiles.valid_position(p.x, p.y) ? tiles.item(p.x, p.y).get() : nullptr;
}

void GameDrawWindow::draw_weather_border(int32_t x, int32_t y, int32_t base, int32_t k)
{
    if (k == 0) return;
    draw_sheet_sprite_on_map_surface(weather_border_surface, weather_border_sprite_array, base + k, x, y);
    // The light version of the same sprite goes over the first one, so it must be drawn second.
    if (light_sheet_rule(MapPosition(x, y), game->campaign->fog_of_war_map))
        draw_sheet_sprite_on_map_surface(light_weather_border_surface, weather_border_sprite_array, base + k, x, y);
}

// An edge between two visible tiles is met from both sides, with own and neighbour swapped.
// group_base must therefore answer for one direction only, or the border would be painted twice.
// Both zones may be null.
void GameDrawWindow::draw_land_weather_borders(
    const std::function<std::optional<int32_t>(const Weather* own, const Weather* neighbour)>& group_base)
{
    walk_visible_tiles([&](int32_t x, int32_t y, const Tile& t) {
        if (t.country_id == CountryIdConstants::sea) return;
        for (Edge e : walked_edges) {
            const MapPosition n = edge_neighbour(x, y, e);
            const Tile* nt = tile_at(n);
            if (!nt || nt->country_id == CountryIdConstants::sea) continue;
            const std::optional<int32_t> base = group_base(weather_zone_at(x, y), weather_zone_at(n.x, n.y));
            if (base) draw_weather_border(x, y, *base, paired_piece(weather_pairs[e], t.edge_id, nt->edge_id));
        }
    });
}

void GameDrawWindow::draw_weather_zone_border_on_map_surface()
{
    guarded_window(*this, "draw_weather_zone_border_on_map_surface", [&] {
        draw_land_weather_borders([](const Weather* own, const Weather* n) -> std::optional<int32_t> {
            if (!n || n->zone == Climate::temperate) return std::nullopt;
            // A tile without a zone counts as temperate. Between frozen and desert only the frozen
            // side draws. Each climate has 24 sprites: index 1 starts at base 0, index 2 at 24.
            if ((!own || own->zone == Climate::temperate) ||
                (own->zone == Climate::frozen && n->zone == Climate::desert))
                return climate_index(n->zone) * 24 - 24;
            return std::nullopt;
        });
    });
}

void GameDrawWindow::draw_primary_weather_border_on_map_surface()
{
    guarded_window(*this, "draw_primary_weather_border_on_map_surface", [&] {
        // Every border leads toward a zone whose ground is not clear.
        if (!any_weather_zone(*game->campaign, [](const Weather* w) { return w && w->primary != GroundState::clear; }))
            return;
        draw_land_weather_borders([](const Weather* own, const Weather* n) -> std::optional<int32_t> {
            if (!own || !n) return std::nullopt;
            // Clear ground draws toward mud or frost only from a temperate zone, while mud draws
            // toward frozen ground from any zone. The neighbour's ground picks the group: 48 for
            // mud, otherwise 0.
            if ((own->zone == Climate::temperate && own->primary == GroundState::clear &&
                 n->primary != GroundState::clear) ||
                (own->primary == GroundState::mud && n->primary == GroundState::frozen))
                return n->primary == GroundState::mud ? 48 : 0;
            return std::nullopt;
        });
    });
}

void GameDrawWindow::draw_frozen_sea_border_on_map_surface()
{
    guarded_window(*this, "draw_frozen_sea_border_on_map_surface", [&] {
        const Campaign& c = *game->campaign;
        const bool winter = c.season == Season::winter;
        // In winter a frozen zone counts as iced whatever its sea state; in other seasons its sea
        // must be ice.
        const auto iced = [&](const Weather* w) {
            return w && w->zone == Climate::frozen && (winter || w->sea == SeaState::ice);
        };
        if (!any_weather_zone(c, iced)) return;
        // The border is drawn from outside the frozen climate only, so two frozen zones have none
        // between them even if just one is iced.
        auto iced_toward = [&](int32_t x, int32_t y, const MapPosition& n) {
            const Weather* own = weather_zone_at(x, y);
            return (!own || own->zone != Climate::frozen) && iced(weather_zone_at(n.x, n.y));
        };
        walk_visible_tiles([&](int32_t x, int32_t y, const Tile& t) {
            // Unlike the land borders, this looks at sea tiles too and reads only the tile's own
            // edge bits.
            for (Edge e : walked_edges) {
                const MapPosition n = edge_neighbour(x, y, e);
                if (tile_at(n) && iced_toward(x, y, n)) draw_weather_border(x, y, 72, ice_piece(t.edge_id, e));
            }
            // Here c is the corner and hides the campaign of the same name.
            for (const Corner& c : ice_corners) {
                const MapPosition n(x + c.dx, y + c.dy);
                if (!tile_at(n) || !iced_toward(x, y, n)) continue;
                // One land bit beside the corner is enough to drop its ice sprite.
                bool clear = true;
                for (int32_t b : c.clear_bits) clear = clear && !bit(t.edge_id, b);
                if (clear) draw_weather_border(x, y, 72, c.k);
            }
        });
    });
}

bool GameDrawWindow::storm_light_test(const MapPosition& p) const
{
    // Replay comes first, so it overrides even a listed placement position.
    if (playing_replay) return false;
    if (placing_new_unit && position_listed(unit_purchase_placement_list, p)) return true;
    return lit_by_movement_range(p, game->campaign->fog_of_war_map, false);
}

void GameDrawWindow::draw_storms_on_map_surface()
{
    guarded_window(*this, "draw_storms_on_map_surface", [&] {
        if (!game->options->weather) return;
        walk_visible_tiles([&](int32_t x, int32_t y, const Tile& t) {
            const Weather* w = weather_zone_at(x, y);
            // Any edge bit means land touches the tile, so storms appear only on tiles with none.
            if (!w || t.edge_id != 0 || w->sea != SeaState::storms) return;
            // Indices up to 72 share storm sprite 1; above that they count on from 1, so 73 gives
            // 1 and 75 gives 3.
            draw_sheet_sprite_on_map_surface(storm_surface, storm_sprite_array, t.index <= 72 ? 1 : t.index - 72, x, y);
            if (storm_light_test(MapPosition(x, y)))
                draw_sheet_sprite_on_map_surface(light_tile_surface, tile_sprite_array, t.index, x, y);
        });
    });
}

void GameDrawWindow::draw_border_on_map_surface()
{
    guarded_window(*this, "draw_border_on_map_surface", [&] {
        walk_visible_tiles([&](int32_t x, int32_t y, const Tile& t) {
            if (t.country_id == CountryIdConstants::sea) return;
            // Two of the four edges suffice, since a tile's other two are the north-east or
            // south-east edges of its western neighbours. It also keeps e within the two rows of
            // border_pairs.
            for (Edge e : {north_east, south_east}) {
                const Tile* n = tile_at(edge_neighbour(x, y, e));
                if (!n || n->country_id == CountryIdConstants::sea || n->country_id == t.country_id) continue;
                // Each style takes ten sprites: style 2 with piece 7 is sprite 27.
                if (const int32_t k = paired_piece(border_pairs[e], t.edge_id, n->edge_id))
                    draw_sheet_sprite_on_map_surface(border_surface, border_sprite_array, 10 * border_style + k, x, y);
            }
        });
    });
}

void GameDrawWindow::draw_grid_on_map_surface()
{
    guarded_window(*this, "draw_grid_on_map_surface", [&] {
        const MapView view = map_view();
        const int32_t columns = qvk::max_visible_horizontal_tiles(view), rows = qvk::max_visible_vertical_tiles(view);
        // The grid follows the view's size alone and looks up no tiles. With offset 10 and 8 rows,
        // row 17 is the last and skips its odd columns.
        for (int32_t y = map_offset_y; y < map_offset_y + rows; ++y)
            for (int32_t x = map_offset_x; x < map_offset_x + columns; ++x)
                if (!(x % 2 != 0 && y == map_offset_y + rows - 1))
                    draw_sprite_on_map_surface(tile_outline_surface, tile_outline_sprite, x, y);
    });
}

} // namespace qvk
