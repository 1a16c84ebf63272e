// Replayed records of countries and of units put on the map: declarations of war, war entries, placed
// units, annexations and territory that changes hands.
#include "model/campaign.h"
#include "model/country.h"
#include "model/replay_struct.h"
#include "model/resource.h"
#include "model/tile.h"
#include "rules/commits/placement_commit.h"
#include "rules/commits/replay_steps.h"
#include "rules/commits/replay_view.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/resource_ids.h"

namespace qvk {

// Moves the view to the first capital in the country's list; a country without capitals leaves the
// view where it is.
void ReplaySteps::centre_on_capital(int32_t country_id)
{
    const Country& country = checked_country(*game.campaign, country_id);
    // The centring moves the view also in a fast replay; only its pause is paced.
    if (!country.capitals_list.is_empty()) view.replay_centre(*country.capitals_list.first(), false);
}

void ReplaySteps::replay_declaration_of_war(const ReplayStruct& r)
{
    centre_on_capital(r.country_id);
    view.replay_sound(ReplaySound::war, nullptr);
    // The declaring side is not in the record: it is taken from whose turn it is, while country_id
    // names the country war is declared on.
    const std::string side = text(game.campaign->axis_turn ? "#AXIS=" : "#ALLIES=");
    view.replay_splash(side + " " + text("#DECLARES_WAR_ON=") + " " + country_name(r.country_id), r.country_id);
    view.replay_war_declared(r.country_id);
    view.replay_redraw();
    view.pause();
}

void ReplaySteps::replay_country_join(const ReplayStruct& r)
{
    // A country without a capital skips the whole record, including the change of side and not
    // just the centring.
    if (checked_country(*game.campaign, r.country_id).capitals_list.is_empty()) return;
    centre_on_capital(r.country_id);
    view.replay_country_joined(r.country_id, static_cast<Alignment>(r.value_1));
    view.replay_redraw();
    view.pause();
}

void ReplaySteps::replay_unit_placement(const ReplayStruct& r)
{
    const MapPosition& p = *r.start_position;
    if (watcher_sees(p)) view.replay_placement(p);
    place_unit_and_update_fog(game, r.unit, p);
    game.calculate_fog_of_war(false);
    game.calculate_ai_fog_of_war(true);
    face_units();
    view.replay_redraw();
    // Visibility is asked again because the fog was recalculated after the placement, so a tile
    // that was out of sight before may now be seen.
    if (watcher_sees(p)) {
        view.replay_highlight(p);
        view.replay_redraw();
        view.pause();
    }
}

void ReplaySteps::replay_annexation(const ReplayStruct& r)
{
    Campaign& c = *game.campaign;
    Country& annexed = *c.country_array.item(r.country_id);
    // The view must be centred before the capitals list is wiped below, or there would be no tile
    // left to centre on.
    centre_on_capital(r.country_id);
    annexed.set_annexed(true);
    annexed.occupier_id = r.value_1;
    if (!annexed.capitals_list.is_empty()) {
        const MapPosition& capital = *annexed.capitals_list.first();
        // The former seat becomes an ordinary city. This too needs the capital's position, so it
        // precedes the wipe.
        if (const std::shared_ptr<Resource>& seat = c.resource_map.item(capital.x, capital.y))
            seat->id = ResourceIdConstants::city;
    }
    annexed.capitals_list.wipe_out();
    annexed.industrial_centers_list.wipe_out();
    for (int32_t x = 0; x < game.map_width; ++x) {
        for (int32_t y = 0; y < game.map_height; ++y) {
            // Ownership decides, not control: with country 7 annexed by 2, every tile of country 7
            // goes to 2 in both respects, whoever controlled it, while a tile of country 5 that 7
            // controlled is left alone.
            if (game.tile_at(x, y).country_id != r.country_id) continue;
            const MapPosition p(x, y);
            game.set_new_tile_country_id(p, r.value_1);
            game.set_new_tile_control(p, r.value_1);
            view.replay_mini_map(p);
            if (const std::shared_ptr<Resource>& resource = c.resource_map.item(x, y))
                resource->set_resource_strength(10);
        }
    }
    view.replay_redraw();
    view.pause();
}

void ReplaySteps::replay_territory(const ReplayStruct& r)
{
    Campaign& c = *game.campaign;
    centre_on_capital(r.country_id);
    const Country& receiver = checked_country(c, r.value_1);
    // A major, or a minor already at war, takes control of the land at once; for any other
    // receiver the tiles change owner but are controlled by neutral, and their resources keep
    // their strength.
    const bool takes_control = is_major_country_id(r.value_1) || receiver.activation == Country::at_war;
    for (const std::shared_ptr<MapPosition>& listed : r.list) {
        const MapPosition& p = *listed;
        // Listed tiles that no longer belong to the ceding country are left unchanged; only their
        // mini map colour is refreshed.
        if (game.tile_at(p).country_id == r.country_id) {
            game.set_new_tile_country_id(p, r.value_1);
            if (takes_control) {
                // Control goes to the receiver's parent, not to the receiver itself, whereas
                // ownership goes to value_1.
                game.set_new_tile_control(p, receiver.parent_id);
                if (const std::shared_ptr<Resource>& resource = c.resource_map.item(p.x, p.y))
                    resource->set_resource_strength(10);
            } else {
                game.set_new_tile_control(p, CountryIdConstants::neutral);
            }
        }
        view.replay_mini_map(p);
    }
    view.replay_redraw();
    view.pause();
}

} // namespace qvk
