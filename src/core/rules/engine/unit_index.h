// Where the units of each type stand, in the order a scan of the map meets them: column by column from the
// west, each column from the top.
//
// The reach questions ("which enemy air fleets cover this cell", "which corps could get here this turn") are
// asked for many cells in a row; with the index they look at the units of the type they ask about instead of
// at every cell of the map. The index holds cells only, never units: a query reads the unit on the cell from
// the unit map, so a cell that no longer holds a unit of the type is passed over.
//
// The rules object keeps it true through its one writer of the unit map (GameEngine::put_unit); it is made
// from the map at its first use and again whenever the campaign's unit map is another one or was written past
// that writer (the layer counts every write: Campaign::unit_map_version).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "model/map_position.h"
#include "model/unit.h"
#include "rules/engine/layer_source.h"
#include "support/stored_containers.h"
#include "support/unit_ids.h"

namespace qvk {

// Which unit map, in which state (Campaign::unit_map_version), something kept of the units was made from.
using UnitMapSource = LayerSource<std::shared_ptr<Unit>>;

class UnitIndex {
public:
    struct Cell {
        int32_t x;
        int32_t y;
        friend bool operator<(const Cell& a, const Cell& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }
        friend bool operator==(const Cell& a, const Cell& b) { return a.x == b.x && a.y == b.y; }
    };

    // Whether the index was made from this unit map in this version (and every write since went through it).
    bool describes(const Map<std::shared_ptr<Unit>>& units, uint64_t version) const
    {
        return source_.is(units, version);
    }
    // A write that went through it left the unit map in this version.
    void followed(const Map<std::shared_ptr<Unit>>& units, uint64_t version) { source_.take(units, version); }

    void rebuild(const Map<std::shared_ptr<Unit>>& units, uint64_t version)
    {
        for (auto& cells : by_type_) cells.clear();
        every_unit_.clear();
        for (int32_t x = 0; x < units.width(); ++x) {
            for (int32_t y = 0; y < units.height(); ++y) {
                const Unit* unit = units.item(x, y).get();
                if (!unit) continue;
                every_unit_.push_back({x, y});
                if (is_unit_id(unit->id)) by_type_[size_t(unit->id)].push_back({x, y});
            }
        }
        source_.take(units, version);
    }

    // The cell (x, y) held `previous` (or none) and now holds `unit` (or none).
    void replaced(int32_t x, int32_t y, const Unit* previous, const Unit* unit)
    {
        const Cell cell{x, y};
        if (previous) {
            erase(every_unit_, cell);
            if (is_unit_id(previous->id)) erase(by_type_[size_t(previous->id)], cell);
        }
        if (unit) {
            insert(every_unit_, cell);
            if (is_unit_id(unit->id)) insert(by_type_[size_t(unit->id)], cell);
        }
    }

    std::span<const Cell> of_type(int32_t id) const
    {
        if (!is_unit_id(id)) return {};
        return by_type_[size_t(id)];
    }
    std::span<const Cell> every_unit() const { return every_unit_; }

    // The cells of `cells` (in scan order) whose column lies between x_low and x_high, both included.
    static std::span<const Cell> columns(std::span<const Cell> cells, int32_t x_low, int32_t x_high)
    {
        auto first = std::lower_bound(cells.begin(), cells.end(), Cell{x_low, INT32_MIN});
        auto last = std::upper_bound(first, cells.end(), Cell{x_high, INT32_MAX});
        return {first, last};
    }

private:
    static void insert(std::vector<Cell>& cells, Cell cell)
    {
        auto at = std::lower_bound(cells.begin(), cells.end(), cell);
        if (at == cells.end() || !(*at == cell)) cells.insert(at, cell);
    }
    static void erase(std::vector<Cell>& cells, Cell cell)
    {
        auto at = std::lower_bound(cells.begin(), cells.end(), cell);
        if (at != cells.end() && *at == cell) cells.erase(at);
    }

    std::array<std::vector<Cell>, size_t(UnitIdConstants::highest_id) + 1> by_type_;
    std::vector<Cell> every_unit_;
    UnitMapSource source_;
};

} // namespace qvk
