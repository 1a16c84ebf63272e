// Fortification completions at the end of a turn: engineers that have worked long enough put a fortification
// of the ordered shape on their cell, and the player sees it happen or reads of it in the turn's summary.
#include "rules/turn/fortification.h"

#include <bit>
#include <memory>
#include <string>

#include "model/campaign.h"
#include "model/engineers.h"
#include "model/fortification.h"
#include "rules/game.h"
#include "rules/turn/turn_view.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/stored_graph.h"
#include "support/summary_line.h"

namespace qvk {

namespace {

// The day the work is done: the country's delay, and a third of it more for each further pair of sides.
Date fortification_completion_date(const Date& start, int32_t delay, int32_t edge_id)
{
    const int32_t sides = std::popcount(static_cast<uint32_t>(edge_id) & 0xFFu);
    const int32_t extra_days = delay <= 0 ? 0 : (sides / 2) * (delay / 3);
    return start.plus_days(delay + extra_days);
}

// The first fortification template of the shape: a fortification whose sides are the ordered ones, or any
// fortification-class template that is not a plain fortification.
std::shared_ptr<Fortification> fortification_template(const SpriteDataList* templates, int32_t edge_id)
{
    if (!templates) return nullptr;
    for (const auto& object : *templates) {
        auto fortification = std::dynamic_pointer_cast<Fortification>(object);
        if (fortification &&
            (fortification->edge_id == edge_id || fortification->id != ResourceIdConstants::fortification))
            return fortification;
    }
    return nullptr;
}

} // namespace

void handle_fortification_completions(Game& game, TurnView& view)
{
    guarded_engine("handle_fortification_completions", [&] {
        Campaign& campaign = *game.campaign;
        const std::string completed_text = view.turn_text("#FORTIFICATION_COMPLETED=");
        // While the computer plays with fog of war nothing is shown or reported.
        const bool reported = !view.turn_in_computer_turn() || !game.options->fog_of_war;
        for (int32_t x = 0; x < game.map_width; ++x) {
            for (int32_t y = 0; y < game.map_height; ++y) {
                auto engineers = std::dynamic_pointer_cast<Engineers>(campaign.unit_map.item(x, y));
                if (!engineers || !engineers->fortification_start_date) continue;
                const int32_t delay = campaign.country_array.item(engineers->country_id)->fortification_delay;
                if (fortification_completion_date(*engineers->fortification_start_date, delay,
                                                  engineers->fortification_edge_id) > campaign.date)
                    continue;
                // Without a template of the shape the work goes on, rather than ending with nothing built.
                auto shape =
                    fortification_template(game.resource_sprite_data_list.get(), engineers->fortification_edge_id);
                if (!shape) continue;

                const MapPosition position(x, y);
                const bool shown = reported && game.friendly_unit(*engineers);
                if (shown) {
                    view.turn_centre(position);
                    view.turn_wait(500);
                    view.turn_highlight(position);
                    view.turn_wait(500);
                    if (!completed_text.empty()) {
                        view.turn_splash(3000, completed_text, engineers->country_id);
                        view.turn_screen();
                        view.turn_wait(500);
                    }
                } else if (reported) {
                    view.turn_activity(summary_line(completed_text, engineers->country_id));
                }

                // Each fortification is an object of its own, so that damage to one leaves the others whole.
                auto fortification = deep_copy(*shape);
                fortification->destroy_on_overrun = true;
                campaign.resource_map.put(fortification, x, y);
                engineers->set_fortification_start_date(nullptr);
                engineers->set_fortification_edge_id(0);

                if (shown) {
                    view.turn_redraw();
                    view.turn_wait(1000);
                }
            }
        }
    });
}

} // namespace qvk
