// What a side can see: what each spotter sees, and the fog-of-war maps of both sides.
//
// A spotter is a unit, or on a cell without a unit the resource there. It sees every cell within its land
// spotting range and, separately, within its sea spotting range, counted in steps; terrain, units and borders
// do not stop the eye. The fog maps hold, per cell, what the side to move knows of the other side (and the
// computer's map what the other side knows of it):
//   0 nothing known, 1 a unit or resource there not seen, 2 a unit seen from afar, 3 seen up close (or own).
// Within one rebuild a cell only rises: 3 is written over anything, 2 over what is not 3, 1 only over 0.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "rules/combat/combat_calculations.h"

namespace qvk {

class FogOfWarCalculations : public CombatCalculations {
public:
    // ---- spotting (spotting.cpp) ----

    // Whether a spotting flood at `from` takes `to` in: within the range and not yet queued.
    bool queueable_spotting_tile(float spotting_range, float spotting_step_cost, const MapPosition& from,
                                 const MapPosition& to, const Map<int32_t>& visited_map,
                                 const Map<int32_t>& distance_map) const;
    // The land cells within the spotter's land range, in the order the flood takes them, its own cell first.
    PositionValueList calculate_spotting_range_land_list(const MapPosition& position);
    // The sea cells within its sea range.
    PositionValueList calculate_spotting_range_naval_list(const MapPosition& position);
    // The resources of the other side (enemy_side) or of the side to move within the larger range.
    PositionValueList calculate_spotted_resource_list(const MapPosition& position, bool enemy_side);
    // The land units in the land range, then the ships in the sea range, of the other side (enemy) or of the
    // side to move, whatever the spotter's own side.
    PositionValueList calculate_spotted_unit_list(const MapPosition& position, bool enemy);

    // ---- fog-of-war maps (fog_maps.cpp) ----

    // What the side to move sees of the other side: fog_of_war_map and resource_fog_of_war_map, new maps
    // with `reset`, otherwise marked further.
    void calculate_fog_of_war(bool reset);
    // What the other side sees of the side to move: ai_fog_of_war_map.
    void calculate_ai_fog_of_war(bool reset);

    // Whether the fog of war hides the unit on the cell from the side to move: with the fog option on, the
    // cell holds an enemy unit that its map marks as unseen. Every answer the window shows the player about
    // a cell goes through this, so nothing hidden is told.
    bool unit_hidden_by_fog_of_war(const MapPosition& position) const;

    // ---- intelligence reports (intelligence_reports.cpp) ----

    // The cells of the other side's units, column by column.
    PositionList enemy_unit_position_list() const;
    // How many units of the other side stand on the map.
    int32_t enemy_unit_count() const;

    struct IntelligenceReport {
        MapPosition position;
        std::shared_ptr<Unit> unit;
        int32_t country_id = 0; // the major whose intelligence found it
    };
    // The start of a side's turn: the revealed unit leaves every cell a unit stands on; then, with the fog
    // of war on, the intelligence of each major of the side to move (at war or cooperative, not surrendered)
    // may reveal hidden enemy units, taken in a shuffled order, each once. The revealed units are marked on
    // intelligence_map and listed in the order revealed.
    std::vector<IntelligenceReport> calculate_unit_intelligence_reports();

protected:
    using CombatCalculations::CombatCalculations;

private:
    struct SpottingRanges {
        int32_t land = 1;
        int32_t naval = 1;
    };
    // The spotter's ranges, after the weather (which blinds only units) and raised to at least 1.
    SpottingRanges spotting_ranges(const MapPosition& position) const;
    // The flood of every spotting query: taken(p, steps) for every cell in the range, the start first (at 0
    // steps). A cell is taken at its number of steps whatever the range, so the flood of a larger range holds
    // those of the smaller ones, at the same steps.
    template <class Taken>
    void spotting_flood(const MapPosition& start, int32_t range, Taken&& taken);
    // The walks behind the list queries, which the fog rebuild runs without making lists.
    template <class Found>
    void for_each_spotted_unit(const MapPosition& position, bool enemy, Found&& found);
    template <class Found>
    void for_each_spotted_resource(const MapPosition& position, bool enemy_side, Found&& found);
    // What one flood of the larger range finds of all three on each cell it takes: a unit of the side asked
    // for within the range of the unit's surface (for_each_spotted_unit), a resource of that side
    // (for_each_spotted_resource), the cell within the land range and not at sea or within the sea range and
    // not on land (for_each_cell_in_range).
    struct Sighting {
        bool unit = false;
        bool resource = false;
        bool in_range = false;
    };
    template <class Seen>
    void for_each_sighting(const MapPosition& position, bool enemy, Seen&& seen);
    template <class Found>
    void for_each_cell_in_range(const MapPosition& position, TypeId surface, Found&& found);
    // found(x, y) for the cell of each unit of the other side, column by column.
    template <class Found>
    void for_each_enemy_unit(Found&& found) const;
    // A unit of the side to move (enemy false) or of the other side stands next to the cell, over land or sea.
    bool next_to_unit(const MapPosition& position, bool enemy) const;

    FloodWork spotting_flood_work;
};

} // namespace qvk
