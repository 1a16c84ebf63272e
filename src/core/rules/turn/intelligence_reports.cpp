// Intelligence reports: the hidden enemy units that the intelligence of the side to move reveals at the start
// of its turn, marked on the map and, when a person plays the side, shown one by one where they were seen.
#include "rules/turn/intelligence_reports.h"

#include "model/campaign.h"
#include "model/resource.h"
#include "model/weather.h"
#include "rules/game.h"
#include "rules/turn/turn_view.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/stored_graph.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk {

std::string intelligence_report_text(Game& game, const TurnView& view, const Unit& unit, const MapPosition& p)
{
    const Campaign& campaign = *game.campaign;
    const std::string unit_text = unit.id == UnitIdConstants::hq && !unit.name.empty()
                                      ? unit.name
                                      : unit_type_text(view.turn_texts()).item(unit.id);
    std::string place;
    if (game.tile_at(p).country_id == CountryIdConstants::sea) {
        const int32_t zone = campaign.weather_map.item(p.x, p.y);
        const Weather* weather = zone == no_weather_zone ? nullptr : campaign.weather_zone_list.i_th(zone).get();
        place = weather && !weather->name.empty() ? view.turn_text("#SPOTTED_IN_THE=") + " " + weather->name
                                                  : view.turn_text("#SPOTTED=");
    } else {
        const std::shared_ptr<MapPosition> city = game.calculate_nearest_city_position(p, true, true, false);
        const Resource* resource = city ? campaign.resource_map.item(city->x, city->y).get() : nullptr;
        if (!resource || resource->name.empty())
            place = view.turn_text("#SPOTTED=");
        else
            place = view.turn_text(*city == p ? "#SPOTTED_IN=" : "#SPOTTED_NEAR=") + " " + resource->name;
    }
    return view.turn_text("#INTELLIGENCE_REPORT=") + " " + unit_text + " " + place;
}

void handle_unit_intelligence_reports(Game& game, TurnView& view)
{
    guarded_engine("handle_unit_intelligence_reports", [&] {
        for (const auto& report : game.calculate_unit_intelligence_reports()) {
            if (view.turn_in_computer_turn()) continue; // the computer's side is told, not shown
            const MapPosition& p = report.position;
            const std::string text = intelligence_report_text(game, view, *report.unit, p);
            view.turn_wait_cursor();
            view.turn_centre(p);
            view.turn_wait(250);
            view.turn_marker(p);
            view.turn_wait(250);
            view.turn_redraw();
            view.turn_sound(TurnSound::report);
            view.turn_wait(500);
            view.turn_splash(5000, text, report.country_id);
            view.turn_screen();
            view.turn_wait(250);
            view.turn_default_cursor();
        }
        // The game as the turn began knows what the reports revealed: the other side's replay shows it.
        if (Campaign* turn_start = view.turn_start_campaign())
            turn_start->set_intelligence_map(*deep_copy(game.campaign->intelligence_map));
    });
}

} // namespace qvk
