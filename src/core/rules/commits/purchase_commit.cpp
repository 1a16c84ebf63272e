/*
 * Takes a unit from the purchase dialog's offer to the production queue, and prepares the copy
 * that later stands on the map. An offer is a deep copy of a template, which the small setters
 * then rate, price and step in level. Buying it charges the cost, works out the arrival date,
 * settles the name and files a further copy in the buyer's queue, so whatever the queued unit
 * should carry must be set before that last step. Templates and queue entries stay apart from the
 * unit being changed because they are copied, not shared.
 */
#include "rules/commits/purchase_commit.h"

#include <algorithm>

#include "model/campaign.h"
#include "model/hq_struct.h"
#include "model/land_unit.h"
#include "model/production_struct.h"
#include "model/reinforce_reformation_struct.h"
#include "model/unit_build_struct.h"
#include "rules/game.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "support/rounding.h"
#include "support/stored_graph.h"
#include "support/unit_ids.h"
#include "support/unit_pictures.h"

namespace qvk {

int32_t nation_set_of(const Campaign& campaign, const Unit& unit)
{
    if (is_major_country_id(unit.country_id)) return unit.country_id;
    const Alignment alignment = campaign.country_array.item(unit.country_id)->alignment;
    return alignment == PoliticalAlignmentConstants::axis     ? 8
           : alignment == PoliticalAlignmentConstants::allied ? 7
                                                              : 0;
}

std::shared_ptr<Unit> unit_placed_from_purchase(const Campaign& campaign, const Unit& bought)
{
    const std::shared_ptr<Unit> unit = deep_copy(bought);
    unit->set_control_id(campaign.country_array.item(unit->country_id)->parent_id);
    // A kind with a picture a level shows its level's.
    const int32_t t = unit->id;
    // The base picture comes from the nation's set and the kind's slot. For a kind whose picture
    // follows its first level, a level_1 of 2 then moves it two pictures on.
    int32_t index = unit_picture(nation_set_of(campaign, *unit), unit_kind_slot(t));
    if (picture_follows_first_level(t)) index += unit->level_1;
    unit->set_index(index);
    // An initial_morale of 80 gives the unit a morale of 8.
    unit->set_morale(campaign.morale->initial_morale * 0.1f);
    return unit;
}

Date arrival_date(const Date& today, bool production_delay, int32_t delay_months, int32_t reformation_delay_percent,
                  bool destroyed)
{
    if (!production_delay) return today;
    if (!destroyed) return today.plus_days(30 * delay_months);
    // With a delay of 3 months a new unit takes 90 days, while one formed again at 50 percent
    // takes 3 * 50 * 30 * 0.01 = 45. The product is worked out in double, so part days last until
    // the rounding.
    return today.plus_days(rounded(double(delay_months) * reformation_delay_percent * 30 * 0.01));
}

std::string without_destroyed_marks(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '*'), text.end());
    return text;
}

std::string hq_name_for_empty_field(const Game& game, int32_t country_id, const std::string& list_name,
                                    const std::string& hq_text)
{
    // A list name of nothing but marks is empty after this and falls through to the numbering.
    const std::string listed = without_destroyed_marks(list_name);
    if (!listed.empty()) return listed;
    // With "HQ 1" in the build list and "HQ 2" borne by a unit, the third pass returns "HQ 3".
    for (int32_t n = 1;; ++n) {
        const std::string candidate = hq_text + " " + std::to_string(n);
        if (!game.build_list_has_unit_name(country_id, UnitIdConstants::hq, candidate) &&
            !game.has_unit_name(country_id, UnitIdConstants::hq, candidate))
            return candidate;
    }
}

void file_new_name_in_build_list(Game& game, const Unit& unit, const std::string& name, const std::string& list_name)
{
    const int32_t country_id = unit.country_id;
    if (name.empty() || game.build_list_has_unit_name(country_id, unit.id, name) ||
        game.has_unit_name(country_id, unit.id, name))
        return;
    UnitBuildStruct& build = *game.campaign->country_array.item(country_id)->unit_build_info;
    if (unit.id != UnitIdConstants::hq) {
        build.name_array.item(unit.id).extend(name);
        return;
    }
    const auto* hq = dynamic_cast<const LandUnit*>(&unit);
    // An HQ object that is not a LandUnit is filed with rating 0.
    const int32_t rating = hq ? hq->hq_rating : 0;
    for (const auto& entry : build.hq_list)
        if (entry->name == list_name && entry->rating == rating) entry->set_hq_struct_name(name);
    // Asked a second time because the loop may just have given the name to an entry; adding one
    // regardless would list the name twice.
    if (!game.build_list_has_unit_name(country_id, UnitIdConstants::hq, name)) {
        auto entry = std::make_shared<HqStruct>();
        entry->make_hq_struct(name, rating);
        build.hq_list.extend(entry);
    }
}

void file_in_production_list(Country& country, const std::shared_ptr<Unit>& unit, const Date& arrival)
{
    auto entry = std::make_shared<ProductionStruct>();
    entry->unit = unit;
    entry->date = arrival;
    // The queue holds its own copy, so later changes to the caller's unit do not reach it.
    std::shared_ptr<ProductionStruct> copy = deep_copy(entry);
    auto& queue = country.production_list;
    // Places count from 1. With entries due on days 1, 5, 5 and 9, an arrival on day 5 stops at
    // place 2, ahead of those due the same day; when all are earlier, place ends at count + 1 and
    // the entry goes last.
    int32_t place = 1;
    while (place <= queue.count() && queue.i_th(place)->date < arrival) ++place;
    queue.insert_at(copy, place);
}

void commit_unit_purchase(Game& game, const std::shared_ptr<Unit>& unit, int32_t buyer_id, const std::string& field,
                          const std::string& list_name, const std::string& hq_text)
{
    const Campaign& campaign = *game.campaign;
    // The payer is the country in control of the unit, which can differ from the buyer whose
    // delays, costs and queue are used below.
    Country& payer = *campaign.country_array.item(unit->control_id);
    Country& buyer = *campaign.country_array.item(buyer_id);
    payer.set_mpp(payer.mpp - unit->cost);

    const bool destroyed = field.find('*') != std::string::npos;
    const UnitBuildStruct& build = *buyer.unit_build_info;
    const int32_t delay = build.delay_array.item(unit->id);
    // The list counts from 1 while unit ids count from 0, hence id + 1. Without an entry the
    // percentage is 100, which gives the same delay as a new unit.
    const int32_t reformation_delay = campaign.reinforce_reformation_list.valid_index(unit->id + 1) &&
                                              campaign.reinforce_reformation_list.i_th(unit->id + 1)
                                          ? campaign.reinforce_reformation_list.i_th(unit->id + 1)->reformation_delay
                                          : 100;
    const Date arrival =
        arrival_date(campaign.date, game.options->production_delay, delay, reformation_delay, destroyed);

    // "1st Army*" becomes "1st Army". An empty field stays empty: size() - 1 wraps to the largest
    // value, which substr cuts to the string's length.
    std::string shown = field.substr(0, field.size() - 1);
    // Runs before the name is filed below, so that the listed name has already lost its mark when
    // the lists are searched for it.
    if (destroyed) game.replace_build_list_name(unit->country_id, unit->id, field, shown);
    if (unit->id == UnitIdConstants::hq && shown.empty())
        shown = hq_name_for_empty_field(game, unit->country_id, list_name, hq_text);
    unit->set_name(shown);
    file_new_name_in_build_list(game, *unit, shown, list_name);
    game.set_updated_unit_research_values(*unit, false, false, build.cost_array.item(unit->id));
    // Comes last because the queue takes a copy: a name or research value set after this would be
    // missing from the unit that arrives.
    file_in_production_list(buyer, unit, arrival);
}

std::shared_ptr<Unit> unit_offered_for_purchase(const Game& game, int32_t picture, int32_t country_id)
{
    const auto& templates = game.unit_sprite_data_list;
    if (!templates || !templates->valid_index(picture)) return nullptr;
    const std::shared_ptr<Unit> unit = std::dynamic_pointer_cast<Unit>(deep_copy(templates->i_th(picture)));
    if (!unit) return nullptr;
    const Country& buyer = *game.campaign->country_array.item(country_id);
    unit->set_strength(10);
    unit->set_country_id(country_id);
    unit->set_control_id(buyer.parent_id);
    // The unit needs its own copy, since the means written below would otherwise change the
    // country's table.
    unit->set_combat_target_info(deep_copy(buyer.combat_target_info.item(unit->id)));
    if (CombatTargetStruct* v = unit->combat_target_info.get()) {
        using U = UnitIdConstants;
        const bool air = unit->id == U::anti_air || unit->id == U::air_fleet || unit->id == U::tactical_bombers ||
                         unit->id == U::strategic_bombers;
        if (unit->type_id == TypeId::land && air) {
            // Dividing by a float keeps the halves: 3 and 2 give 2.5.
            v->o = (v->aa + v->ba) / 2.0f;
            v->d = (v->ad + v->bd) / 2.0f;
        } else if (unit->type_id == TypeId::land) {
            v->o = (v->sa + v->ta) / 2.0f;
            v->d = (v->sd + v->td) / 2.0f;
        } else {
            v->o = (v->na + v->ca + v->ua) / 3.0f;
            v->d = (v->nd + v->cd + v->ud) / 3.0f;
        }
    }
    if (game.options->soft_build_limits) {
        const int32_t limit = buyer.unit_build_info->limit_array.item(unit->id);
        const int32_t count = game.number_of_unit_type(country_id, unit->id);
        // With a limit of 5, a country that has 5 such units gets 1, as this purchase would be the
        // first past the limit; with 7 it gets 3. Below the limit the field is left alone.
        if (limit <= count) unit->set_exceeded_builds(count - limit + 1);
    }
    return unit;
}

void rate_offered_hq(Unit& offer, int32_t rating)
{
    if (auto* hq = dynamic_cast<LandUnit*>(&offer)) hq->set_hq_rating(rating);
}

void price_offer(Unit& offer, int32_t price) { offer.set_cost(price); }

void step_offered_level(Unit& offer, int32_t arrow, int32_t step)
{
    if (arrow == 1) {
        offer.set_level_1(offer.level_1 + step);
        // The picture moves by the same step as the level, so a negative step takes both back
        // together.
        if (picture_follows_first_level(offer.id)) offer.set_index(offer.index + step);
    } else if (arrow == 2) {
        offer.set_level_2(offer.level_2 + step);
    } else {
        offer.set_level_3(offer.level_3 + step);
    }
}

void take_parent_control(const Campaign& campaign, Unit& unit)
{
    unit.set_control_id(campaign.country_array.item(unit.country_id)->parent_id);
}

} // namespace qvk
