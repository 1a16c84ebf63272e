// The steps of the computer's primary plan assignment that give plans their units: the campaign's plan
// templates fired into plans, the plans refilled, and support units handed out.
#pragma once

#include "rules/engine/position_lists.h"

namespace qvk {

class Game;
class PassView;

namespace plan_assignment {

// The templates of the side to move whose conditions hold are announced through the view and become plans
// with their first units (plan_activation.cpp).
void activate_master_plans(Game& game, PassView& view, const PositionList& unit_positions);
// The plans of the side to move are topped up to the units they want; build-ups that cannot be are dropped
// (plan_refills.cpp).
void refill_plans(Game& game, const PositionList& unit_positions);
// Each plan of the side to move that needs them gets one unit of each ground and air support type it lacks
// (plan_support_units.cpp).
void assign_support_units(Game& game);

} // namespace plan_assignment
} // namespace qvk
