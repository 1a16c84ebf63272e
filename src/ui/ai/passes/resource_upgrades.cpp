// The computer raises its resources within reach of enemy bombers one level, while its research allows it;
// while an owner's capital is threatened, only the capital.
#include "model/campaign.h"
#include "model/country.h"
#include "model/research.h"
#include "model/resource.h"
#include "model/tile.h"
#include "support/failure.h"
#include "window/animation/animate_upgrades.h"

namespace qvk {

// Walks the whole map once and raises each resource that passes the tests by one level, so no
// resource gains more than one level per call. Each upgrade is paid for and drawn before the next
// tile is looked at, so later tiles are judged with the earlier changes already in the game.
void AnimateUpgrades::animate_upgrades_of_resources()
{
    guarded_window(*this, "animate_upgrades_of_resources", [&] {
        draw_working_text_to_screen(window_text("#THINKING=") + "...");
        Game& rules = *game;
        const Campaign& campaign = *rules.campaign;
        for (int32_t x = 0; x < map_width; ++x)
            for (int32_t y = 0; y < map_height; ++y) {
                const MapPosition p(x, y);
                Resource* resource = campaign.resource_map.item(x, y).get();
                const Tile* tile = campaign.tile_map.item(x, y).get();
                if (!campaign.upgrades || !resource || !tile || resource->resource_strength() <= 0) continue;
                if (!rules.upgradeable_resource(*resource, *tile) || !rules.friendly_tile(*tile)) continue;
                const Country& owner = country_record(tile->country_id);
                // An owner without a capital gets no upgrades; the reference taken below needs a
                // first entry that is not null.
                if (owner.capitals_list.is_empty() || !owner.capitals_list.first()) continue;
                const MapPosition& capital = *owner.capitals_list.first();
                const bool capital_threatened = rules.sorted_threatened_city_by_land_list.has(capital) ||
                                                rules.sorted_threatened_city_by_air_list.has(capital);
                // With a threatened capital at (10, 12), a resource at (11, 12) is skipped and the
                // one at (10, 12) goes on to the bomber test.
                if (capital_threatened && !(p == capital)) continue;
                if (!rules.enemy_bomber_within_range_of_position(p, false, false, true)) continue;

                // Fog decides only whether the upgrade is announced; the level and the payment
                // below change either way.
                if (!rules.options->fog_of_war || campaign.ai_fog_of_war_map.item(x, y) == 3)
                    show_upgrade(window_text("#CMD_UPGRADE=") + "(5): " +
                                     (resource->name.empty() ? resource_kind_text(resource->id) : resource->name),
                                 p, true);
                // The owner's research prices the step, the holder pays.
                const int32_t cost = owner.research->upgrade_list.i_th(resource->id + 19).item(1);
                // The price was read above, before the level changes.
                resource->set_resource_level(resource->resource_level() + 1);
                Country& holder = country_record(tile->control_id);
                holder.set_mpp(holder.mpp - cost);
                draw_map_layers_on_map_surface();
                draw_map_to_screen();
                wait_milliseconds(500);
                draw_mpp_text_to_screen();
            }
    });
}

} // namespace qvk
