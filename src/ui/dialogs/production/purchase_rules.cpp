/*
 * Works out what the purchase dialog may offer and how it shows the price, working from the
 * campaign and holding no state of its own. A major gives the countries, a country's build limits
 * give the unit types, and a prepared unit with its list price gives the cost line. Build limits
 * are counted against the buying country, while the MPP compared with the cost belongs to the
 * country in the unit's control_id.
 */
#include "dialogs/production/purchase_rules.h"

#include "model/campaign.h"
#include "model/country.h"
#include "model/land_unit.h"
#include "model/unit_build_struct.h"
#include "rules/engine/unit_prices.h"
#include "rules/game.h"
#include "support/country_ids.h"
#include "support/draw_text_routines.h"
#include "support/political_alignments.h"
#include "support/rounding.h"
#include "support/unit_ids.h"

namespace qvk {

std::vector<int32_t> purchase_country_list(const Campaign& campaign, int32_t major)
{
    std::vector<int32_t> list{major};
    const Alignment side = campaign.axis_turn ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied;
    for (int32_t id = CountryIdConstants::first_minor; id <= CountryIdConstants::last_minor; ++id) {
        const Country* c = campaign.country_array.item(id).get();
        if (c && c->alignment == side && c->activation == Country::at_war && !c->surrendered && c->parent_id == major)
            list.push_back(id);
    }
    return list;
}

std::vector<int32_t> purchase_unit_list(const Campaign& campaign, int32_t country_id)
{
    std::vector<int32_t> list;
    if (!campaign.country_array.valid_index(country_id) || !campaign.country_array.item(country_id)) return list;
    const auto& build = campaign.country_array.item(country_id)->unit_build_info;
    // Both end types are included. A limit of 0 still lists the type; under hard limits cost_line
    // then shows it grey.
    for (int32_t type = UnitIdConstants::hq; type <= UnitIdConstants::sub; ++type)
        if (build && build->limit_array.valid_index(type) && build->limit_array.item(type) >= 0) list.push_back(type);
    return list;
}

int32_t shown_list_price(const Unit& unit, int32_t list_price)
{
    if (unit.id != UnitIdConstants::hq) return list_price;
    const auto* hq = dynamic_cast<const LandUnit*>(&unit);
    return hq_price(list_price, hq ? hq->hq_rating : 0);
}

CostLine cost_line(const Game& game, const Unit& unit, int32_t list_price, int32_t buying_country)
{
    const Campaign& campaign = *game.campaign;
    CostLine line;
    const int32_t shown = shown_list_price(unit, list_price);
    line.amount =
        shown != unit.cost ? std::to_string(shown) + "[" + std::to_string(unit.cost) + "]" : std::to_string(unit.cost);
    const Country& buyer = *campaign.country_array.item(buying_country);
    // The buying country must exist and have build information covering this type. Types taken
    // from purchase_unit_list for the same country meet that.
    const int32_t limit = buyer.unit_build_info->limit_array.item(unit.id);
    // A limit of 3 with 3 units counted leaves 0 and blocks the purchase; with 2 counted, 1 is
    // left.
    const bool at_limit =
        !game.options->soft_build_limits && limit - game.number_of_unit_type(buying_country, unit.id) <= 0;
    // The first case that fits decides the colour, so a unit that is both at its limit and too
    // dear is grey, not pink. MPP equal to the cost is enough to buy.
    if (campaign.game_over) {
        line.colour = pink_font_color;
    } else if (at_limit) {
        line.colour = medium_grey_font_color;
    } else if (campaign.country_array.item(unit.control_id)->mpp < unit.cost) {
        line.colour = pink_font_color;
    } else {
        line.colour = white_color;
        line.buy_enabled = true;
    }
    return line;
}

} // namespace qvk
