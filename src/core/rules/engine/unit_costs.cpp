// At the start of a new game every unit's research values and cost follow its levels and its country's
// records, whatever the campaign file held.
#include "model/campaign.h"
#include "model/hq.h"
#include "model/transport.h"
#include "rules/engine/game_engine.h"
#include "rules/engine/unit_prices.h"
#include "support/failure.h"
#include "support/unit_ids.h"

namespace qvk {

void GameEngine::verify_integrity_of_unit_cost_values()
{
    guarded_engine("verify_integrity_of_unit_cost_values", [&] {
        const auto base_cost = [&](int unit_type, int country_id) {
            return country(country_id).unit_build_info->cost_array.item(unit_type);
        };
        for (int32_t y = 0; y < map_height; ++y) {
            for (int32_t x = 0; x < map_width; ++x) {
                const std::shared_ptr<Unit>& unit = campaign->unit_map.item(x, y);
                if (!unit) continue;
                if (unit->id == UnitIdConstants::transport || unit->id == UnitIdConstants::amphibious_transport) {
                    // The carried unit is priced by the transport's country; the transport keeps its values.
                    const auto* transport = dynamic_cast<const Transport*>(unit.get());
                    if (transport && transport->unit)
                        set_updated_unit_research_values(*transport->unit, false, false,
                                                         base_cost(transport->unit->id, unit->country_id));
                } else if (unit->id == UnitIdConstants::hq) {
                    const auto* hq = dynamic_cast<const LandUnit*>(unit.get());
                    unit->cost = hq_price(base_cost(UnitIdConstants::hq, unit->country_id), hq ? hq->hq_rating : 0);
                } else {
                    set_updated_unit_research_values(*unit, false, false, base_cost(unit->id, unit->country_id));
                }
            }
        }
    });
}

} // namespace qvk
