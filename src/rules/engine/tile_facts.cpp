// Taking the tiles' facts for the connection maps and the distance floods.
#include "rules/engine/crossing_rules.h"
#include "rules/engine/game_engine.h"
#include "support/constants.h"

namespace qvk {

bool GameEngine::take_tile_facts(std::vector<TileFact>& facts, TileFactNeeds needs) const
{
    const auto& tiles = campaign->tile_map.cells();
    const auto& resources = campaign->resource_map.cells();
    const auto& countries = campaign->country_array;
    const int32_t enemy = campaign->axis_turn ? PoliticalAlignmentConstants::allied : PoliticalAlignmentConstants::axis;
    auto known_country = [&](int32_t id) { return countries.valid_index(id) && countries.item(id) != nullptr; };
    facts.resize(tiles.size());
    for (size_t i = 0; i < tiles.size(); ++i) {
        const Tile* tile = tiles[i].get();
        if (!tile) return false;
        TileFact& fact = facts[i];
        fact = crossing_facts_of(*tile);
        const int32_t type = tile->type_id;
        uint8_t flags = fact.flags;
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
