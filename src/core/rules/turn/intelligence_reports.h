// Intelligence reports: the hidden enemy units that the intelligence of the side to move reveals at the start
// of its turn, marked on the map and, when a person plays the side, shown one by one where they were seen.
#pragma once

#include <string>

namespace qvk {

class Game;
class MapPosition;
class TurnView;
class Unit;

// "Intelligence report: <unit> spotted near <town>" (in the sea zone, or without a place).
std::string intelligence_report_text(Game& game, const TurnView& view, const Unit& unit, const MapPosition& p);
void handle_unit_intelligence_reports(Game& game, TurnView& view);

} // namespace qvk
