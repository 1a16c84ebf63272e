// The unit events of a country that enters the war: once its starting units stand, the events that bring it
// further units are tried, and those whose conditions hold bring them at once, without a message.
#pragma once

#include <cstdint>
#include <memory>

namespace qvk {

class Game;
class MapPosition;
class TurnView;
class Unit;
class UnitEvent;
enum class EventOutcome;

void handle_unit_events_of_joining_country(Game& game, TurnView& view, int32_t country_id);
EventOutcome try_unit_event_of_joining_country(Game& game, TurnView& view, UnitEvent& event, int32_t country_id);
// In e-mail and network games, the record that shows the other side a unit put on the map.
void record_unit_placed(Game& game, TurnView& view, const MapPosition& position, const std::shared_ptr<Unit>& unit);

} // namespace qvk
