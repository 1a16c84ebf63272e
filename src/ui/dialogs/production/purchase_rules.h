// The rules of a purchase that do not depend on the screen: which countries and unit types are offered,
// the cost line and whether the buy button may be used, the arrival date, and what a purchase writes into
// the build lists and the production queue.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/color.h"
#include "support/stored_containers.h"

namespace qvk {

class Campaign;
class Country;
class Game;
class Unit;

// The selected major, then the minors of the side to move it leads that are at war and unbeaten.
std::vector<int32_t> purchase_country_list(const Campaign& campaign, int32_t major);
// The unit types 0 to 18 whose build limit for the country is not negative.
std::vector<int32_t> purchase_unit_list(const Campaign& campaign, int32_t country_id);

// The list price with a destroyed unit's re-formation percentage applied.
int32_t reformation_price(int32_t list_price, int32_t reformation_cost_percent);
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

// The day the unit arrives: today without production delay; else 30 days a month of the type's delay,
// for a destroyed unit's re-formation that delay's percentage, rounded to whole days.
Date arrival_date(const Date& today, bool production_delay, int32_t delay_months, int32_t reformation_delay_percent,
                  bool destroyed);

// A name field may hold no destroyed mark: every "*" typed or pasted is taken out.
std::string without_destroyed_marks(std::string text);

// The name an HQ gets when the player cleared its field: the name taken from the list, else the HQ
// text followed by the lowest number that no HQ of the country bears or lists.
std::string hq_name_for_empty_field(const Game& game, int32_t country_id, const std::string& list_name,
                                    const std::string& hq_text);
// A new name enters the build list of the unit's country: for an HQ, the listed entries of its name and
// rating are renamed, and the name is added with its rating when no entry bears it; for other types it
// joins the type's list. A name that a build list or a unit of the country already bears changes nothing.
void file_new_name_in_build_list(Game& game, const Unit& unit, const std::string& name, const std::string& list_name);
// A copy of the unit and date joins the country's queue in front of the first entry that does not
// arrive earlier.
void file_in_production_list(Country& country, const std::shared_ptr<Unit>& unit, const Date& arrival);

} // namespace qvk
