// Annexation and territory: a minor country not at war loses its land to another country, whole (it is
// annexed) or tile by tile.
#include "rules/turn/annexation_scripts.h"

#include "events/annexation_event.h"
#include "events/event_conditions.h"
#include "events/territory_event.h"
#include "model/campaign.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/resource.h"
#include "rules/game.h"
#include "rules/turn/event_firing.h"
#include "rules/turn/turn_view.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/resource_ids.h"

namespace qvk {

namespace {

constexpr int32_t annexation_replay = ReplayAction::annexation;
// This value also decides in finish_land_transfer whether the replay record carries a list of
// tiles.
constexpr int32_t territory_replay = ReplayAction::territory;

// A minor country that can still lose its land: not at war, not annexed, with a capital.
bool minor_can_lose_land(const Campaign& campaign, int32_t country_id)
{
    // The id is tested before it is used as an index, so country_array is read for minor countries
    // alone and a major power can lose no land through these events.
    if (!is_minor_country_id(country_id)) return false;
    const Country& country = *campaign.country_array.item(country_id);
    return country.activation != Country::at_war && !country.annexed && !country.capitals_list.is_empty();
}

// The tests the two kinds share, in their order; a miss after the kind's tests retires a one-chance event.
template <class E>
EventOutcome land_transfer_outcome(Game& game, const E& event, int32_t decision_id)
{
    const Campaign& campaign = *game.campaign;
    // An event that is switched off, not yet due, or whose country can no longer lose land is
    // skipped: its chance has not come, so it does not count as a miss.
    if (!event.flag || !event_date_reached(campaign, event.date)) return EventOutcome::skipped;
    if (!minor_can_lose_land(campaign, event.country_id)) return EventOutcome::skipped;
    if (!event_level_variable_and_link_hold(campaign, *game.options, event, decision_id)) return EventOutcome::missed;
    if (!event_trigger_roll(game, event)) return EventOutcome::roll_failed;
    // Nothing has changed hands yet at this point; the outcome allows the caller to carry out its
    // own kind of transfer.
    return EventOutcome::fired;
}

} // namespace

// Call it once all tiles have been changed, as the redraw shows the map as it stands. The record
// is made for e-mail and network games; other games end after the redraw.
void finish_land_transfer(Game& game, TurnView& view, const GameEvent& event, int32_t country_id, int32_t transfer_id,
                          int32_t replay_type)
{
    redraw_map_and_mini_map_after_event(view);
    const Options& options = *game.options;
    if (!options.email && !options.network) return;
    LinkedList<std::shared_ptr<MapPosition>> tiles;
    // A territory event sends its listed tiles, including those passed over because another
    // country owned them. An annexation leaves the list empty, and its record names the two
    // countries alone.
    if (replay_type == territory_replay)
        for (const auto& item : event.list) tiles.extend(std::dynamic_pointer_cast<MapPosition>(item));
    auto record = std::make_shared<ReplayStruct>();
    record->make(nullptr, nullptr, transfer_id, 0, replay_type, country_id, tiles, nullptr, false, false);
    view.turn_record(record);
}

// Hands the whole country over: it is marked annexed, loses its capitals and industrial centres,
// and every tile it owns passes to the new owner. The marks also make minor_can_lose_land refuse
// it, so a later event for the same country is skipped.
void handle_annexation_scripts(Game& game, TurnView& view, int32_t decision_id)
{
    guarded_engine("handle_annexation_scripts", [&] {
        Campaign& campaign = *game.campaign;
        walk_event_list(campaign.annexation_event_list, Retirement::on_any_miss, [&](AnnexationEvent& event) {
            const EventOutcome outcome = land_transfer_outcome(game, event, decision_id);
            if (outcome != EventOutcome::fired) return outcome;
            Country& country = *campaign.country_array.item(event.country_id);
            // Copied by value, because the list it comes from is emptied below while the position
            // is still needed. The list cannot be empty here: minor_can_lose_land has required a
            // capital.
            const MapPosition capital = *country.capitals_list.first();
            view.turn_centre(capital);
            view.turn_wait(500);
            show_event_popup(view, event, event.transfer_id, "handle_annexation_scripts");

            country.set_annexed(true);
            country.set_occupier_id(event.transfer_id);
            // The seat of the country is a city of its new owner; a capital without a resource keeps none.
            if (const auto& seat = campaign.resource_map.item(capital.x, capital.y))
                seat->set_terrain_id(ResourceIdConstants::city);
            country.capitals_list.wipe_out();
            country.industrial_centers_list.wipe_out();
            // The country keeps no list of its tiles to go by here, so the whole map is searched.
            for (int32_t x = 0; x < campaign.tile_map.width(); ++x) {
                for (int32_t y = 0; y < campaign.tile_map.height(); ++y) {
                    const MapPosition p(x, y);
                    // The owner decides, not the controller: a tile of the country that someone
                    // else holds is transferred too, and its control passes to the new owner with
                    // it.
                    if (campaign.tile_map.item(x, y)->country_id != event.country_id) continue;
                    game.set_new_tile_country_id(p, event.transfer_id);
                    game.set_new_tile_control(p, event.transfer_id);
                    view.turn_mini_map(p);
                    // Every resource on the land starts at 10 under its new owner, whatever
                    // strength it had: one worn down to 3 is restored.
                    if (const auto& resource = campaign.resource_map.item(x, y)) resource->set_resource_strength(10);
                }
            }
            finish_land_transfer(game, view, event, event.country_id, event.transfer_id, annexation_replay);
            return EventOutcome::fired;
        });
    });
}

// Transfers just the listed tiles. The country is not marked annexed and its capitals list is left
// alone, so further territory events can go on taking land from it.
void handle_territory_scripts(Game& game, TurnView& view, int32_t decision_id)
{
    guarded_engine("handle_territory_scripts", [&] {
        Campaign& campaign = *game.campaign;
        walk_event_list(campaign.territory_event_list, Retirement::on_any_miss, [&](TerritoryEvent& event) {
            const EventOutcome outcome = land_transfer_outcome(game, event, decision_id);
            if (outcome != EventOutcome::fired) return outcome;
            // An event without tiles has nowhere to show: the map stays where it is.
            if (!event.list.is_empty()) {
                view.turn_centre(event_list_item<MapPosition>(event.list.first()));
                view.turn_wait(500);
            }
            show_event_popup(view, event, event.transfer_id, "handle_territory_scripts");

            const Country& receiver = *campaign.country_array.item(event.transfer_id);
            // A major country counts as at war whatever its activation says; a minor one has to
            // have reached Country::at_war.
            const bool receiver_at_war =
                is_major_country_id(event.transfer_id) || receiver.activation == Country::at_war;
            for (const auto& item : event.list) {
                const MapPosition& p = event_list_item<MapPosition>(item);
                // The map may have changed since the event was written, so a listed tile that now
                // belongs to a third country keeps its owner and controller.
                if (campaign.tile_map.item(p.x, p.y)->country_id == event.country_id) {
                    game.set_new_tile_country_id(p, event.transfer_id);
                    if (receiver_at_war) {
                        // Control goes to the receiver's parent, whereas ownership went to the
                        // receiver itself. An annexation differs here: it gives both to the same
                        // country.
                        game.set_new_tile_control(p, receiver.parent_id);
                        if (const auto& resource = campaign.resource_map.item(p.x, p.y))
                            resource->set_resource_strength(10);
                    } else {
                        // A receiver still at peace becomes the owner, but the tile is controlled
                        // by no side. The resource on it keeps the strength it had.
                        game.set_new_tile_control(p, CountryIdConstants::neutral);
                    }
                }
                // Done for every listed tile, changed or not.
                view.turn_mini_map(p);
            }
            finish_land_transfer(game, view, event, event.country_id, event.transfer_id, territory_replay);
            return EventOutcome::fired;
        });
    });
}

} // namespace qvk
