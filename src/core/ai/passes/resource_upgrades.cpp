// The computer raises its resources within reach of enemy bombers one level, while its research allows it;
// while an owner's capital is threatened, only the capital.
#include "ai/passes/pass_view.h"
#include "ai/passes/upgrades.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/research.h"
#include "model/resource.h"
#include "model/tile.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "support/constant_texts.h"
#include "support/failure.h"
#include "support/fog_states.h"

namespace qvk {

// Scans the map tile by tile and raises each resource that passes a chain of tests by one level,
// charging the country that controls the tile. The tests go from the campaign's switch and the
// resource itself to its owner's capital and the bombers in range. They read the lists of
// threatened towns held by the game, so those must be up to date before the call. The view only
// shows what happens.
void animate_upgrades_of_resources(Game& rules, PassView& view)
{
    guarded_engine("animate_upgrades_of_resources", [&] {
        view.pass_working_line(view.pass_text("#THINKING=") + "...");
        const Campaign& campaign = *rules.campaign;
        for (int32_t x = 0; x < rules.map_width; ++x)
            for (int32_t y = 0; y < rules.map_height; ++y) {
                const MapPosition p(x, y);
                Resource* resource = campaign.resource_map.item(x, y).get();
                const Tile* tile = campaign.tile_map.item(x, y).get();
                // The null tests must stay ahead of the strength test and of the dereferences
                // below. A resource with no strength left is passed over.
                if (!campaign.upgrades || !resource || !tile || resource->resource_strength() <= 0) continue;
                if (!rules.upgradeable_resource(*resource, *tile) || !rules.friendly_tile(*tile)) continue;
                const Country& owner = checked_country(campaign, tile->country_id);
                // An owner without a capital gets no upgrades at all, and the test also guards the
                // dereference that follows.
                if (owner.capitals_list.is_empty() || !owner.capitals_list.first()) continue;
                const MapPosition& capital = *owner.capitals_list.first();
                const bool capital_threatened = rules.sorted_threatened_city_by_land_list.has(capital) ||
                                                rules.sorted_threatened_city_by_air_list.has(capital);
                if (capital_threatened && !(p == capital)) continue;
                if (!rules.enemy_bomber_within_range_of_position(p, false, false, true)) continue;

                // Fog hides only the announcement: the level still rises and the MPP are still
                // paid on a tile without full view.
                if (!rules.options->fog_of_war || campaign.ai_fog_of_war_map.item(x, y) == FogConstants::full_view) {
                    view.pass_working_line(view.pass_text("#CMD_UPGRADE=") + "(5): " +
                                           (resource->name.empty()
                                                ? view.pass_text(resource_type_text_key(resource->id))
                                                : resource->name));
                    view.pass_upgrade_shown(p, true);
                }
                // The owner's research prices the step, the holder pays.
                const int32_t cost = owner.research->resource_level_price(resource->id);
                resource->set_resource_level(resource->resource_level() + 1);
                Country& holder = checked_country(campaign, tile->control_id);
                holder.set_mpp(holder.mpp - cost);
                view.pass_redraw();
                // The pause follows every upgrade, including one that was not announced.
                view.pass_wait(500);
                view.pass_mpp_shown();
            }
    });
}

} // namespace qvk
