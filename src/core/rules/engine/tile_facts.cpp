// The kept facts of the tiles (the static ones, and the owners and controllers), and the cells of the land areas
// of the countries at war.
#include <array>

#include "rules/engine/area_numbering.h"
#include "rules/engine/country_answers.h"
#include "rules/engine/crossing_rules.h"
#include "rules/engine/game_engine.h"
#include "support/country_ids.h"
#include "support/surface_type_ids.h"

namespace qvk {

const CrossingExitTable& crossing_exit_table()
{
    // Built on the first call and shared by all later ones.
    static const CrossingExitTable table = [] {
        const crossing::ClosedDirections& land_closed = crossing::land_side_closures();
        const crossing::ClosedDirections& sea_closed = crossing::sea_entry_closures();
        CrossingExitTable exits{};
        // The closures hold a bit for each closed direction, the table one for each open
        // direction: closed 0x03 becomes exits 0xFC. The cast drops the higher bits that ~ sets
        // when it widens to int.
        for (size_t edge = 0; edge < exits.size(); ++edge)
            exits[edge] = {uint8_t(~land_closed[edge]), uint8_t(~sea_closed[edge])};
        return exits;
    }();
    return table;
}

// Returns the kept facts, refilled first when the layers' version or the map's size has changed.
// The reference is to the kept record itself, so a later refill changes what the caller sees;
// callers must look at the completeness flags before trusting the cells.
const KeptTileFacts& GameEngine::static_tile_facts() const
{
    KeptTileFacts& kept = kept_tile_facts;
    const uint64_t version = campaign->map_layers_version();
    if (kept.version == version && kept.grid.same_size(map_width, map_height)) return kept;
    // Noted before the pass, so an incomplete result is kept as well and the map is not read again
    // until the version changes.
    kept.version = version;
    if (!kept.grid.same_size(map_width, map_height)) kept.grid = CellGrid::of(map_width, map_height);
    const CellGrid& grid = kept.grid;
    kept.crossings.assign(grid.count, TileFact{});
    kept.ground.assign(grid.count, KeptTileFacts::Ground{});
    kept.road_exits.assign(grid.count, 0);
    const Campaign& map = *campaign;
    auto fits = [&](const auto& layer) { return layer.width() == map_width && layer.height() == map_height; };
    const bool rivers_fit = fits(map.river_map);
    kept.river_here.assign(grid.count, rivers_fit ? 0 : 1);
    kept.tiles_complete = fits(map.tile_map);
    kept.ground_complete = false;
    if (!kept.tiles_complete) return kept;
    const bool ground_fits = fits(map.terrain_map) && fits(map.road_map);
    const CrossingExitTable& exits = crossing_exit_table();
    const auto& tiles = map.tile_map.cells();
    // Two numberings run side by side: `i` counts the map's own cells row by row, while `row + x`
    // is the cell's number in the grid, which has a border around the map.
    for (int32_t y = 0, i = 0; y < map_height; ++y) {
        const int32_t row = grid.cell(0, y);
        for (int32_t x = 0; x < map_width; ++x, ++i) {
            const Tile* tile = tiles[size_t(i)].get();
            if (!tile) {
                kept.tiles_complete = false;
                // The cells after the missing tile keep their default values, and
                // `ground_complete` is still false.
                return kept;
            }
            const TileFact fact = crossing_facts_of(*tile, exits);
            kept.crossings[size_t(row + x)] = fact;
            const Terrain* terrain = ground_fits ? map.terrain_map.cells()[size_t(i)].get() : nullptr;
            const Terrain* road = ground_fits ? map.road_map.cells()[size_t(i)].get() : nullptr;
            kept.ground[size_t(row + x)] = ground_of(*tile, fact, terrain, road);
            kept.road_exits[size_t(row + x)] = road ? uint8_t(road->edge_id) : 0;
            if (rivers_fit) kept.river_here[size_t(row + x)] = map.river_map.cells()[size_t(i)] != nullptr;
        }
    }
    // Set only here, once each cell has been filled.
    kept.ground_complete = ground_fits;
    return kept;
}

// Opens the cells of the land areas in `work` for numbering. False means the result may not be
// used: a tile is missing, the tile layer does not fit the map, or an owner asked about has no
// country.
bool GameEngine::take_tile_facts(AreaWork& work) const
{
    const KeptTileFacts& kept = static_tile_facts();
    if (!kept.tiles_complete) return false;
    const KeptTileControl& control = kept_tile_control_facts();
    if (!control.complete) return false;
    const CountryAnswers at_war(campaign->country_array,
                                [](const Country& country) { return country.activation == Country::at_war; });
    const TileFact* facts = kept.crossings.data();
    const int32_t* controller = control.controller.data();
    const int32_t* owner = control.owner.data();
    work.start(map_width, map_height);
    bool country_missing = false;
    // Land and coasts owned by a country at war, not under neutral control; only they are asked whose they are.
    open_frame_cells(work, AreaFrame::land, [&](int32_t, int32_t, int32_t c) {
        const uint8_t kind = facts[c].kind;
        if (kind != type_id_index(TypeIdConstants::land) && kind != type_id_index(TypeIdConstants::land_and_water))
            return false;
        // Asked before the owner, so an unknown owner under neutral control, or at sea, does not
        // make the whole call fail.
        if (controller[c] == CountryIdConstants::neutral) return false;
        const uint8_t answer = at_war.answer(owner[c]);
        // The scan goes on and the cell stays closed; the failure is told once at the end, when
        // `work` has already been started.
        if (answer == at_war.missing) country_missing = true;
        return answer == at_war.asked_for;
    });
    return !country_missing;
}

bool GameEngine::tile_control_current() const
{
    const KeptTileControl& kept = kept_tile_control;
    // Both versions must match: the first follows changes of holders, the second a new tile layer,
    // whose tiles bring their own owners.
    return kept.version == campaign->tile_control_version() &&
           kept.map_layers_version == campaign->map_layers_version() && kept.grid.same_size(map_width, map_height);
}

const KeptTileControl& GameEngine::kept_tile_control_facts() const
{
    KeptTileControl& kept = kept_tile_control;
    if (tile_control_current()) return kept;
    kept.version = campaign->tile_control_version();
    kept.map_layers_version = campaign->map_layers_version();
    if (!kept.grid.same_size(map_width, map_height)) kept.grid = CellGrid::of(map_width, map_height);
    const CellGrid& grid = kept.grid;
    // Every cell starts as border and the pass overwrites those inside the map, so the border
    // needs no loop of its own.
    kept.controller.assign(grid.count, KeptTileControl::border);
    kept.owner.assign(grid.count, KeptTileControl::border);
    kept.shaped.assign(grid.count, 0);
    const Map<std::shared_ptr<Tile>>& tiles = campaign->tile_map;
    kept.complete = tiles.width() == map_width && tiles.height() == map_height;
    for (int32_t y = 0, i = 0; y < map_height && kept.complete; ++y) {
        const int32_t row = grid.cell(0, y);
        for (int32_t x = 0; x < map_width; ++x, ++i) {
            const Tile* tile = tiles.cells()[size_t(i)].get();
            if (!tile) {
                kept.complete = false;
                // Leaves the row only; the outer loop then stops because its condition tests
                // `complete`.
                break;
            }
            kept.controller[size_t(row + x)] = tile->control_id;
            kept.owner[size_t(row + x)] = tile->country_id;
            kept.shaped[size_t(row + x)] = tile->edge_id != 0;
        }
    }
    return kept;
}

// Writes a tile's owner and controller through the campaign and patches the one kept cell, so that
// a single change of hands does not cost a new pass over the map.
void GameEngine::write_tile_holders(int32_t x, int32_t y, int32_t owner, int32_t controller)
{
    if (!campaign->tile_map.item(x, y)) fail_for_missing_tile(x, y);
    // The kept layer follows the write only when it held the state before it; else the next reader takes it anew.
    const bool follow = tile_control_current() && kept_tile_control.complete;
    campaign->write_tile_holders(x, y, owner, controller);
    if (!follow) return;
    KeptTileControl& kept = kept_tile_control;
    const size_t cell = size_t(kept.grid.cell(x, y));
    kept.owner[cell] = owner;
    kept.controller[cell] = controller;
    // Takes over the version as it stands after the write, or the next reader would find the layer
    // out of date. `shaped` needs no change, as it depends on the tile's edges and not on its
    // holders.
    kept.version = campaign->tile_control_version();
}

} // namespace qvk
