// The steps every fired scripted event shows: the map centred on the country's first capital, the event's
// message with its summary line, the map drawn again after it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qvk {

class Game;
class GameEvent;
class TurnView;

// The view centred on the country's first capital; a country without one fails with a text.
void center_map_on_event_country(Game& game, TurnView& view, int32_t country_id);
// The event's popup with the flag of `country_id`; its summary line ends with `summary_id` (the same country
// unless given). An event without a popup shows nothing.
void show_event_popup(TurnView& view, const GameEvent& event, int32_t country_id, const std::string& routine,
                      std::optional<int32_t> summary_id = std::nullopt);
// The map drawn again after the event; with the mini map and its scroll box after an event that changed the
// land.
void redraw_map_after_event(TurnView& view);
void redraw_map_and_mini_map_after_event(TurnView& view);

} // namespace qvk
