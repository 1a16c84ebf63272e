// Who owns and who controls each cell, and the hand-over of territory cut off from its controller.
#include <algorithm>
#include <array>
#include <climits>
#include <span>

#include "rules/engine/cell_grid.h"
#include "rules/engine/game_engine.h"
#include "rules/engine/map_neighbours.h"
#include "rules/engine/parity_walk.h"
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
        clear_map(control_values_map, map_width, map_height);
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

        // Each cell's traits, in one pass in the order the cells lie, from the kept owners and controllers.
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
        const auto& units = campaign->unit_map;
        // Without both maps of the map's size the hand-over asks has_resource and has_unit, which report it.
        const bool holdings_known = resources_known && units.width() == map_width && units.height() == map_height;
        work.start(map_width, map_height);
        const CellGrid grid = work.grid; // a copy: the steps stay out of reach of the stores below
        // The hand-over's writes of controllers go to the kept ones too, which stay in step with the tiles.
        const int32_t* control = kept.controller.data();
        const int32_t* owner = kept.owner.data();
        const uint8_t* shaped = kept.shaped.data();
        uint8_t* traits = work.traits.data();
        int32_t* values = work.values.data();
        // The lowest controller, which is the border's only when a tile holds it.
        int32_t lowest = INT32_MAX;
        // One pass for each answer of the two questions, so that the pass asks neither.
        auto take_traits = [&]<bool resources_there, bool holdings_there>() {
            for (int32_t y = 0, i = 0; y < map_height; ++y) {
                const int32_t row = grid.cell(0, y);
                for (int32_t c = row; c < row + map_width; ++c, ++i) {
                    const int32_t controller = control[c];
                    lowest = std::min(lowest, controller);
                    uint8_t trait = owner[c] != CountryId::sea && controller != CountryId::neutral && shaped[c]
                                        ? ControlWork::cleanable
                                        : 0;
                    if constexpr (resources_there) {
                        const Resource* resource = resources.cells()[size_t(i)].get();
                        if (resource && is_stronghold(*resource)) strongholds.push_back(c);
                        if (holdings_there && (resource || units.cells()[size_t(i)]))
                            trait |= ControlWork::holds_something;
                    }
                    traits[c] = trait;
                }
            }
        };
        if (holdings_known)
            take_traits.template operator()<true, true>();
        else if (resources_known)
            take_traits.template operator()<true, false>();
        else
            take_traits.template operator()<false, false>();
        if (lowest == KeptTileControl::border) throw Failure(controller_out_of_range);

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
                values[stronghold] = c;
                while (head < tail) {
                    walk_parity_neighbours<control_walk>(grid.stride, queue[head++].cell, [&](int32_t q, int) {
                        if (control[q] != c || values[q] == c) return;
                        values[q] = c;
                        queue[tail++].cell = q;
                    });
                }
            }
        }

        // Cleaning: each cut-off piece, found row by row. A piece handed over is marked, so the controllers
        // the hand-over changes are never looked at again.
        for (int32_t y = 0, index = 0; y < map_height; ++y) {
            for (int32_t x = 0, i = grid.cell(0, y); x < map_width; ++x, ++i, ++index) {
                if (values[i] != 0 || !(traits[i] & ControlWork::cleanable)) continue;
                if (country(owner[i]).activation != Country::at_war) continue;
                hand_over_piece({i, index}, control[i]);
            }
        }

        int32_t* out = control_values_map.cells().data();
        for (int32_t y = 0; y < map_height; ++y, out += map_width)
            std::copy_n(values + grid.cell(0, y), map_width, out);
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
    const uint8_t* traits = work.traits.data();
    int32_t* values = work.values.data();
    uint32_t* met = work.met.data();
    ControlWork::Queued* queue = work.queue.data();
    const std::array<std::array<int32_t, 8>, 2> index_step = neighbour_steps(map_width);
    const uint32_t mark = work.next_stamp();
    std::array<int32_t, CountryId::last_major + 1> tally{};
    uint8_t held = 0;
    size_t head = 0, tail = 0;
    queue[tail++] = start;
    met[start.cell] = mark;
    while (head < tail) {
        const ControlWork::Queued p = queue[head++];
        values[p.cell] = -1;
        held |= traits[p.cell];
        walk_parity_neighbours<control_walk>(grid.stride, p.cell, [&](int32_t q, int direction) {
            if (met[q] == mark) return;
            const int32_t m = control[q];
            if (m == controller) {
                met[q] = mark;
                queue[tail++] = {q, p.index + index_step[p.cell & 1][direction]};
            } else if (m >= CountryId::first_major && m <= CountryId::last_major) {
                met[q] = mark;
                ++tally[m];
            }
        });
    }
    const std::span<const ControlWork::Queued> piece(queue, tail);
    auto position_of = [&](const ControlWork::Queued& q) {
        return MapPosition(q.index % map_width, q.index / map_width);
    };
    const auto& resources = campaign->resource_map;
    const auto& units = campaign->unit_map;
    if (resources.width() == map_width && resources.height() == map_height && units.width() == map_width &&
        units.height() == map_height) {
        if (held & ControlWork::holds_something) return;
    } else {
        for (const ControlWork::Queued& q : piece)
            if (has_resource(position_of(q)) || has_unit(position_of(q))) return;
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
    auto& control_map = campaign->control_map;
    const bool control_map_known = control_map.width() == map_width && control_map.height() == map_height;
    for (const ControlWork::Queued& q : piece) {
        if (control[q.cell] == winner) continue;
        if (control_map_known) {
            write_tile_holders(q.index % map_width, q.index / map_width, owner[q.cell], winner);
            control_map.cells()[size_t(q.index)] = winner;
        } else {
            set_new_tile_control(position_of(q), winner);
            set_auxilary_control_id(position_of(q), winner);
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
