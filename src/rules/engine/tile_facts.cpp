// Taking the tiles' facts for the connection maps.
#include <array>

#include "rules/engine/crossing_rules.h"
#include "rules/engine/game_engine.h"
#include "support/constants.h"

namespace qvk {

const CrossingExitTable& crossing_exit_table()
{
    static const CrossingExitTable table = [] {
        const crossing::ClosedDirections& land_closed = crossing::land_side_closures();
        const crossing::ClosedDirections& sea_closed = crossing::sea_entry_closures();
        CrossingExitTable exits{};
        for (size_t edge = 0; edge < exits.size(); ++edge)
            exits[edge] = {uint8_t(~land_closed[edge]), uint8_t(~sea_closed[edge])};
        return exits;
    }();
    return table;
}

bool GameEngine::take_tile_facts(AreaWork& work, TileFactNeeds needs) const
{
    const auto& tile_map = campaign->tile_map;
    if (tile_map.width() != map_width || tile_map.height() != map_height) return false;
    const auto& tiles = tile_map.cells();
    const auto& resources = campaign->resource_map.cells();
    const bool resources_known = resources.size() == tiles.size();
    const auto& countries = campaign->country_array;
    const int32_t enemy = campaign->axis_turn ? PoliticalAlignmentConstants::allied : PoliticalAlignmentConstants::axis;
    auto known_country = [&](int32_t id) { return countries.valid_index(id) && countries.item(id) != nullptr; };
    const CrossingExitTable& exits = crossing_exit_table();
    work.start(map_width, map_height);
    // What the pass asks of a country (at war, or of the side not moving), looked up once for the usual ids:
    // missing (0), known (1), known and asked for (3).
    constexpr uint8_t missing = 0, known = 1, asked_for = 3;
    auto mark_of_country = [&](int32_t id) -> uint8_t {
        if (!known_country(id)) return missing;
        const Country& country = *countries.item(id);
        const bool asked = needs == TileFactNeeds::countries_at_war ? country.activation == Country::at_war
                                                                    : country.alignment == enemy;
        return asked ? asked_for : known;
    };
    std::array<uint8_t, 256> country_marks{};
    if (needs != TileFactNeeds::crossings)
        for (int32_t id = 0; id < int32_t(country_marks.size()); ++id) country_marks[size_t(id)] = mark_of_country(id);
    auto country_mark = [&](int32_t id) {
        return uint32_t(id) < country_marks.size() ? country_marks[size_t(id)] : mark_of_country(id);
    };
    // One pass for each kind of needs, so that the pass tests nothing it does not need.
    auto take = [&]<TileFactNeeds kind>() {
        TileFact* facts = work.facts.data();
        size_t i = 0;
        for (int32_t y = 0; y < map_height; ++y) {
            TileFact* row = facts + work.grid.cell(0, y);
            for (int32_t x = 0; x < map_width; ++x, ++i) {
                const Tile* tile = tiles[i].get();
                if (!tile) return false;
                TileFact fact = crossing_facts_of(*tile, exits);
                if constexpr (kind == TileFactNeeds::countries_at_war) {
                    const int32_t type = tile->type_id;
                    const bool land_or_coast = type == TypeIdConstants::land || type == TypeIdConstants::land_and_water;
                    if (land_or_coast && !fact.has(TileFact::neutral_control)) {
                        const uint8_t mark = country_mark(tile->country_id);
                        if (mark == missing) return false;
                        if (mark == asked_for) fact.flags |= TileFact::owner_at_war;
                    }
                }
                if constexpr (kind == TileFactNeeds::enemy_coasts) {
                    if (resources_known && resources[i]) fact.flags |= TileFact::resource;
                    const uint8_t mark = country_mark(tile->control_id);
                    if (mark == missing) return false;
                    if (mark == asked_for) fact.flags |= TileFact::enemy_control;
                }
                row[x] = fact;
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
