// The computer's plan steps for the side to move, each run at the head of a block of its turn: the plans that
// fail their conditions go, the campaign's templates become plans and get their units, and units without a
// plan are given one.
#pragma once

namespace qvk {

class Game;
class PassView;

// The side's plans that fail their conditions go; with debug logs on, each removal is written to the
// planning log under the date (plan_removals.cpp).
void handle_plan_removals(Game& game, PassView& view);
// The plans' counts rebuilt from the map, new plans fired from the campaign's templates (announced through
// the view), the plans refilled and given headquarters and support (plan_primary_assignment.cpp).
void handle_plan_primary_assignment(Game& game, PassView& view);
// Units left without a plan get Offensive and Defensive plans near the nearest town; the operations get
// headquarters and support (plan_secondary_assignment.cpp).
void handle_plan_secondary_assignment(Game& game);
// Mature build-up plans become their operations; the offensives and landings that need a war have the view
// declare it on the owner of their goal (plan_declarations_of_war.cpp).
void handle_plan_declarations_of_war(Game& game, PassView& view);

} // namespace qvk
