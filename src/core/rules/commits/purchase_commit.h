// What buying a unit writes, without a window: the payment, the names in the build lists, the unit's
// research values and its place in the production queue; and the bought unit as it goes on the map.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "support/stored_containers.h"

namespace qvk {

class Campaign;
class Country;
class Game;
class Unit;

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

// The unit chosen in the purchase dialog is bought for the country `buyer_id`: the country that commands it
// pays its cost; the name it gets is the field's text less its last character (the caret, or the destroyed
// mark of a unit formed again, whose build list name loses the mark), for an HQ whose field was cleared the
// name of `hq_name_for_empty_field`; that name enters the build list, the unit takes the research values of
// its country, and it joins the buyer's queue on its arrival date.
void commit_unit_purchase(Game& game, const std::shared_ptr<Unit>& unit, int32_t buyer_id, const std::string& field,
                          const std::string& list_name, const std::string& hq_text);

// The set of unit pictures of the unit's nation: a major's own (1 to 6), the Allied minors' (7), the Axis
// minors' (8), or the neutrals' (0).
int32_t nation_set_of(const Campaign& campaign, const Unit& unit);

// A copy of the bought unit, ready to be placed: under the control of its country's parent, with the picture
// of its type in its nation's set (the level's picture for the four types that have levels) and the
// campaign's initial morale.
std::shared_ptr<Unit> unit_placed_from_purchase(const Campaign& campaign, const Unit& bought);

// The unit the purchase dialog offers the country `country_id` for the unit sheet's template `picture`: a
// copy of it at strength 10, of that country and under its parent's control, with the country's combat values for
// its kind (their attack and defence the means of the kind's: air, ground or naval), and, with soft build
// limits, the builds past the country's limit for the kind it would make. None without such a template.
std::shared_ptr<Unit> unit_offered_for_purchase(const Game& game, int32_t picture, int32_t country_id);
// The offered HQ takes the commander's rating.
void rate_offered_hq(Unit& offer, int32_t rating);
// The offer's price as shown.
void price_offer(Unit& offer, int32_t price);
// The offer's level of the arrow (1 to 3) steps by `step`; a tank group's, air fleet's or bomber's picture
// follows its first level.
void step_offered_level(Unit& offer, int32_t arrow, int32_t step);
// The bought unit comes under the control of its country's parent.
void take_parent_control(const Campaign& campaign, Unit& unit);

} // namespace qvk
