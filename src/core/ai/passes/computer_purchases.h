// The computer's purchases and the arrival of what it bought.
#pragma once

#include <cstdint>

#include "ai/passes/pass_context.h"

namespace qvk {

class Game;
class PassView;

// The computer buys units and places them (computer_purchases.cpp): with the campaign's purchases on, it
// re-forms destroyed units its build lists mark and buys what the purchase events in force ask for, each
// paid for and queued until its arrival date; then, in every case, the units of its production lists whose
// date has come enter the map, each placement a record played through the view
// (computer_purchase_arrival.cpp).
void animate_purchases(Game& game, PassContext& context, PassView& view);
// The units of the side's production lists whose date has come enter the map, each on a tile of its
// placement list (the context's unit_purchase_placement_list) chosen near a goal of its country's plans.
void place_units_whose_date_has_come(Game& game, PassContext& context, PassView& view);
// The sea area where the other side's ships most outnumber the side's own, the lowest of equals; -1 when
// they outnumber it nowhere. The sea areas are numbered anew first.
int32_t seazone_with_the_highest_enemy_unit_ratio(Game& game);

} // namespace qvk
