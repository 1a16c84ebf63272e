// Control at the start of a game: the initial units of countries not yet at war leave the map and annexed
// minors go to their occupiers.
#include "model/campaign.h"
#include "rules/engine/game_engine.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"

namespace qvk {

void GameEngine::remove_neutral_units_from_unit_map()
{
    guarded_engine("remove_neutral_units_from_unit_map", [&] {
        for (int32_t id = CountryIdConstants::first_major; id <= CountryIdConstants::last_minor; ++id) {
            const Country& owner = country(id);
            const bool off_the_map = owner.alignment == PoliticalAlignmentConstants::neutral ||
                                     (id >= CountryIdConstants::first_minor && owner.activation != Country::at_war);
            if (!off_the_map) continue;
            // The entries stay in the list: the country brings these units when it joins the war.
            for (const auto& entry : owner.initial_units_list) put_unit(nullptr, MapPosition(entry->x, entry->y));
        }
    });
}

void GameEngine::set_annexed_countries_to_proper_control()
{
    guarded_engine("set_annexed_countries_to_proper_control", [&] {
        for (int32_t id = CountryIdConstants::first_minor; id <= CountryIdConstants::last_minor; ++id) {
            const Country& minor = country(id);
            if (!minor.annexed) continue;
            for (int32_t x = 0; x < map_width; ++x)
                for (int32_t y = 0; y < map_height; ++y)
                    if (campaign->tile_map.item(x, y)->country_id == id)
                        set_new_tile_country_id(MapPosition(x, y), minor.occupier_id);
        }
    });
}

} // namespace qvk
