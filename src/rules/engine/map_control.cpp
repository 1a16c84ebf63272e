// Who owns and who controls each cell, and the hand-over of territory cut off from its controller.
#include <algorithm>
#include <array>

#include "rules/engine/cell_grid.h"
#include "rules/engine/game_engine.h"
#include "rules/engine/map_neighbours.h"
#include "support/constants.h"
#include "support/failure.h"

namespace qvk {
namespace {

using CountryId = CountryIdConstants;
using ResourceId = ResourceIdConstants;

// Villages, cities, capitals and fortresses hold the territory around them.
bool is_stronghold(const Resource& resource)
{
    return resource.id > ResourceId::mine && resource.id != ResourceId::fortification;
}

} // namespace

void GameEngine::set_new_tile_country_id(const MapPosition& position, int32_t country_id)
{
    guarded_engine("set_new_tile_country_id", [&] { campaign->tile_map.item(position.x, position.y)->country_id = country_id; });
}

void GameEngine::set_new_tile_control(const MapPosition& position, int32_t country_id)
{
    guarded_engine("set_new_tile_control", [&] { campaign->tile_map.item(position.x, position.y)->control_id = country_id; });
}

void GameEngine::set_auxilary_control_id(const MapPosition& position, int32_t country_id)
{
    guarded_engine("set_auxilary_control_id", [&] { campaign->control_map.put(country_id, position.x, position.y); });
}

PositionList GameEngine::resource_position_list() const
{
    return guarded_engine("resource_position_list", [&] {
        PositionList list;
        for (int32_t y = 0; y < map_height; ++y)
            for (int32_t x = 0; x < map_width; ++x)
                if (const Resource* resource = campaign->resource_map.item(x, y).get(); resource && is_stronghold(*resource))
                    list.extend(std::make_shared<MapPosition>(x, y));
        return list;
    });
}

// Floods from `start` through the cells controlled by `control_id`, in the control walk, calling
// taken(cell) for every cell of the grid as it leaves the queue. The cells' controllers are those of the
// control work (taken by calculate_and_clean_map_control); the border's is no flood's.
template <class Taken>
void GameEngine::flood_control(const MapPosition& start, int32_t control_id, Taken&& taken)
{
    ControlWork& work = control_flood_work;
    const CellGrid& grid = work.grid;
    const int32_t* control = work.control.data();
    uint32_t* queued = work.queued.data();
    int32_t* queue = work.queue.data();
    const uint32_t stamp = work.next_stamp();
    const int32_t first = grid.cell(start.x, start.y);
    size_t head = 0, tail = 0;
    queue[tail++] = first;
    queued[first] = stamp;
    while (head < tail) {
        const int32_t p = queue[head++];
        taken(p);
        walk_grid_neighbours<control_walk>(grid, p, [&](int32_t q, int) {
            if (queued[q] == stamp || control[q] != control_id) return;
            queued[q] = stamp;
            queue[tail++] = q;
        });
    }
}

void GameEngine::calculate_and_clean_map_control()
{
    guarded_engine("calculate_and_clean_map_control", [&] {
        clear_map(control_values_map, map_width, map_height);
        const PositionList strongholds = resource_position_list();

        // Each cell's controller and whether the cleaning looks at it, in one pass in the order the tiles lie.
        const auto& tiles = campaign->tile_map;
        if (tiles.width() != map_width || tiles.height() != map_height)
            throw Failure("The tile map is not of the map's size.");
        ControlWork& work = control_flood_work;
        work.start(map_width, map_height);
        const CellGrid& grid = work.grid;
        int32_t* values = work.values.data();
        for (int32_t y = 0, i = 0; y < map_height; ++y) {
            const int32_t row = grid.cell(0, y);
            for (int32_t x = 0; x < map_width; ++x, ++i) {
                const Tile& tile = tiles.cells()[size_t(i)] ? *tiles.cells()[size_t(i)] : tile_at(x, y);
                // The floods stop at the border by its controller, which no tile may hold.
                if (tile.control_id == ControlWork::border) throw Failure("A tile's controller is out of range.");
                work.control[size_t(row + x)] = tile.control_id;
                work.cleanable[size_t(row + x)] = tile.country_id != CountryId::sea &&
                                                  tile.control_id != CountryId::neutral && tile.edge_id != 0;
            }
        }

        // Connected control: every cell joined to a stronghold of its controller through the controller's cells.
        for (int32_t c = 1; c <= CountryId::highest_id; ++c) {
            if (c == CountryId::neutral) continue;
            const Country& holder = country(c);
            if (holder.activation != Country::at_war || holder.surrendered || holder.annexed) continue;
            for (const std::shared_ptr<MapPosition>& r : strongholds) {
                const int32_t stronghold = grid.cell(r->x, r->y);
                if (work.control[size_t(stronghold)] != c) continue;
                // A stronghold inside territory already joined to c floods the same cells again.
                if (values[stronghold] == c) continue;
                flood_control(*r, c, [&](int32_t p) {
                    if (values[p] == 0) values[p] = c;
                });
            }
        }

        // Cleaning: each cut-off piece, found row by row. A piece handed over is marked, so the controllers
        // the hand-over changes are never looked at again.
        for (int32_t y = 0; y < map_height; ++y) {
            for (int32_t x = 0, i = grid.cell(0, y); x < map_width; ++x, ++i) {
                if (values[i] != 0 || !work.cleanable[size_t(i)]) continue;
                if (country(tile_at(x, y).country_id).activation != Country::at_war) continue;
                hand_over_piece(MapPosition(x, y), work.control[size_t(i)]);
            }
        }

        int32_t* out = control_values_map.cells().data();
        for (int32_t y = 0; y < map_height; ++y) {
            const int32_t* row = values + grid.cell(0, y);
            for (int32_t x = 0; x < map_width; ++x) *out++ = row[x];
        }
    });
}

// Collects the piece of `controller`'s cells around `start`; when it holds no resource and no unit, hands it
// to the major power with the most distinct cells bordering it (ties to the lower id).
void GameEngine::hand_over_piece(const MapPosition& start, int32_t controller)
{
    ControlWork& work = control_flood_work;
    const CellGrid& grid = work.grid;
    int32_t* values = work.values.data();
    std::vector<int32_t>& piece = work.piece;
    piece.clear();
    flood_control(start, controller, [&](int32_t p) {
        piece.push_back(p);
        values[p] = -1;
    });

    std::array<int32_t, CountryId::last_major + 1> tally{};
    const uint32_t counting = work.next_stamp();
    for (const int32_t q : piece) {
        const MapPosition cell(grid.x_of(q), grid.y_of(q));
        if (has_resource(cell) || has_unit(cell)) {
            piece.clear();
            break;
        }
        const int32_t own = work.control[size_t(q)];
        walk_grid_neighbours<control_walk>(grid, q, [&](int32_t n, int) {
            const int32_t m = work.control[size_t(n)];
            if (m < CountryId::first_major || m > CountryId::last_major || m == own) return;
            if (work.counted[size_t(n)] == counting) return;
            ++tally[m];
            work.counted[size_t(n)] = counting;
        });
    }

    int32_t winner = 0;
    int32_t best = 0;
    for (int32_t m = CountryId::first_major; m <= CountryId::last_major; ++m) {
        if (tally[m] > best) {
            winner = m;
            best = tally[m];
        }
    }
    if (winner == 0) return;
    for (const int32_t q : piece) {
        if (work.control[size_t(q)] == winner) continue;
        const MapPosition cell(grid.x_of(q), grid.y_of(q));
        set_new_tile_control(cell, winner);
        set_auxilary_control_id(cell, winner);
        work.control[size_t(q)] = winner;
    }
}

int32_t GameEngine::dominant_tile_category_in_area(int32_t x0, int32_t y0, int32_t width, int32_t height) const
{
    return guarded_engine("dominant_tile_category_in_area", [&] {
        std::array<int32_t, 4> count{};  // clear, rain or fog, snow, sandstorms
        if (options->weather) {
            const int32_t x1 = std::min(x0 + width - 1, map_width - 1);
            const int32_t y1 = std::min(y0 + height - 1, map_height - 1);
            for (int32_t y = y0; y <= y1; ++y) {
                for (int32_t x = x0; x <= x1; ++x) {
                    // Odd columns lie half a tile lower: their last row sticks out of the rectangle.
                    if (x % 2 == 1 && y == y1) continue;
                    if (tile_at(x, y).type_id == TypeIdConstants::water) continue;
                    const int32_t zone = campaign->weather_map.item(x, y);
                    if (zone == 0) continue;
                    const int32_t sky = campaign->weather_zone_list.i_th(zone)->secondary;
                    if (sky >= 0 && sky < 4) ++count[sky];
                }
            }
        }
        for (int32_t sky = 1; sky < 4; ++sky) {
            bool dominates = count[sky] > count[0] / 2;
            for (int32_t other = 1; other < 4; ++other)
                if (other != sky && count[sky] <= count[other]) dominates = false;
            if (dominates) return sky;
        }
        return 0;
    });
}

} // namespace qvk
