// The steps every fired scripted event shows.
#include "rules/turn/event_firing.h"

#include "events/game_event.h"
#include "events/media_names.h"
#include "model/campaign.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "rules/turn/turn_view.h"
#include "support/failure.h"

namespace qvk {

// Sends the display steps of a fired event to the view, keeping no state between calls, so the
// caller alone decides their order.
void center_map_on_event_country(Game& game, TurnView& view, int32_t country_id)
{
    const Country& country = checked_country(*game.campaign, country_id);
    // Tested before first() is dereferenced; the throw also comes before the view is moved.
    if (country.capitals_list.is_empty()) throw Failure("country " + std::to_string(country_id) + " has no capital");
    view.turn_centre(*country.capitals_list.first());
    view.turn_wait(500);
}

void show_event_popup(TurnView& view, const GameEvent& event, int32_t country_id, const std::string& routine,
                      std::optional<int32_t> summary_id)
{
    // Leaving here also skips the media names, the pause and the summary entry.
    if (event.popup.empty()) return;
    view.turn_event_splash(5000, event.popup, country_id, media_names(event.image, routine),
                           media_names(event.sound, routine));
    view.turn_screen();
    view.turn_wait(500);
    // The id follows the text with no separator: popup "Event" for country 7 gives "Event7", or
    // "Event12" with summary_id 12. A summary_id of 0 still replaces the country.
    view.turn_activity(event.popup + std::to_string(summary_id.value_or(country_id)));
}

void redraw_map_after_event(TurnView& view)
{
    view.turn_redraw();
    view.turn_wait(500);
}

void redraw_map_and_mini_map_after_event(TurnView& view)
{
    view.turn_redraw();
    view.turn_mini_map_shown(true);
    // Waits only after both maps are updated, so the pause shows them in step.
    view.turn_wait(500);
}

} // namespace qvk
