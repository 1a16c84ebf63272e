// The computer's upgrades for the side to move: each pass visits its units (or resources), takes those it
// accepts, raises one research level of each for the price of the step, and tells the view what the other
// side may see of it.
#pragma once

#include <cstdint>

#include "support/stored_containers.h"

namespace qvk {

class Game;
class PassView;
class Unit;

// (1) land units and air fleets when the weather or the season gives a chance, (2) those of a major holding
// more than twice its income, (3) warships in port, (4) those of a major holding more than twice its income
// (unit_upgrades.cpp).
void animate_upgrades_of_land_units(Game& game, PassView& view);
void animate_upgrades_of_land_units_special(Game& game, PassView& view);
void animate_upgrades_of_naval_units(Game& game, PassView& view);
void animate_upgrades_of_naval_units_special(Game& game, PassView& view);
// (5) The side's resources within reach of enemy bombers rise one level (resource_upgrades.cpp).
void animate_upgrades_of_resources(Game& game, PassView& view);
// What the unit would cost after raising each of its three levels by one, item k for level k; 0 where the
// level cannot rise or its own country cannot pay the step.
Array<int32_t> upgrade_helper(const Game& game, const Unit& unit);

} // namespace qvk
