// The two debug displays of the computer player's thinking, as the texts a tester reads: every plan with its
// counts and the threatened towns and ports, and the plan and the assessment's values at one tile.
#pragma once

#include <string>

#include "model/map_position.h"

namespace qvk {

class Game;
class PassView;

// What a plan's goal is called: its town's own name, else the name (in the view's words) of the tile's owner.
std::string plan_goal_label(const Game& game, const PassView& view, const MapPosition& goal);
// The plans by country in the order of their first plan, each with its goal, kind, size, ratios, length and
// age, then the threatened towns and ports of the assessment by land, air and sea.
std::string artificial_intelligence_info(const Game& game, const PassView& view);
// The plan of the tile's unit and the assessment's powers, threats and defences at the tile.
std::string unit_plan_info(const Game& game, const PassView& view, const MapPosition& p);

} // namespace qvk
