// Taking the tiles' facts for the connection maps.
#include "rules/engine/crossing_rules.h"
#include "rules/engine/game_engine.h"
#include "support/constants.h"

namespace qvk {

bool GameEngine::take_tile_facts(std::vector<TileFact>& facts, TileFactNeeds needs) const
{
    const auto& tiles = campaign->tile_map.cells();
    const auto& resources = campaign->resource_map.cells();
    const auto& countries = campaign->country_array;
    const crossing::ClosedDirections& land_closed = crossing::land_side_closures();
    const crossing::ClosedDirections& sea_closed = crossing::sea_entry_closures();
    const int32_t enemy = campaign->axis_turn ? PoliticalAlignmentConstants::allied : PoliticalAlignmentConstants::axis;
    auto known_country = [&](int32_t id) { return countries.valid_index(id) && countries.item(id) != nullptr; };
    facts.resize(tiles.size());
    for (size_t i = 0; i < tiles.size(); ++i) {
        const Tile* tile = tiles[i].get();
        if (!tile) return false;
        TileFact& fact = facts[i];
        const int32_t type = tile->type_id;
        fact.kind = type == TypeIdConstants::land || type == TypeIdConstants::water ||
                            type == TypeIdConstants::land_and_water
                        ? uint8_t(type)
                        : 0;
        const uint32_t edge = static_cast<uint32_t>(tile->edge_id) & 0xFFFFu;
        fact.land_exits = uint8_t(~land_closed[edge]);
        fact.sea_entries = uint8_t(~sea_closed[edge]);
        uint8_t flags = 0;
        if (tile->control_id == CountryIdConstants::neutral) flags |= TileFact::neutral_control;
        if (tile->country_id == CountryIdConstants::sea) flags |= TileFact::sea_owner;
        const bool land_or_coast = type == TypeIdConstants::land || type == TypeIdConstants::land_and_water;
        if (needs == TileFactNeeds::countries_at_war && land_or_coast && !(flags & TileFact::neutral_control)) {
            if (!known_country(tile->country_id)) return false;
            if (countries.item(tile->country_id)->activation == Country::at_war) flags |= TileFact::owner_at_war;
        }
        if (needs == TileFactNeeds::enemy_coasts) {
            if (resources.size() == tiles.size() && resources[i]) flags |= TileFact::resource;
            if (!known_country(tile->control_id)) return false;
            if (countries.item(tile->control_id)->alignment == enemy) flags |= TileFact::enemy_control;
        }
        fact.flags = flags;
    }
    return true;
}

} // namespace qvk
