// Unit events: a country at war gets new units at or near a place, on a date or before it when a side's
// units come near one of the event's places, as long as there is room for them there.
#pragma once

#include <cstdint>

namespace qvk {

class Game;
class MapPosition;
class TurnView;
class UnitEvent;

void handle_unit_scripts(Game& game, TurnView& view, int32_t decision_id);
// Room at the event's place for the unit under its list's cursor; the look leaves the map as it was.
bool unit_event_has_room(Game& game, const UnitEvent& event);
// The event's units on the map, each shown where the side that watches sees it.
void bring_event_units(Game& game, TurnView& view, UnitEvent& event);
// The side that watches the screen sees the tile (always without the fog of war).
bool position_seen_by_viewer(const Game& game, const TurnView& view, const MapPosition& position);

} // namespace qvk
