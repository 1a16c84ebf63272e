// Research effects on a unit: its level slots raise combat values of its type's templates, and every level
// adds a share of the base cost to its price.
#include "model/campaign.h"
#include "model/land_unit.h"
#include "rules/engine/combat_summaries.h"
#include "rules/engine/game_engine.h"
#include "rules/engine/unit_prices.h"
#include "rules/engine/unit_research_slots.h"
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

void update_summary_values(const Unit& unit, CombatTargetStruct& v)
{
    using U = UnitIdConstants;
    if (unit.type_id == TypeIdConstants::land) {
        const bool air = unit.id == U::anti_air || unit.id == U::air_fleet || unit.id == U::tactical_bombers ||
                         unit.id == U::strategic_bombers;
        if (air) {
            v.o = (v.aa + v.ba) / 2.0f;
            v.d = (v.ad + v.bd) / 2.0f;
        } else {
            v.o = (v.sa + v.ta) / 2.0f;
            v.d = (v.sd + v.td) / 2.0f;
        }
    } else {
        v.o = (v.na + v.ca + v.ua) / 3.0f;
        v.d = (v.nd + v.cd + v.ud) / 3.0f;
    }
}

int32_t GameEngine::upgrade_research_country(const Unit& unit) const
{
    return guarded_engine("upgrade_research_country", [&] {
        if (is_major_country_id(unit.country_id)) return unit.country_id;
        const Country& minor = country(unit.country_id);
        if (minor.activation == Country::at_war && minor.research->upgradeable_minors) return minor.parent_id;
        return unit.country_id;
    });
}

void GameEngine::set_updated_unit_research_values(Unit& unit, bool add_build_penalty, bool subtract_production_discount,
                                                  int32_t base_cost)
{
    guarded_engine("set_updated_unit_research_values", [&] {
        const Country& own = country(unit.country_id);
        const Research& research = *own.research;
        const Research& pricing = *country(upgrade_research_country(unit)).research;
        if (!unit.combat_target_info) throw Failure("The unit has no combat values.");
        CombatTargetStruct& values = *unit.combat_target_info;
        const int levels[3] = {unit.level_1, unit.level_2, unit.level_3};
        const double rc = research.relative_cost;

        if (!unit_research_slot(unit.id, 1) && (add_build_penalty || subtract_production_discount))
            unit.cost = price_without_slots(unit, base_cost);
        for (int k = 1; k <= 3; ++k) {
            const ResearchSlot* slot = unit_research_slot(unit.id, k);
            if (!slot) continue;
            const std::shared_ptr<CombatTargetStruct>& model = own.combat_target_info.item(unit.id);
            if (!model) throw Failure("The country has no combat values for the unit's type.");
            const int level = levels[k - 1];
            for (const ResearchSlotValue& value : slot->values) {
                if (value.real)
                    values.*value.real = research.combat_target_values_increment_array.item(slot->area) * float(level) +
                                         (*model).*value.real;
                else
                    values.*value.integer = research.increment_array.item(slot->area) * level + (*model).*value.integer;
            }
            const int percent = pricing.upgrade_list.i_th(unit.id).item(k);
            if (k == 1)
                unit.cost = rounded(((percent * 0.01 * level * rc) / 100.0 + 1.0) * base_cost);
            else
                unit.cost += rounded(double(int64_t(percent) * base_cost) * 0.01 * level * rc / 100.0);
        }

        update_summary_values(unit, values);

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
