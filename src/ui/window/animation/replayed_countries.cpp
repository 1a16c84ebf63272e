// Replayed records of countries and of units put on the map: declarations of war, war entries, placed
// units, annexations and territory that changes hands.
#include "model/campaign.h"
#include "model/country.h"
#include "model/replay_struct.h"
#include "model/resource.h"
#include "model/tile.h"
#include "rules/game.h"
#include "sound/sound.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "window/animation/animation_engine.h"

namespace qvk {

// Replays political records and placed units by changing the campaign, redrawing the map and
// pausing. Except for placements, the handlers first centre on the capital of r.country_id, and a
// country without one leaves the view where it is. A tile's country and its control are set
// separately, and territory may change the first without giving the receiver the second. The
// changes to the game are made in a fast replay too; splash messages, sounds and pauses are not.
void AnimationEngine::centre_on_capital(int32_t country_id)
{
    const Country& country = country_record(country_id);
    // The centring moves the view also in a fast replay; only its pause is paced.
    if (!country.capitals_list.is_empty()) replay_centre(*country.capitals_list.first(), false);
}

void AnimationEngine::replay_declaration_of_war(const ReplayStruct& r)
{
    centre_on_capital(r.country_id);
    if (!fast_replay()) {
        if (sound_effects && sound) sound->play_war_sound();
        const std::string side = window_text(game->campaign->axis_turn ? "#AXIS=" : "#ALLIES=");
        replay_splash(side + " " + window_text("#DECLARES_WAR_ON=") + " " + country_name(r.country_id), r.country_id);
    }
    // Outside the paced block, so the war takes effect in a fast replay as well.
    handle_declaration_of_war(r.country_id);
    replay_redraw();
    pause();
}

void AnimationEngine::replay_country_join(const ReplayStruct& r)
{
    // Without a capital the whole record is passed over, not just the centring; a declaration of
    // war still goes ahead in that case.
    if (country_record(r.country_id).capitals_list.is_empty()) return;
    centre_on_capital(r.country_id);
    handle_country_join(r.country_id, r.value_1);
    replay_redraw();
    pause();
}

void AnimationEngine::replay_unit_placement(const ReplayStruct& r)
{
    const MapPosition& p = *r.start_position;
    // Moves the view and frames the tile while it is still empty, so the viewer is looking there
    // when the unit appears.
    if (watcher_sees(p) && near_view_edge(p) && !fast_replay()) {
        center_map_on_map_position(p, true);
        pause();
        // Read after the centring has moved the offsets. The bounds are inclusive: offset 0 with
        // 20 visible columns gives 0 to 19.
        const bool in_view = p.x >= map_offset_x && p.x <= map_offset_x + max_visible_horizontal_tiles() - 1 &&
                             p.y >= map_offset_y && p.y <= map_offset_y + max_visible_vertical_tiles() - 1;
        const bool hidden_half = p.x % 2 != 0 && p.y == map_offset_y + max_visible_vertical_tiles() - 1;
        if (in_view && !hidden_half) {
            draw_sheet_sprite_on_map_surface(selection_surface, selection_sprite_array, 1, p.x, p.y);
            draw_map_entry_to_screen(p);
            wait_milliseconds(100);
        }
    }
    add_unit_and_update_fog_of_war_map(r.unit, p);
    // Both fog maps are worked out again only once the unit stands on the map, so that its own
    // sight counts.
    game->calculate_fog_of_war(false);
    game->calculate_ai_fog_of_war(true);
    verify_mirror_status_of_unit_map();
    replay_redraw();
    // Asked a second time because the recalculated fog may show a tile that was hidden before.
    if (watcher_sees(p)) {
        replay_highlight(p);
        replay_redraw();
        pause();
    }
}

void AnimationEngine::replay_annexation(const ReplayStruct& r)
{
    Campaign& c = *game->campaign;
    Country& annexed = *c.country_array.item(r.country_id);
    // Has to come before capitals_list is emptied below, since it finds the capital there.
    centre_on_capital(r.country_id);
    annexed.set_annexed(true);
    annexed.occupier_id = r.value_1;
    if (!annexed.capitals_list.is_empty()) {
        const MapPosition& capital = *annexed.capitals_list.first();
        // The old capital becomes an ordinary city. The position comes from capitals_list, so this
        // too must precede the emptying.
        if (const std::shared_ptr<Resource>& seat = c.resource_map.item(capital.x, capital.y))
            seat->id = ResourceIdConstants::city;
    }
    annexed.capitals_list.wipe_out();
    annexed.industrial_centers_list.wipe_out();
    for (int32_t x = 0; x < map_width; ++x) {
        for (int32_t y = 0; y < map_height; ++y) {
            // Chosen by the tile's country, not by who controls it, so tiles held by a third
            // country pass to value_1 as well.
            if (game->tile_at(x, y).country_id != r.country_id) continue;
            const MapPosition p(x, y);
            game->set_new_tile_country_id(p, r.value_1);
            game->set_new_tile_control(p, r.value_1);
            draw_update_mini_map_dc(p);
            // A damaged resource is set to 10 whatever it had before: 3 becomes 10.
            if (const std::shared_ptr<Resource>& resource = c.resource_map.item(x, y))
                resource->set_resource_strength(10);
        }
    }
    replay_redraw();
    pause();
}

void AnimationEngine::replay_territory(const ReplayStruct& r)
{
    Campaign& c = *game->campaign;
    centre_on_capital(r.country_id);
    const Country& receiver = country_record(r.value_1);
    // A minor receiver that is not at war becomes the owner of the tiles, but their control goes
    // to neutral.
    const bool takes_control = is_major_country_id(r.value_1) || receiver.activation == Country::at_war;
    for (const std::shared_ptr<MapPosition>& listed : r.list) {
        const MapPosition& p = *listed;
        // A listed tile that no longer belongs to the giver is left as it is; only its spot on the
        // mini map is redrawn.
        if (game->tile_at(p).country_id == r.country_id) {
            game->set_new_tile_country_id(p, r.value_1);
            if (takes_control) {
                // Control goes to the receiver's parent_id while ownership goes to the receiver
                // itself. Resources are restored to 10 in this branch only.
                game->set_new_tile_control(p, receiver.parent_id);
                if (const std::shared_ptr<Resource>& resource = c.resource_map.item(p.x, p.y))
                    resource->set_resource_strength(10);
            } else {
                game->set_new_tile_control(p, CountryIdConstants::neutral);
            }
        }
        draw_update_mini_map_dc(p);
    }
    replay_redraw();
    pause();
}

} // namespace qvk
