// Intelligence reports: the hidden enemy units that the intelligence of the side to move reveals at the start
// of its turn, marked on the map and, when a person plays the side, shown one by one where they were seen.
#include "model/resource.h"
#include "model/weather.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/stored_graph.h"
#include "support/unit_ids.h"
#include "support/vorn_delay.h"
#include "window/game_window.h"

namespace qvk {

std::string GameWindow::intelligence_report_text(const Unit& unit, const MapPosition& p) const
{
    const Campaign& campaign = *game->campaign;
    const std::string unit_text = unit.id == UnitIdConstants::hq && !unit.name.empty()
                                      ? unit.name
                                      : unit_type_text(static_cast<const ApplicationText&>(*this)).item(unit.id);
    std::string place;
    if (game->tile_at(p).country_id == CountryIdConstants::sea) {
        const int32_t zone = campaign.weather_map.item(p.x, p.y);
        const Weather* weather = zone == 0 ? nullptr : campaign.weather_zone_list.i_th(zone).get();
        place = weather && !weather->name.empty() ? window_text("#SPOTTED_IN_THE=") + " " + weather->name
                                                  : window_text("#SPOTTED=");
    } else {
        const std::shared_ptr<MapPosition> city = game->calculate_nearest_city_position(p, true, true, false);
        const Resource* resource = city ? campaign.resource_map.item(city->x, city->y).get() : nullptr;
        if (!resource || resource->name.empty())
            place = window_text("#SPOTTED=");
        else
            place = window_text(*city == p ? "#SPOTTED_IN=" : "#SPOTTED_NEAR=") + " " + resource->name;
    }
    return window_text("#INTELLIGENCE_REPORT=") + " " + unit_text + " " + place;
}

void GameWindow::handle_unit_intelligence_reports()
{
    guarded_window(*this, "handle_unit_intelligence_reports", [&] {
        for (const auto& report : game->calculate_unit_intelligence_reports()) {
            if (ai_turn) continue; // the computer's side is told, not shown
            const MapPosition& p = report.position;
            const std::string text = intelligence_report_text(*report.unit, p);
            change_cursot_to_wait();
            center_map_on_map_position(p, true);
            wait_milliseconds(250);
            draw_sheet_sprite_on_map_surface(selection_surface, selection_sprite_array, 1, p.x, p.y);
            draw_map_entry_to_screen(p);
            wait_milliseconds(250);
            draw_map_layers_on_map_surface();
            draw_map_to_screen();
            if (sound_effects) play_report_sound();
            wait_milliseconds(500);
            show_splash_message(5000, text, report.country_id);
            draw_map_to_screen();
            wait_milliseconds(250);
            change_cursor_to_default();
        }
        if (last_campaign) last_campaign->set_intelligence_map(*deep_copy(game->campaign->intelligence_map));
    });
}

} // namespace qvk
