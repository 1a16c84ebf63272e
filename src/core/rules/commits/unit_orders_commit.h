// The writes of two of the player's unit orders, without a window: disbanding a unit and giving an HQ a new
// commander. The window asks the player first, then calls them and draws.
#pragma once

#include <cstdint>

namespace qvk {

class Game;
class Hq;
class HqStruct;
class MapPosition;
class Unit;

// What disbanding gives back: a tenth of the cost for each point of the lower of strength and supply, a
// fifth of that for land and air units, a twentieth for ships; rounded.
int32_t disband_refund(const Unit& unit);

// The unit on `at` is disbanded: its country gets the refund, the unit leaves the map (its tile's fog holds
// nothing) and the HQ lists, and its name leaves its country's build list.
void disband_unit(Game& game, const MapPosition& at);

// What a commander of the rating costs: five percent of the price of an HQ of the HQ's country a rating
// point, rounded.
int32_t commander_cost(const Game& game, const Hq& hq, int32_t rating);

// The HQ takes the commander: its country pays the commander's cost, the HQ bears the commander's name and
// rating, and it has no action points left.
void replace_hq_commander(Game& game, Hq& hq, const HqStruct& commander);

} // namespace qvk
