// Whether a unit can be upgraded: one of its level slots differs from the level its research country has
// reached, and one level of that slot is within the country's MPP.
#include "model/campaign.h"
#include "model/unit_research_slots.h"
#include "rules/engine/game_engine.h"
#include "support/country_ids.h"
#include "support/failure.h"

namespace qvk {

bool GameEngine::upgradeable_unit(const Unit& unit, bool ignore_mpp) const
{
    return guarded_engine("upgradeable_unit", [&] {
        const Country& own = country(unit.country_id);
        if (!is_major_country_id(unit.country_id) && !own.research->upgradeable_minors) return false;

        const Country& research_country = country(upgrade_research_country(unit));
        const Research& research = *research_country.research;
        const int32_t base_cost = own.unit_build_info->cost_array.item(unit.id);
        const int levels[3] = {unit.level_1, unit.level_2, unit.level_3};

        bool result = false;
        for (int k = 1; k <= 3; ++k) {
            const ResearchSlot* slot = unit_research_slot(unit.id, k);
            if (!slot || levels[k - 1] == research.level_array.item(slot->area)) continue;
            // The step is priced by the unit's own country, whichever country's research it follows.
            const int32_t price = unit_level_price(base_cost, own.research->upgrade_list.i_th(unit.id).item(k),
                                                   own.research->relative_cost);
            // The first slot is judged by the change of the price it makes, so a free first level counts
            // for nothing; the other slots count even when free.
            if (k == 1 && price == 0) continue;
            if (price <= research_country.mpp || ignore_mpp) result = true;
        }
        return result;
    });
}

} // namespace qvk
