// The rules of a purchase that the dialog shows, without the screen: which countries and unit types are
// offered, the cost line and whether the buy button may be used. What a purchase writes is the rules'
// (rules/commits/purchase_commit.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/color.h"
#include "rules/engine/unit_prices.h"

namespace qvk {

class Campaign;
class Game;
class Unit;

// The selected major, then the minors of the side to move it leads that are at war and unbeaten.
std::vector<int32_t> purchase_country_list(const Campaign& campaign, int32_t major);
// The unit types 0 to 18 whose build limit for the country is not negative.
std::vector<int32_t> purchase_unit_list(const Campaign& campaign, int32_t country_id);

// The list price as the cost line shows it: for an HQ with five percent of it for each rating point.
int32_t shown_list_price(const Unit& unit, int32_t list_price);

// The amount, colour and buy state of the cost line: "115" when the unit costs its shown list price,
// else "115[130]", the bracketed number being what the purchase charges. White when the unit may be
// bought; medium grey at a hard build limit; pink after the game's end or when the paying major lacks
// the MPP (drawn with the heavy shade).
struct CostLine {
    std::string amount;
    ColorRef colour = 0;
    bool buy_enabled = false;
};
CostLine cost_line(const Game& game, const Unit& unit, int32_t list_price, int32_t buying_country);

} // namespace qvk
