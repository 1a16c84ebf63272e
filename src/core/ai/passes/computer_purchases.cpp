// The computer's purchases: destroyed units its build lists mark as re-formable are bought back, then the
// units its purchase events in force ask for; each is made from its country's template, named from the
// build lists, paid for and queued until its arrival date. Last, the units whose date has come enter the map.
#include "ai/passes/computer_purchases.h"

#include <string>

#include "ai/passes/pass_view.h"
#include "events/purchase_event.h"
#include "model/campaign.h"
#include "model/combat_summaries.h"
#include "model/country.h"
#include "model/hq_struct.h"
#include "model/land_unit.h"
#include "model/reinforce_reformation_struct.h"
#include "model/research.h"
#include "model/unit_build_struct.h"
#include "rules/commits/purchase_commit.h"
#include "rules/engine/unit_prices.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "rules/turn/unit_event_units.h"
#include "rules/turn/unit_levels.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/research_areas.h"
#include "support/rounding.h"
#include "support/stored_graph.h"
#include "support/unit_ids.h"
#include "support/unit_pictures.h"

namespace qvk {
namespace {

using U = UnitIdConstants;

constexpr char reformable_mark = '*';
// A country sitting on more than this many turns of income buys eleven times over.
constexpr float rich_in_turns_of_income = 4.0f;
constexpr int32_t times_through_when_rich = 11;

bool marked(const std::string& name) { return name.find(reformable_mark) != std::string::npos; }

const ReinforceReformationStruct& reformation_of(const Campaign& campaign, int32_t unit_type)
{
    const auto& list = campaign.reinforce_reformation_list;
    if (!list.valid_index(unit_type + 1) || !list.i_th(unit_type + 1))
        throw Failure("no re-formation record for unit type " + std::to_string(unit_type));
    return *list.i_th(unit_type + 1);
}

// One unit to be bought: its type, its owner and the country paying for it, its price and what its stored
// cost starts from, and the name and rating it is made with.
struct Purchase {
    int32_t type = 0;
    Country* owner = nullptr;
    Country* payer = nullptr;
    // The countries' ids (a country record's own `id` holds its surrender worth during play).
    int32_t owner_id = 0;
    int32_t payer_id = 0;
    int32_t price = 0;
    int32_t cost = 0;
    std::string name{};
    int32_t hq_rating = 0;
    // A re-formed HQ keeps its rating and the levels of its template; a re-formed unit of another type
    // draws whether its levels may fall short of its country's research.
    bool reformed_hq = false;
    bool level_coin_toss = false;
};

// The production technology discount of the owner's research on a list price.
int32_t production_discount(const Country& owner, int32_t list_price)
{
    const Research& research = *owner.research;
    const int32_t area = ResearchConstants::production_technology;
    return rounded(double(list_price) * research.increment_array.item(area) * 0.01 * research.level_array.item(area));
}

int32_t hq_surcharge(int32_t rating, int32_t amount) { return hq_price(amount, rating) - amount; }

std::shared_ptr<Unit> make_purchased_unit(const Game& game, const Purchase& purchase)
{
    std::shared_ptr<Unit> unit = unit_from_template(game, purchase.type, purchase.owner_id);
    unit->set_country_id(purchase.owner_id);
    unit->set_control_id(purchase.payer_id);
    unit->set_strength(10);
    auto values = deep_copy(checked_country(*game.campaign, unit->country_id).combat_target_info.item(unit->id));
    if (!values) throw Failure("no combat values for unit type " + std::to_string(unit->id));
    update_summary_values(*unit, *values);
    unit->set_combat_target_info(values);
    unit->set_cost(purchase.cost);
    if (!purchase.name.empty()) unit->set_name(purchase.name);
    if (auto* hq = unit->id == U::hq ? dynamic_cast<LandUnit*>(unit.get()) : nullptr)
        hq->set_hq_rating(purchase.hq_rating);
    return unit;
}

// Everything a purchase does after the unit is made and named: its arrival date, the build list entry of a
// re-formed name unmarked, the count over a soft build limit, its levels and picture, its values and cost;
// then it joins the queue and the payer pays.
void complete_purchase(Game& rules, PassView& view, const Purchase& purchase, const std::shared_ptr<Unit>& unit,
                       bool marked_name)
{
    Campaign& campaign = *rules.campaign;
    Country& owner = *purchase.owner;
    Country& payer = *purchase.payer;
    const UnitBuildStruct& build = *owner.unit_build_info;

    const Date arrival = arrival_date(campaign.date, rules.options->production_delay, build.delay_array.item(unit->id),
                                      reformation_of(campaign, unit->id).reformation_delay, marked_name);
    if (marked(unit->name)) {
        const std::string unmarked = unit->name.substr(0, unit->name.size() - 1);
        rules.replace_build_list_name(unit->country_id, unit->id, unit->name, unmarked);
        unit->set_name(unmarked);
    }
    if (unit->id == U::hq && !purchase.reformed_hq) {
        auto* hq = dynamic_cast<LandUnit*>(unit.get());
        const int32_t rating = rules.build_list_has_unit_name(unit->country_id, U::hq, unit->name)
                                   ? rules.build_list_hq_rating(unit->country_id, U::hq, unit->name)
                                   : 3;
        if (hq) hq->set_hq_rating(rating);
        unit->set_cost(unit->cost + hq_surcharge(rating, unit->cost));
    }
    if (rules.options->soft_build_limits) {
        const int32_t limit = build.limit_array.item(unit->id);
        const int32_t built = rules.number_of_unit_type(purchase.owner_id, unit->id);
        if (limit <= built) unit->set_exceeded_builds(built - limit + 1);
    }
    if (!purchase.reformed_hq) {
        set_unit_levels(rules, *unit);
        const float income =
            rules.calculate_military_production_points_from_country(purchase.payer_id, purchase.payer_id);
        if (float(payer.mpp) < rich_in_turns_of_income * income &&
            (!purchase.level_coin_toss || rules.random_boolean(50))) {
            // A country short of stock buys what its factories already make, not always the newest.
            unit->set_level_1(rules.random_integer(0, unit->level_1));
            unit->set_level_2(rules.random_integer(0, unit->level_2));
            unit->set_level_3(rules.random_integer(0, unit->level_3));
        }
        if (unit->level_1 != 0 && picture_follows_first_level(unit->id)) unit->set_index(unit->index + unit->level_1);
    }
    Country& country = checked_country(campaign, unit->country_id);
    rules.set_updated_unit_research_values(*unit, false, false, country.unit_build_info->cost_array.item(unit->id));
    file_in_production_list(country, unit, arrival);
    payer.set_mpp(payer.mpp - purchase.price);
    view.pass_mpp_shown();
}

void reform_destroyed_units(Game& rules, PassView& view)
{
    Campaign& campaign = *rules.campaign;
    const Alignment side = campaign.axis_turn ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied;
    const auto admitted = [&](const Purchase& p) {
        return p.price <= p.payer->mpp &&
               (rules.options->soft_build_limits ||
                p.owner->unit_build_info->limit_array.item(p.type) > rules.number_of_unit_type(p.owner_id, p.type));
    };
    for (int32_t id = 1; id <= CountryIdConstants::highest_id; ++id) {
        Country& owner = checked_country(campaign, id);
        if (owner.alignment != side || owner.surrendered || owner.annexed) continue;
        const int32_t payer_id = is_major_country_id(id) ? id : owner.parent_id;
        Country& payer = checked_country(campaign, payer_id);
        const UnitBuildStruct& build = *owner.unit_build_info;

        for (const auto& entry : build.hq_list) {
            if (!entry || !marked(entry->name)) continue;
            Purchase p{U::hq, &owner, &payer, id, payer_id};
            const int32_t list_price = build.cost_array.item(U::hq);
            const int32_t base = reformation_price(list_price, reformation_of(campaign, U::hq).reformation_cost);
            p.cost = base + hq_surcharge(entry->rating, base);
            p.price = p.cost - production_discount(owner, list_price);
            if (!admitted(p)) continue;
            p.name = entry->name;
            p.hq_rating = entry->rating;
            p.reformed_hq = true;
            complete_purchase(rules, view, p, make_purchased_unit(rules, p), true);
            break; // the entry was renamed: one re-formation a list
        }

        for (int32_t type = U::corps; type <= U::sub; ++type) {
            for (const std::string& name : build.name_array.item(type)) {
                if (!marked(name)) continue;
                Purchase p{type, &owner, &payer, id, payer_id};
                const int32_t list_price = build.cost_array.item(type);
                p.cost = reformation_price(list_price, reformation_of(campaign, type).reformation_cost);
                p.price = p.cost - production_discount(owner, list_price);
                if (!admitted(p)) continue;
                p.name = name;
                p.level_coin_toss = true;
                complete_purchase(rules, view, p, make_purchased_unit(rules, p), true);
                break;
            }
        }
    }
}

void buy_units_of_purchase_events(Game& rules, PassView& view)
{
    const Campaign& campaign = *rules.campaign;
    for (const auto& event : campaign.purchase_event_list) {
        const int32_t owner_id = event->country_id;
        Country& owner = checked_country(campaign, owner_id);
        if (owner.surrendered || owner.annexed) continue;
        const int32_t payer_id = is_major_country_id(owner_id) ? owner_id : owner.parent_id;
        Country& payer = checked_country(campaign, payer_id);
        const UnitBuildStruct& build = *owner.unit_build_info;
        const float income = rules.calculate_military_production_points_from_country(payer_id, payer_id);
        const int32_t times = float(payer.mpp) > rich_in_turns_of_income * income ? times_through_when_rich : 1;

        for (int32_t time = 0; time < times; ++time)
            for (int32_t type = U::hq; type <= U::sub; ++type) {
                const Array<int32_t>& row = event->unit_array.item(type);
                const int32_t chance = row.item(0);
                if (chance == 0 || !rules.random_boolean(chance)) continue;
                for (int32_t bought = 0; bought < row.item(1); ++bought) {
                    Purchase p{type, &owner, &payer, owner_id, payer_id};
                    p.cost = build.cost_array.item(type);
                    p.price = p.cost - production_discount(owner, p.cost);
                    if (p.price > payer.mpp ||
                        (!rules.options->soft_build_limits &&
                         build.limit_array.item(type) <= rules.number_of_unit_type(owner_id, type)))
                        continue;
                    std::shared_ptr<Unit> unit = make_purchased_unit(rules, p);
                    // The first name of the build list that no unit of the country bears.
                    if (type == U::hq) {
                        for (const auto& entry : build.hq_list)
                            if (entry && !rules.has_unit_name(owner_id, U::hq, entry->name)) {
                                unit->set_name(entry->name);
                                if (auto* hq = dynamic_cast<LandUnit*>(unit.get())) hq->set_hq_rating(entry->rating);
                                break;
                            }
                    } else {
                        for (const std::string& name : build.name_array.item(type))
                            if (!rules.has_unit_name(owner_id, type, name)) {
                                unit->set_name(name);
                                break;
                            }
                    }
                    complete_purchase(rules, view, p, unit, marked(unit->name));
                }
            }
    }
}

} // namespace

void animate_purchases(Game& game, PassContext& context, PassView& view)
{
    view.pass_working_line(view.pass_text("#THINKING=") + ".");
    if (game.campaign->purchases) {
        reform_destroyed_units(game, view);
        view.pass_working_line(view.pass_text("#THINKING=") + "..");
        buy_units_of_purchase_events(game, view);
    }
    view.pass_working_line(view.pass_text("#THINKING=") + "...");
    place_units_whose_date_has_come(game, context, view);
}

} // namespace qvk
