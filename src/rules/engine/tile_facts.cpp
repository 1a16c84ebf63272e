// The kept facts of the tiles, and taking the tiles' facts for the connection maps.
#include <array>

#include "rules/engine/country_answers.h"
#include "rules/engine/crossing_rules.h"
#include "rules/engine/game_engine.h"
#include "support/constants.h"

namespace qvk {

// Builds per-cell facts for the whole-map floods in layers, from what changes rarely to what
// changes in play. A table over the 64K shape flag values turns closed sides into open directions.
// The static pass uses it to keep each tile's kind, crossings and costs until the map layers
// version or the map size changes. The per-call pass copies those kept facts into the caller's
// work and adds flags read fresh from owners, controllers and resources. A false result sends no
// usable facts.
const CrossingExitTable& crossing_exit_table()
{
    static const CrossingExitTable table = [] {
        const crossing::ClosedDirections& land_closed = crossing::land_side_closures();
        const crossing::ClosedDirections& sea_closed = crossing::sea_entry_closures();
        CrossingExitTable exits{};
        // The closure masks have a bit set for each closed direction, so they are inverted: closed
        // bits 00000101 become exits 11111010, and directions 0 and 2 are shut. The cast drops the
        // high bits that ~ sets after promotion to int.
        for (size_t edge = 0; edge < exits.size(); ++edge)
            exits[edge] = {uint8_t(~land_closed[edge]), uint8_t(~sea_closed[edge])};
        return exits;
    }();
    return table;
}

const KeptTileFacts& GameEngine::static_tile_facts() const
{
    KeptTileFacts& kept = kept_tile_facts;
    const uint64_t version = campaign->map_layers_version();
    if (kept.version == version && kept.grid.same_size(map_width, map_height)) return kept;
    // Recorded before the tiles are read, so an incomplete result is kept too and is not taken
    // again until the version or the size changes.
    kept.version = version;
    if (!kept.grid.same_size(map_width, map_height)) kept.grid = CellGrid::of(map_width, map_height);
    const CellGrid& grid = kept.grid;
    // Resetting every cell also leaves the border at kind 0, which both land_step_open and
    // sea_step_open refuse.
    kept.crossings.assign(grid.count, TileFact{});
    kept.ground.assign(grid.count, KeptTileFacts::Ground{});
    const Campaign& map = *campaign;
    auto fits = [&](const auto& layer) { return layer.width() == map_width && layer.height() == map_height; };
    kept.tiles_complete = fits(map.tile_map);
    kept.ground_complete = false;
    if (!kept.tiles_complete) return kept;
    const bool ground_fits = fits(map.terrain_map) && fits(map.road_map);
    const CrossingExitTable& exits = crossing_exit_table();
    const auto& tiles = map.tile_map.cells();
    for (int32_t y = 0, i = 0; y < map_height; ++y) {
        const int32_t row = grid.cell(0, y);
        for (int32_t x = 0; x < map_width; ++x, ++i) {
            const Tile* tile = tiles[size_t(i)].get();
            if (!tile) {
                kept.tiles_complete = false;
                return kept;
            }
            TileFact fact = crossing_facts_of(*tile, exits);
            // Owners and controllers change in play without a new map layers version, so flags
            // kept here would go stale; take_tile_facts sets them on each call.
            fact.flags = 0;
            kept.crossings[size_t(row + x)] = fact;
            KeptTileFacts::Ground& ground = kept.ground[size_t(row + x)];
            ground.cost = tile->movement_cost;
            // The index i fits the terrain and road layers only when they have the map's size;
            // otherwise just the tile's own cost is taken.
            if (!ground_fits) continue;
            if (const Terrain* terrain = map.terrain_map.cells()[size_t(i)].get())
                ground.terrain = terrain->movement_cost;
            if (const Terrain* road = map.road_map.cells()[size_t(i)].get()) ground.road_exits = uint8_t(road->edge_id);
        }
    }
    kept.ground_complete = ground_fits;
    return kept;
}

// Returns false when the kept facts are incomplete, a tile is missing or a country asked about has
// no answer. The work may then be partly filled, so its facts must not be used.
bool GameEngine::take_tile_facts(AreaWork& work, TileFactNeeds needs) const
{
    const KeptTileFacts& kept = static_tile_facts();
    if (!kept.tiles_complete) return false;
    const auto& tiles = campaign->tile_map.cells();
    const auto& resources = campaign->resource_map.cells();
    // With another number of cells, no resource flag is set, but the pass still goes on.
    const bool resources_known = resources.size() == tiles.size();
    const int32_t enemy = campaign->axis_turn ? PoliticalAlignmentConstants::allied : PoliticalAlignmentConstants::axis;
    const CountryAnswers countries(campaign->country_array, [&](const Country& country) {
        return needs == TileFactNeeds::countries_at_war ? country.activation == Country::at_war
                                                        : country.alignment == enemy;
    });
    work.start(map_width, map_height);
    const TileFact* kept_facts = kept.crossings.data();
    // One pass for each kind of needs, so that the pass tests nothing it does not need.
    auto take = [&]<TileFactNeeds kind>() {
        TileFact* facts = work.facts.data();
        size_t i = 0;
        for (int32_t y = 0; y < map_height; ++y) {
            const int32_t row = work.grid.cell(0, y);
            for (int32_t x = 0; x < map_width; ++x, ++i) {
                TileFact fact = kept_facts[row + x];
                if constexpr (kind == TileFactNeeds::countries_at_war) {
                    // Only land and coasts are asked whose they are; the other cells keep the kept facts alone.
                    if (fact.kind != TypeIdConstants::land && fact.kind != TypeIdConstants::land_and_water) {
                        facts[row + x] = fact;
                        continue;
                    }
                }
                const Tile* tile = tiles[i].get();
                if (!tile) return false;
                if (tile->control_id == CountryIdConstants::neutral) fact.flags |= TileFact::neutral_control;
                if (tile->country_id == CountryIdConstants::sea) fact.flags |= TileFact::sea_owner;
                if constexpr (kind == TileFactNeeds::countries_at_war) {
                    // A neutrally controlled cell is not asked about its owner, so a missing
                    // country there does not fail the pass.
                    if (!fact.has(TileFact::neutral_control)) {
                        const uint8_t answer = countries.answer(tile->country_id);
                        if (answer == countries.missing) return false;
                        if (answer == countries.asked_for) fact.flags |= TileFact::owner_at_war;
                    }
                }
                if constexpr (kind == TileFactNeeds::enemy_coasts) {
                    if (resources_known && resources[i]) fact.flags |= TileFact::resource;
                    // The enemy is judged by the controller, not the owner. An enemy-held cell
                    // with a resource gets 16 + 8 = 24, which sea_step_open refuses when it avoids
                    // enemy coasts.
                    const uint8_t answer = countries.answer(tile->control_id);
                    if (answer == countries.missing) return false;
                    if (answer == countries.asked_for) fact.flags |= TileFact::enemy_control;
                }
                facts[row + x] = fact;
            }
        }
        return true;
    };
    switch (needs) {
    case TileFactNeeds::crossings: return take.template operator()<TileFactNeeds::crossings>();
    case TileFactNeeds::countries_at_war: return take.template operator()<TileFactNeeds::countries_at_war>();
    case TileFactNeeds::enemy_coasts: return take.template operator()<TileFactNeeds::enemy_coasts>();
    }
    return false;
}

} // namespace qvk
