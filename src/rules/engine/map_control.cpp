// Who owns and who controls each cell, and the hand-over of territory cut off from its controller.
#include <algorithm>
#include <array>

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
// taken(position) for every cell as it leaves the queue.
template <class Taken>
void GameEngine::flood_control(const MapPosition& start, int32_t control_id, Taken&& taken)
{
    FloodWork& work = control_flood_work;
    work.reset(map_width, map_height);
    work.queue.push(start);
    while (!work.queue.empty()) {
        const MapPosition p = work.queue.pop();
        work.visited_map.put(1, p);
        taken(p);
        walk_neighbours(p.x, p.y, map_width, map_height, NeighbourBounds::whole_map, control_walk,
                        [&](int nx, int ny, int) {
                            // The step test refuses a cell queued or taken; it is passed over at once.
                            if (work.visited_map.item(nx, ny) != 0) return;
                            const MapPosition q(nx, ny);
                            if (queueable_map_control_tile(control_id, p, q, work.visited_map.map())) {
                                work.visited_map.put(1, q);
                                work.queue.push(q);
                            }
                        });
    }
}

void GameEngine::calculate_and_clean_map_control()
{
    guarded_engine("calculate_and_clean_map_control", [&] {
        clear_map(control_values_map, map_width, map_height);
        const PositionList strongholds = resource_position_list();

        // Connected control: every cell joined to a stronghold of its controller through the controller's cells.
        for (int32_t c = 1; c <= CountryId::highest_id; ++c) {
            if (c == CountryId::neutral) continue;
            const Country& holder = country(c);
            if (holder.activation != Country::at_war || holder.surrendered || holder.annexed) continue;
            for (const std::shared_ptr<MapPosition>& r : strongholds) {
                if (tile_at(*r).control_id != c) continue;
                // A stronghold inside territory already joined to c floods the same cells again.
                if (control_values_map.item(r->x, r->y) == c) continue;
                flood_control(*r, c, [&](const MapPosition& p) {
                    if (control_values_map.item(p.x, p.y) == 0) control_values_map.put(c, p.x, p.y);
                });
            }
        }

        // Cleaning: each cut-off piece, found row by row.
        for (int32_t y = 0; y < map_height; ++y) {
            for (int32_t x = 0; x < map_width; ++x) {
                if (control_values_map.item(x, y) != 0) continue;
                const Tile& tile = tile_at(x, y);
                if (tile.country_id == CountryId::sea || tile.control_id == CountryId::neutral || tile.edge_id == 0)
                    continue;
                if (country(tile.country_id).activation != Country::at_war) continue;
                hand_over_piece(MapPosition(x, y), tile.control_id);
            }
        }
    });
}

// Collects the piece of `controller`'s cells around `start`; when it holds no resource and no unit, hands it
// to the major power with the most distinct cells bordering it (ties to the lower id).
void GameEngine::hand_over_piece(const MapPosition& start, int32_t controller)
{
    piece_cells.clear();
    flood_control(start, controller, [&](const MapPosition& p) {
        piece_cells.push_back(p);
        control_values_map.put(-1, p.x, p.y);
    });

    std::array<int32_t, CountryId::last_major + 1> tally{};
    counted_map.reset(map_width, map_height);
    for (const MapPosition& q : piece_cells) {
        if (has_resource(q) || has_unit(q)) {
            piece_cells.clear();
            break;
        }
        const int32_t own = tile_at(q).control_id;
        walk_neighbours(q.x, q.y, map_width, map_height, NeighbourBounds::whole_map, control_walk,
                        [&](int nx, int ny, int) {
                            const int32_t m = tile_at(nx, ny).control_id;
                            if (m < CountryId::first_major || m > CountryId::last_major || m == own) return;
                            if (counted_map.item(nx, ny) != 0) return;
                            ++tally[m];
                            counted_map.put(-1, nx, ny);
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
    for (const MapPosition& q : piece_cells) {
        if (tile_at(q).control_id == winner) continue;
        set_new_tile_control(q, winner);
        set_auxilary_control_id(q, winner);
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
