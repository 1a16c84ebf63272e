// The operational movement's flood and its kept storage, over the cells of a bordered grid (cell_grid.h).
//
// Whether the flood may take in a cell depends on the cell alone (its terrain, surface, owner, controller and
// resource), apart from the side crossed (the rail entered, the coastline of the tile left). The flood works
// the cell's answer out at its first meeting with it and marks it with the flood's stamp; a cell whose stamp is
// an earlier flood's is not met yet, so a new flood clears nothing. The cells no flood ever enters (water,
// impassable terrain) are barred for good while the kept facts they were read from hold. Included only by
// operate_lists.cpp.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "model/country.h"
#include "model/resource.h"
#include "model/unit.h"
#include "rules/engine/cell_grid.h"
#include "rules/engine/map_neighbours.h"
#include "rules/engine/position_lists.h"
#include "support/resource_ids.h"

namespace qvk {

struct OperateFloodWork {
    // A cell's mark: the flood's stamp times 8 plus what it found there, so that one compare refuses a step onto
    // a cell refused, taken or outside the area (`refused` and above). The on-map cells outside the playable area
    // carry `frame` besides (only a walk from a cell outside it enters them); the border holds `border`, and so
    // do the cells barred for good (bar_for_good).
    static constexpr uint32_t open_land = 3;  // the step test takes the cell in (a land tile: the coastline of
                                              // the tile left decides)
    static constexpr uint32_t open_coast = 4; // the same for a land-and-water tile
    static constexpr uint32_t refused = 5;    // the step test refuses the cell
    static constexpr uint32_t taken = 6;      // queued or taken off the queue
    static constexpr uint32_t collected = 7;  // taken, and its resource is on the connected list
    static constexpr uint32_t frame = 1u << 31;
    static constexpr uint32_t border = UINT32_MAX;
    static constexpr uint32_t last_stamp = (frame >> 3) - 1;

    // What a cell keeps from one flood to the next (`lasting`, by grid cell), laid with the bars for good from
    // the kept facts: for a land tile, the directions of the steps onto it that the coastline of the tile left
    // bars (bit d for the step in direction d), so that a step asks the cell it enters alone. Laid with the
    // resource cells: whether it held a resource then.
    static constexpr uint32_t resource_cell = 1u << 31; // the queue's `resource_flag`

    struct Queued {
        int32_t cell;  // in the grid
        int32_t index; // on the map, y * width + x
    };
    // The queue holds grid cells, with `resource_flag` where a resource may lie and `frame_flag` where the cell
    // lies outside the playable area, so that a taking knows both without reading the cell's facts: one compare
    // against `frame_flag` finds either.
    static constexpr uint32_t resource_flag = 1u << 31;
    static constexpr uint32_t frame_flag = 1u << 30;
    static constexpr uint32_t cell_bits = frame_flag - 1;
    CellGrid grid;
    // The difference between a cell's map index and its neighbour's, by column parity and direction.
    std::array<std::array<int32_t, 8>, 2> index_step{};
    std::vector<int32_t> index_of; // each grid cell's map index, -1 on the border
    std::vector<uint32_t> marks;
    std::vector<uint32_t> lasting;
    uint32_t stamp = 0;
    std::vector<uint32_t> queue; // as long as the map has cells: a cell is queued at most once
    std::vector<Queued> connected;
    // The flood's destinations are its first `listed` positions: beyond them lie those of the flood before,
    // which a flood writes over rather than making positions anew.
    PositionValueList destinations;
    size_t listed = 0;

    // A new flood over a map of that size.
    void start(int32_t width, int32_t height)
    {
        if (!grid.same_size(width, height) || marks.size() != grid.count || stamp == last_stamp) {
            grid = CellGrid::of(width, height);
            index_step = neighbour_steps(width);
            index_of.assign(grid.count, -1);
            for (int32_t y = 0; y < height; ++y)
                for (int32_t x = 0; x < width; ++x) index_of[size_t(grid.cell(x, y))] = y * width + x;
            marks.assign(grid.count, border);
            lasting.assign(grid.count, 0);
            lasting_version = 0;
            resources_laid = false;
            lay_marks([](int32_t) { return false; }, [](int32_t, const CellGrid&) { return 0u; });
            queue.resize(size_t(width) * size_t(height));
            stamp = 0;
        }
        ++stamp;
        connected.clear();
        listed = 0;
    }
    void list_destination(int32_t x, int32_t y)
    {
        std::vector<MapPosition>& positions = destinations.items();
        // Past the positions made, by their end rather than their count, which takes a division.
        if (positions.data() + listed != std::to_address(positions.end()))
            positions[listed].make(x, y);
        else
            positions.emplace_back(x, y);
        ++listed;
    }
    // The list of this flood's destinations alone.
    const PositionValueList& listed_destinations()
    {
        std::vector<MapPosition>& positions = destinations.items();
        positions.erase(positions.begin() + ptrdiff_t(listed), positions.end());
        return destinations;
    }
    // Bars for good the cells no flood enters by the kept facts of that version (water, impassable terrain),
    // and lays what the cells keep besides (lasting_of(cell, grid), without `resource_cell`), unless that version
    // is laid already; version 0 lifts such bars. Call after start().
    template <class BarredForGood, class LastingOf>
    void bar_for_good(uint64_t version, BarredForGood barred, LastingOf lasting_of)
    {
        if (lasting_version == version) return;
        lasting_version = version;
        if (version == 0)
            lay_marks([](int32_t) { return false; }, [](int32_t, const CellGrid&) { return 0u; });
        else
            lay_marks(barred, lasting_of);
    }
    uint32_t base() const { return stamp << 3; }

    // The cells of the resource layer (of the map's size) that held a resource at those versions of the
    // campaign's resources and map layers, column by column and down each column, marked `resource_cell` in
    // `lasting`: laid again when the versions are others. A resource put on a cell comes with a new version;
    // one taken away since is read as none. Call after start().
    const std::vector<Queued>& resource_cells(const std::shared_ptr<Resource>* layer, uint64_t resources_version,
                                              uint64_t layers_version)
    {
        if (resources_laid && laid_resources_version == resources_version && laid_layers_version == layers_version)
            return by_column;
        if (resources_laid)
            for (const Queued& held : by_column) lasting[size_t(held.cell)] &= ~resource_cell;
        lay_by_column(layer);
        for (const Queued& held : by_column) lasting[size_t(held.cell)] |= resource_cell;
        resources_laid = true;
        laid_resources_version = resources_version;
        laid_layers_version = layers_version;
        return by_column;
    }

    // The kept facts' version of the cells barred for good (which hold `border`), 0 for none.
    uint64_t lasting_version = 0;

private:
    struct Place {
        int32_t x, y;
    };
    bool resources_laid = false;
    uint64_t laid_resources_version = 0, laid_layers_version = 0;
    std::vector<Place> held_cells;
    std::vector<Queued> by_column;
    std::vector<int32_t> column_starts;

    // Lays in by_column the cells of the layer that hold something. The layer is read row by row in the order it
    // lies in memory, eight pointers at a time, as most cells hold nothing.
    template <class Item>
    void lay_by_column(const std::shared_ptr<Item>* layer)
    {
        const int32_t width = grid.width, height = grid.height;
        held_cells.clear();
        for (int32_t y = 0; y < height; ++y) {
            const std::shared_ptr<Item>* row = layer + size_t(y) * size_t(width);
            int32_t x = 0;
            for (; x + 8 <= width; x += 8) {
                uintptr_t any = 0;
#pragma GCC unroll 8
                for (int32_t k = 0; k < 8; ++k) any |= uintptr_t(row[x + k].get());
                if (any == 0) [[likely]]
                    continue;
                for (int32_t k = 0; k < 8; ++k)
                    if (row[x + k]) held_cells.push_back({x + k, y});
            }
            for (; x < width; ++x)
                if (row[x]) held_cells.push_back({x, y});
        }
        // By column: a count of each column's cells, then each cell after those of the columns before it.
        column_starts.assign(size_t(width) + 1, 0);
        for (const Place& held : held_cells) ++column_starts[size_t(held.x) + 1];
        for (size_t x = 1; x <= size_t(width); ++x) column_starts[x] += column_starts[x - 1];
        by_column.resize(held_cells.size());
        for (const Place& held : held_cells)
            by_column[size_t(column_starts[size_t(held.x)]++)] = {grid.cell(held.x, held.y), held.y * width + held.x};
    }

    template <class Barred, class LastingOf>
    void lay_marks(Barred barred, LastingOf lasting_of)
    {
        for (int32_t y = 0; y < grid.height; ++y)
            for (int32_t x = 0; x < grid.width; ++x) {
                const int32_t cell = grid.cell(x, y);
                marks[size_t(cell)] = barred(cell)                                      ? border
                                      : in_playable_area(x, y, grid.width, grid.height) ? 0
                                                                                        : frame;
                lasting[size_t(cell)] = (lasting[size_t(cell)] & resource_cell) | lasting_of(cell, grid);
            }
    }
};

// What the flood asks of a tile's holders for the moving unit, answered once a flood: whether its controller's
// side is the unit's, its owner at war with the unit's country or the unit's country itself, and whether the
// countries' cooperation or the controller lets the unit in. A country is looked up at its first question
// (look_up fails for an id without a country). The answer is kept by owner and controller while both ids lie
// below `pair_ids` (the game's countries), so that a tile its owner holds and one another holds cost the same
// one look-up.
template <class LookUp>
class OperateHolders {
public:
    OperateHolders(const Unit& unit, LookUp look_up) : unit_(unit), look_up_(look_up) {}

    // unit_tile_alignment_match, then the cooperation rule.
    __attribute__((always_inline)) bool admit(int32_t owner, int32_t controller)
    {
        if ((uint32_t(owner) | uint32_t(controller)) < uint32_t(pair_ids)) [[likely]] {
            const uint8_t held = held_[pair(owner, controller)];
            if (held == admitted) [[likely]]
                return true;
            if (held == refused) return false;
        }
        return admit_anew(owner, controller);
    }

    // Whether the holders are known to refuse the unit, without asking anew.
    bool refused_already(int32_t owner, int32_t controller) const
    {
        return (uint32_t(owner) | uint32_t(controller)) < uint32_t(pair_ids) &&
               held_[pair(owner, controller)] == refused;
    }

private:
    struct Answer {
        Alignment alignment = Alignment::neutral;
        bool at_war = false;
        bool cooperative = false;
    };
    static constexpr int32_t kept_answers = 256;
    static constexpr int32_t pair_ids = 64;
    static constexpr uint8_t unknown = 0, refused = 1, admitted = 2;

    // The place of the answer for ids below `pair_ids`.
    static uint32_t pair(int32_t owner, int32_t controller)
    {
        static_assert(pair_ids == 64);
        return uint32_t(owner) << 6 | uint32_t(controller);
    }

    // The answer not kept yet; kept when both ids lie below `pair_ids`.
    [[gnu::noinline]] bool admit_anew(int32_t owner, int32_t controller)
    {
        const bool answer = work_out(owner, controller);
        if ((uint32_t(owner) | uint32_t(controller)) < uint32_t(pair_ids))
            held_[pair(owner, controller)] = answer ? admitted : refused;
        return answer;
    }
    bool work_out(int32_t owner, int32_t controller)
    {
        if (answer(unit_.control_id).alignment != answer(controller).alignment) return false;
        if (!(answer(owner).at_war && answer(unit_.country_id).at_war) && owner != unit_.country_id) return false;
        const bool unit_cooperative = answer(unit_.country_id).cooperative;
        if (unit_cooperative && answer(owner).cooperative) return true;
        if (unit_cooperative && answer(owner).alignment != answer(controller).alignment &&
            answer(controller).cooperative)
            return true;
        return controller == unit_.control_id;
    }
    Answer answer(int32_t id)
    {
        const bool kept = uint32_t(id) < uint32_t(kept_answers);
        if (kept && known_[size_t(id)]) return answers_[size_t(id)];
        const Country& country = look_up_(id);
        const Answer found{country.alignment, country.activation == Country::at_war, country.cooperative};
        if (kept) {
            answers_[size_t(id)] = found;
            known_[size_t(id)] = true;
        }
        return found;
    }

    const Unit& unit_;
    LookUp look_up_;
    // The answer by owner and controller.
    std::array<uint8_t, size_t(pair_ids) * size_t(pair_ids)> held_{};
    std::array<bool, kept_answers> known_{};
    std::array<Answer, kept_answers> answers_;
};

// Villages, cities, capitals and fortresses link the network and are its destinations.
inline bool is_connection_resource(const Resource& resource)
{
    return resource.id == ResourceIdConstants::village || resource.id == ResourceIdConstants::city ||
           resource.id == ResourceIdConstants::capital || resource.id == ResourceIdConstants::fortress;
}

// The connection flood from `start` (on the map): fills work.connected with the connection resources `collects`
// lists, in the order the flood takes them, and marks them collected. `reads` gives a cell's facts by grid cell
// and map index: coastline_bars(from, from_index, cell, index, direction) whether the coastline of the tile left
// bars the step onto the cell (a land tile) in that direction, resource_flag(cell) (Work::resource_flag unless
// resource(index) is surely none), resource(index), rail(index) (only with `rails`), and enter(cell, index_of)
// whether the step test takes it in apart from the side crossed, reading the map index index_of[cell] where it
// needs it (only at a cell's first meeting, in the flood's order, so that a failure of its reads is the first the
// steps meet).
template <bool rails, class Reads, class Collects>
[[gnu::noinline]] void run_operate_flood(OperateFloodWork& work, Reads& given_reads, const MapPosition& start,
                                         Collects&& collects)
{
    const Reads reads = given_reads;
    using Work = OperateFloodWork;
    const int32_t width = work.grid.width, height = work.grid.height;
    const ptrdiff_t stride = work.grid.stride;
    uint32_t* const marks = work.marks.data();
    const int32_t* const index_of = work.index_of.data();
    // Every mark of this flood is told from `skip` alone, which keeps one register for them all.
    const uint32_t skip = work.base() + Work::refused;
    const uint32_t base = skip - Work::refused;
    // The cells are unsigned and as long as a pointer, so that they index the arrays as they are.
    uint32_t* next = work.queue.data();
    uint32_t* back = next;
    const size_t first = size_t(work.grid.cell(start.x, start.y));
    const bool first_in_frame = !in_playable_area(start.x, start.y, width, height);
    marks[first] = (first_in_frame ? Work::frame : 0) | (base + Work::taken);
    *back++ = uint32_t(first) | reads.resource_flag(first) | (first_in_frame ? Work::frame_flag : 0);

    // Takes in the neighbour `cell`, marked `mark` apart from its frame bit and not refused by it, entered in
    // `direction` from `from`. `in_frame` for a walk from outside the playable area, which may enter its frame
    // cells.
    auto enter = [&](uint32_t mark, size_t cell, int direction, size_t from, uint32_t in_frame)
        __attribute__((always_inline))
    {
        if constexpr (rails) {
            const Terrain* rail = reads.rail(index_of[cell]);
            if (!rail || ((rail->edge_id >> opposite_direction(direction)) & 1) == 0) return;
        }
        if (mark + Work::refused < skip) {
            // The first meeting: the cell's own answer, kept in its mark unless the cell is taken now.
            if (!reads.enter(cell, index_of)) {
                marks[cell] = (marks[cell] & in_frame) | (base + Work::refused);
                return;
            }
            if (reads.coastline_bars(from, index_of[from], cell, index_of[cell], direction)) {
                marks[cell] = (marks[cell] & in_frame) | (base + Work::open_land);
                return;
            }
        } else if (mark == base + Work::open_land &&
                   reads.coastline_bars(from, index_of[from], cell, index_of[cell], direction)) {
            return;
        }
        const uint32_t framed = marks[cell] & in_frame;
        marks[cell] = framed | (base + Work::taken);
        *back++ = uint32_t(cell) | reads.resource_flag(cell) | (framed ? Work::frame_flag : 0);
    };
    // The eight neighbours of a cell inside the playable area, in a column of that parity: each read at a fixed
    // place around the cell's mark and refused by one compare, unless the flood may enter it.
    auto walk_inside = [&]<int parity, size_t... k>(size_t from, std::index_sequence<k...>)
        __attribute__((always_inline))
    {
        const uint32_t* here = marks + from;
        auto visit = [&]<size_t walked>() __attribute__((always_inline))
        {
            constexpr int direction = adjacency_walk[walked];
            constexpr NeighbourOffset offset =
                parity == 0 ? even_column_offsets[direction] : odd_column_offsets[direction];
            const ptrdiff_t step = offset.dy * stride + offset.dx;
            const uint32_t mark = here[step];
            if (mark >= skip) [[likely]]
                return;
            enter(mark, from + size_t(step), direction, from, 0);
        };
        (visit.template operator()<k>(), ...);
    };

    while (next != back) {
        size_t from = *next++;
        if (from >= Work::frame_flag) [[unlikely]] {
            const bool in_frame = (from & Work::frame_flag) != 0;
            const bool may_hold_resource = (from & Work::resource_flag) != 0;
            from &= Work::cell_bits;
            const int32_t index = index_of[from];
            if (may_hold_resource)
                if (const Resource* resource = reads.resource(index);
                    resource && is_connection_resource(*resource) && collects(*resource)) {
                    work.connected.push_back({int32_t(from), index});
                    marks[from] |= Work::collected;
                }
            if (in_frame) {
                walk_neighbours(index % width, index / width, width, height, NeighbourBounds::playable, adjacency_walk,
                                [&](int nx, int ny, int direction) {
                                    const size_t cell = size_t(work.grid.cell(nx, ny));
                                    const uint32_t mark = marks[cell] & ~Work::frame;
                                    if (mark < skip) enter(mark, cell, direction, from, Work::frame);
                                });
                continue;
            }
        }
        if ((from & 1) == 0)
            walk_inside.template operator()<0>(from, std::make_index_sequence<8>());
        else
            walk_inside.template operator()<1>(from, std::make_index_sequence<8>());
    }
}

} // namespace qvk
