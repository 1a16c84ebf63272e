// The kept storage of the movement floods, by cell of a bordered grid (grid_bounds.h): each cell's facts for
// the mover, worked out at the flood's first meeting with it, and the flood's marks. A cell whose stamp is
// not the flood's is not met yet, so a new flood clears nothing. The frame of the floods is
// movement_flood_frame.h; only the floods' own source file includes either.
//
// Beside the cells, one gate a cell, in a hot array of their own, lets the walk refuse a step with one compare:
// a step of the taking at `points` may enter a cell only if base + points <= its gate, where `base` is the
// flood's own offset. A cell the flood has met keeps base + limit - arrival (its limit less what every step
// onto it costs at the least), so the compare is exact for a cell whose steps all cost the same; a cell not met
// yet keeps a gate an earlier flood left, far above every key of this flood (each flood takes a base far
// below the last), so the step goes on to meet it, or the gate this flood gave it when the kept ground alone
// refused a step onto it (the frame's GroundBound), which passes only the steps the ground would not refuse;
// a cell the floods never enter from the playable area (the border and the map's frame) keeps a gate below
// every key.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <vector>

#include "rules/movement/grid_bounds.h"
#include "rules/movement/movement_cell_facts.h"
#include "rules/movement/movement_range.h"
#include "support/political_alignments.h"

namespace qvk {

// What the facts of a plain cell (FloodRules::plain_facts) depend on, besides the answers of the countries asked:
// the versions of the layers they read, the map's size, the mover's kind and countries, the plain rules of
// the flood and the weather switch.
struct PlainFactsKey {
    uint64_t map_layers = 0, tile_control = 0, units = 0, resources = 0, weather_map = 0;
    int32_t width = 0, height = 0;
    TypeId mover_type = TypeId::none;
    int32_t mover_country = 0, mover_control = 0;
    int32_t rules = 0; // which plain rules, with the computer's naval switches
    bool weather = false, weather_may_charge = false, units_around = false, resources_around = false;
    friend bool operator==(const PlainFactsKey&, const PlainFactsKey&) = default;
};

// The countries' answers a flood asked for (whether at war, the alignment), by country id below 64.
struct KeptCountryAnswers {
    static constexpr int32_t count = 64;
    uint64_t asked = 0; // bit c: country c was asked
    std::array<bool, count> at_war{};
    std::array<Alignment, count> alignment{};
};

struct MovementFloodWork {
    // A step arriving with more points than its cell's limit is refused.
    static constexpr int64_t closed = INT64_MIN; // the limit of a cell the unit may not enter
    // The gates: of a cell never entered from the playable area, of a closed cell (both below every key), and
    // the distance between two floods' bases.
    static constexpr int64_t outside_gate = INT64_MIN;
    static constexpr int64_t closed_gate_below_base = int64_t(1) << 35;
    static constexpr int64_t base_step = int64_t(1) << 36;
    static constexpr int64_t first_base = int64_t(1) << 62;
    static constexpr int64_t last_base = -(int64_t(1) << 62);

    // How the steps onto and off a cell are worked out (Cell::walk): the common steps cost the cell entered's
    // arrival and need no more than its gate (over land, and a side the coastline of the cell left leaves open).
    static constexpr uint8_t enter_in_full = 1; // a step's cost or the coastline at sea depends on the side crossed
    static constexpr uint8_t leave_in_full = 2; // a step off it may pay a river
    static constexpr uint8_t on_frame = 4; // outside the playable area (on the map's frame, met from a start there)
    static constexpr uint8_t coastal = 8;  // over land, its coastline may bar a step off it

    struct Cell {
        uint32_t stamp = 0;  // the flood that met the cell; the fields below are that flood's
        uint8_t walk = 0;    // the bits above
        int8_t records = -1; // whether a taking of the cell is listed; -1 not asked yet
        // The flood met it as a plain cell under the kept plain facts' mark: its facts, walk and arrival hold
        // for every flood of that mark (0: none).
        uint16_t facts_mark = 0;
        // What a step onto the cell costs at the least (every step, unless entered in full).
        int32_t arrival = 0;
        int32_t points = 0;       // the points of the route it was queued with last
        MovementRange::Cell at;   // where it lies on the map
        MovementRange::Cell from; // the cell it was queued from last
        // The most points a step may arrive with: the unit's action points, one less than the points it was
        // queued with (or than 0 when pre-marked or taken first), or `closed`.
        int64_t limit = 0;
        CellFacts facts;
    };
    GridBounds bounds;
    std::vector<int64_t> gates; // by cell of the grid
    int32_t gates_width = -1;   // the map size the gates were laid out for
    int32_t gates_height = -1;
    std::vector<Cell> cells;
    uint32_t stamp = 0;
    int64_t base = first_base;
    // The cells queued, by number in the grid, first in, first out; its size is its room, the flood keeps the
    // count.
    std::vector<int32_t> queue;

    // The plain cells met by the last floods keep their facts for the next flood of the same key, while every
    // country asked since answers as it did: the next flood takes them up without working them out again.
    // Every flood drops the key as it starts; one that keeps its plain cells' facts sets it again once done.
    std::optional<PlainFactsKey> plain_key;
    KeptCountryAnswers plain_answers; // of every flood since the mark was taken
    uint16_t plain_mark = 0;
    // The mark of a flood under `key`: the kept one when the key is the last one and holds(plain_answers),
    // else a new one (the facts of every cell then count as not met).
    template <class Holds>
    uint16_t plain_mark_for(const PlainFactsKey& key, Holds&& holds)
    {
        const bool kept = plain_key && *plain_key == key && holds(plain_answers);
        plain_key.reset();
        if (kept) return plain_mark;
        plain_answers = {};
        if (++plain_mark == 0) {
            for (Cell& cell : cells) cell.facts_mark = 0;
            plain_mark = 1;
        }
        return plain_mark;
    }

    // A new flood over a map of that size.
    void start(int32_t width, int32_t height)
    {
        bounds.start(width, height);
        base -= base_step;
        if (width != gates_width || height != gates_height || cells.size() != bounds.grid.count || ++stamp == 0 ||
            base < last_base) {
            cells.assign(bounds.grid.count, Cell{});
            gates.resize(bounds.grid.count);
            for (size_t cell = 0; cell < gates.size(); ++cell)
                gates[cell] = bounds.inside(NeighbourBounds::playable, int32_t(cell)) ? INT64_MAX : outside_gate;
            gates_width = width;
            gates_height = height;
            stamp = 1;
            base = first_base - base_step;
        }
        if (queue.empty()) queue.resize(1024);
    }
};

} // namespace qvk
