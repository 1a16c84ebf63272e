// Who owns and who controls each cell, and the hand-over of territory cut off from its controller.
#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <span>

#include "rules/engine/cell_grid.h"
#include "rules/engine/game_engine.h"
#include "rules/engine/map_neighbours.h"
#include "rules/engine/parity_walk.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/weather_states.h"

namespace qvk {
namespace {

using CountryId = CountryIdConstants;
using ResourceId = ResourceIdConstants;

// Villages, cities, capitals and fortresses hold the territory around them.
bool is_stronghold(const Resource& resource)
{
    return resource.id > ResourceId::mine && resource.id != ResourceId::fortification;
}

// The lowest of a row of controllers, in blocks of a fixed length, which the compiler makes a few vector
// instructions each.
int32_t lowest_of(const int32_t* controllers, int32_t count)
{
    int32_t lowest = INT32_MAX;
    int32_t i = 0;
    for (; i + 8 <= count; i += 8)
        for (int32_t k = 0; k < 8; ++k) lowest = std::min(lowest, controllers[i + k]);
    for (; i < count; ++i) lowest = std::min(lowest, controllers[i]);
    return lowest;
}

// Copies a row of control values to the map's, widening them, in blocks as above.
void widen_row(const int8_t* __restrict values, int32_t* __restrict out, int32_t count)
{
    int32_t i = 0;
    for (; i + 16 <= count; i += 16)
        for (int32_t k = 0; k < 16; ++k) out[i + k] = values[i + k];
    for (; i < count; ++i) out[i] = values[i];
}

// The cells a block of the cleaning's row walk holds, and whether any of them may start a cut-off piece: not yet
// valued, owned by a country, not under neutral control, shaped. Asked without a branch, which the compiler makes
// a few vector instructions, as most blocks hold none.
constexpr int32_t cleaning_block = 16;
bool any_may_start_piece(const int8_t* values, const int32_t* owner, const int32_t* control, const uint8_t* shaped)
{
    uint8_t any = 0;
    for (int32_t k = 0; k < cleaning_block; ++k)
        any |= uint8_t((values[k] == 0) & (owner[k] != CountryId::sea) & (control[k] != CountryId::neutral) &
                       (shaped[k] != 0));
    return any != 0;
}

// The map indices of the campaign's resource cells (its resource layer has the map's size), laid again only when
// its resources or map layers version is not the one they were laid at. Call after ControlWork::start.
const std::vector<int32_t>& resource_indices(ControlWork& work, const Campaign& campaign)
{
    const uint64_t resources_version = campaign.resources_version();
    const uint64_t layers_version = campaign.map_layers_version();
    if (work.resources_laid && work.laid_resources_version == resources_version &&
        work.laid_layers_version == layers_version)
        return work.resource_indices;
    const auto& layer = campaign.resource_map.cells();
    work.resource_indices.clear();
    for (size_t i = 0; i < layer.size(); ++i)
        if (layer[i]) work.resource_indices.push_back(int32_t(i));
    work.resources_laid = true;
    work.laid_resources_version = resources_version;
    work.laid_layers_version = layers_version;
    return work.resource_indices;
}

} // namespace

void GameEngine::set_new_tile_country_id(const MapPosition& position, int32_t country_id)
{
    guarded_engine("set_new_tile_country_id",
                   [&] { write_tile_holders(position.x, position.y, country_id, tile_at(position).control_id); });
}

void GameEngine::set_new_tile_control(const MapPosition& position, int32_t country_id)
{
    guarded_engine("set_new_tile_control",
                   [&] { write_tile_holders(position.x, position.y, tile_at(position).country_id, country_id); });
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
                if (const Resource* resource = campaign->resource_map.item(x, y).get();
                    resource && is_stronghold(*resource))
                    list.extend(std::make_shared<MapPosition>(x, y));
        return list;
    });
}

void GameEngine::calculate_and_clean_map_control()
{
    guarded_engine("calculate_and_clean_map_control", [&] {
        // The values are written to the map once, at the end; a failure on the way leaves it cleared.
        if (control_values_map.width() != map_width || control_values_map.height() != map_height)
            control_values_map = Map<int32_t>(map_width, map_height);
        auto recompute = [&] {
            ControlWork& work = control_flood_work;
            const auto& resources = campaign->resource_map;
            const bool resources_known = resources.width() == map_width && resources.height() == map_height;
            // The strongholds in the order of resource_position_list, which reports a resource map too small.
            std::vector<int32_t>& strongholds = work.strongholds;
            strongholds.clear();
            if (!resources_known) {
                const CellGrid grid = CellGrid::of(map_width, map_height);
                for (const std::shared_ptr<MapPosition>& r : resource_position_list())
                    strongholds.push_back(grid.cell(r->x, r->y));
            }

            const auto& tiles = campaign->tile_map;
            if (tiles.width() != map_width || tiles.height() != map_height)
                throw Failure("The tile map is not of the map's size.");
            const KeptTileControl& kept = kept_tile_control_facts();
            // The floods stop at the border by its controller, which no tile may hold.
            const char* const controller_out_of_range = "A tile's controller is out of range.";
            // A cell without a tile: the reads in the same order report it.
            if (!kept.complete)
                for (int32_t y = 0; y < map_height; ++y)
                    for (int32_t x = 0; x < map_width; ++x)
                        if (tile_at(x, y).control_id == KeptTileControl::border) throw Failure(controller_out_of_range);
            work.start(map_width, map_height);
            const CellGrid grid = work.grid; // a copy: the steps stay out of reach of the stores below
            // The hand-over's writes of controllers go to the kept ones too, which stay in step with the tiles.
            const int32_t* control = kept.controller.data();
            const int32_t* owner = kept.owner.data();
            const uint8_t* shaped = kept.shaped.data();
            int8_t* values = work.values.data();
            // The lowest controller, which is the border's only when a tile holds it.
            if (work.checked_control_version != kept.version ||
                work.checked_layers_version != kept.map_layers_version) {
                int32_t lowest = INT32_MAX;
                for (int32_t y = 0; y < map_height; ++y)
                    lowest = std::min(lowest, lowest_of(control + grid.cell(0, y), map_width));
                if (lowest == KeptTileControl::border) throw Failure(controller_out_of_range);
            }
            if (resources_known) {
                const std::shared_ptr<Resource>* layer = resources.cells().data();
                for (const int32_t index : resource_indices(work, *campaign)) {
                    const Resource* resource = layer[index].get();
                    if (resource && is_stronghold(*resource)) strongholds.push_back(grid.cell_of_index(size_t(index)));
                }
            }

            // Connected control: every cell joined to a stronghold of its controller through the controller's
            // cells. A flood takes a whole piece of the controller's cells, so a cell's value marks it as taken.
            ControlWork::Queued* queue = work.queue.data();
            for (int32_t c = 1; c <= CountryId::highest_id; ++c) {
                if (c == CountryId::neutral) continue;
                const Country& holder = country(c);
                if (holder.activation != Country::at_war || holder.surrendered || holder.annexed) continue;
                for (const int32_t stronghold : strongholds) {
                    if (control[stronghold] != c || values[stronghold] == c) continue;
                    size_t head = 0, tail = 0;
                    queue[tail++].cell = stronghold;
                    values[stronghold] = int8_t(c);
                    while (head < tail) {
                        walk_parity_neighbours<control_walk>(grid.stride, queue[head++].cell, [&](int32_t q, int) {
                            if (control[q] != c || values[q] == c) return;
                            values[q] = int8_t(c);
                            queue[tail++].cell = q;
                        });
                    }
                }
            }

            // Cleaning: each cut-off piece of a country's territory, found row by row. A piece handed over is
            // marked, so the controllers the hand-over changes are never looked at again; no other cell's owner or
            // controller changes.
            auto clean_from = [&](int32_t i) {
                if (values[i] != 0) return;
                if (owner[i] == CountryId::sea || control[i] == CountryId::neutral || !shaped[i]) return;
                if (country(owner[i]).activation != Country::at_war) return;
                hand_over_piece({i}, control[i]);
            };
            for (int32_t y = 0; y < map_height; ++y) {
                const int32_t row = grid.cell(0, y);
                const int32_t end = row + map_width;
                int32_t i = row;
                for (; i + cleaning_block <= end; i += cleaning_block)
                    if (any_may_start_piece(values + i, owner + i, control + i, shaped + i))
                        for (int32_t k = i; k < i + cleaning_block; ++k) clean_from(k);
                for (; i < end; ++i) clean_from(i);
            }

            // The hand-over writes only major powers as controllers: the border's is still no tile's.
            work.checked_control_version = kept.version;
            work.checked_layers_version = kept.map_layers_version;

            int32_t* out = control_values_map.write_cells().data();
            for (int32_t y = 0; y < map_height; ++y, out += map_width)
                widen_row(values + grid.cell(0, y), out, map_width);
        };
        try {
            recompute();
        } catch (...) {
            clear_map(control_values_map, map_width, map_height);
            throw;
        }
    });
}

// Floods the piece of `controller`'s cells around `start`, counting on the way the distinct cells of each
// major power bordering it; when the piece holds no resource and no unit, hands it to the major power with
// the most (ties to the lower id).
void GameEngine::hand_over_piece(const ControlWork::Queued& start, int32_t controller)
{
    ControlWork& work = control_flood_work;
    const CellGrid grid = work.grid; // a copy: the steps stay out of reach of the stores below
    const int32_t* control = kept_tile_control.controller.data();
    const int32_t* owner = kept_tile_control.owner.data();
    int8_t* values = work.values.data();
    uint32_t* met = work.met.data();
    ControlWork::Queued* queue = work.queue.data();
    const uint32_t mark = work.next_stamp();
    std::array<int32_t, CountryId::last_major + 1> tally{};
    size_t head = 0, tail = 0;
    queue[tail++].cell = start.cell;
    met[start.cell] = mark;
    // The numbers are 64-bit inside the flood, so that a step indexes the arrays without widening its number.
    const ptrdiff_t stride = grid.stride;
    while (head < tail) {
        const ptrdiff_t p = queue[head++].cell;
        values[p] = -1;
        walk_parity_neighbours<control_walk>(stride, p, [&](ptrdiff_t q, int) {
            if (met[q] == mark) return;
            const int32_t m = control[q];
            if (m == controller) {
                met[q] = mark;
                queue[tail++].cell = int32_t(q);
            } else if (m >= CountryId::first_major && m <= CountryId::last_major) {
                met[q] = mark;
                ++tally[m];
            }
        });
    }
    const std::span<const ControlWork::Queued> piece(queue, tail);
    // The flood keeps only the cells' numbers: their map indices are worked out where a piece may be handed over.
    auto index_of = [&](int32_t cell) { return grid.y_of(cell) * map_width + grid.x_of(cell); };
    auto position_of = [&](int32_t cell) { return MapPosition(grid.x_of(cell), grid.y_of(cell)); };
    auto winner_of_tally = [&] {
        int32_t winner = 0;
        int32_t best = 0;
        for (int32_t m = CountryId::first_major; m <= CountryId::last_major; ++m) {
            if (tally[m] > best) {
                winner = m;
                best = tally[m];
            }
        }
        return winner;
    };
    const auto& resources = campaign->resource_map;
    const auto& units = campaign->unit_map;
    int32_t winner = 0;
    if (resources.width() == map_width && resources.height() == map_height && units.width() == map_width &&
        units.height() == map_height) {
        // Nothing is read that could fail, so the cheaper question comes first.
        winner = winner_of_tally();
        if (winner == 0) return;
        for (const ControlWork::Queued& q : piece) {
            const size_t index = size_t(index_of(q.cell));
            if (resources.cells()[index] || units.cells()[index]) return;
        }
    } else {
        for (const ControlWork::Queued& q : piece)
            if (has_resource(position_of(q.cell)) || has_unit(position_of(q.cell))) return;
        winner = winner_of_tally();
        if (winner == 0) return;
    }
    auto& control_map = campaign->control_map;
    const bool control_map_known = control_map.width() == map_width && control_map.height() == map_height;
    for (const ControlWork::Queued& q : piece) {
        if (control[q.cell] == winner) continue;
        if (control_map_known) {
            write_tile_holders(grid.x_of(q.cell), grid.y_of(q.cell), owner[q.cell], winner);
            control_map.write_cells()[size_t(index_of(q.cell))] = winner;
        } else {
            set_new_tile_control(position_of(q.cell), winner);
            set_auxilary_control_id(position_of(q.cell), winner);
        }
    }
}

int32_t GameEngine::dominant_tile_category_in_area(int32_t x0, int32_t y0, int32_t width, int32_t height) const
{
    return guarded_engine("dominant_tile_category_in_area", [&] {
        std::array<int32_t, 4> count{}; // clear, rain or fog, snow, sandstorms
        if (options->weather) {
            const int32_t x1 = std::min(x0 + width - 1, map_width - 1);
            const int32_t y1 = std::min(y0 + height - 1, map_height - 1);
            for (int32_t y = y0; y <= y1; ++y) {
                for (int32_t x = x0; x <= x1; ++x) {
                    // Odd columns lie half a tile lower: their last row sticks out of the rectangle.
                    if (x % 2 == 1 && y == y1) continue;
                    if (tile_at(x, y).type_id == TypeIdConstants::water) continue;
                    const int32_t zone = campaign->weather_map.item(x, y);
                    if (zone == no_weather_zone) continue;
                    const int32_t sky = sky_index(campaign->weather_zone_list.i_th(zone)->secondary);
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
