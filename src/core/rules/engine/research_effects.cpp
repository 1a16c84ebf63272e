// Research effects on a unit as the rules ask for them: its values and price at its levels (the model's
// unit_research_slots.h), with the purchase dialog's build penalty and production discount.
#include "model/campaign.h"
#include "model/land_unit.h"
#include "model/unit_research_slots.h"
#include "rules/engine/game_engine.h"
#include "rules/engine/unit_prices.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/research_areas.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

// The price of a unit without level slots before the switches: an HQ's rating counts, the others cost
// their base. Starting from it whenever a switch is on keeps the price of these units from drifting when
// the purchase dialog asks again and again; with both switches off such a unit keeps its stored cost.
int32_t price_without_slots(const Unit& unit, int32_t base_cost)
{
    if (unit.id != UnitIdConstants::hq) return base_cost;
    const auto* hq = dynamic_cast<const LandUnit*>(&unit);
    return hq_price(base_cost, hq ? hq->hq_rating : 0);
}

} // namespace

int32_t GameEngine::upgrade_research_country(const Unit& unit) const
{
    return guarded_engine("upgrade_research_country", [&] { return research_country_id(*campaign, unit); });
}

void GameEngine::set_updated_unit_research_values(Unit& unit, bool add_build_penalty, bool subtract_production_discount,
                                                  int32_t base_cost)
{
    guarded_engine("set_updated_unit_research_values", [&] {
        const Country& own = country(unit.country_id);
        const Research& research = *own.research;
        if (!unit_research_slot(unit.id, 1) && (add_build_penalty || subtract_production_discount))
            unit.cost = price_without_slots(unit, base_cost);
        set_unit_values_at_levels(unit, own, *country(upgrade_research_country(unit)).research, base_cost);
        if (add_build_penalty)
            unit.cost += rounded(double(int64_t(own.build_penalty) * base_cost) * 0.01 * unit.exceeded_builds);
        if (subtract_production_discount) {
            const int area = ResearchConstants::production_technology;
            unit.cost -= rounded(double(int64_t(research.increment_array.item(area)) * base_cost) * 0.01 *
                                 research.level_array.item(area));
        }
    });
}

} // namespace qvk
