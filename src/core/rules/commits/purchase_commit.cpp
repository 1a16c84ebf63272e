#include "rules/commits/purchase_commit.h"

#include "model/campaign.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "support/stored_graph.h"
#include "support/unit_ids.h"

namespace qvk {

int32_t nation_set_of(const Campaign& campaign, const Unit& unit)
{
    if (is_major_country_id(unit.country_id)) return unit.country_id;
    const int32_t alignment = campaign.country_array.item(unit.country_id)->alignment;
    return alignment == PoliticalAlignmentConstants::axis     ? 8
           : alignment == PoliticalAlignmentConstants::allied ? 7
                                                              : 0;
}

std::shared_ptr<Unit> unit_placed_from_purchase(const Campaign& campaign, const Unit& bought)
{
    using U = UnitIdConstants;
    const std::shared_ptr<Unit> unit = deep_copy(bought);
    unit->set_control_id(campaign.country_array.item(unit->country_id)->parent_id);
    // A nation's 45 pictures: the types before the tank groups one each, then six each, by level, of tank groups,
    // air fleets, tactical and strategic bombers, then the other types one each.
    const int32_t c = nation_set_of(campaign, *unit);
    const int32_t t = unit->id;
    int32_t index = t < U::tank_group           ? t + 45 * c - 44
                    : t == U::tank_group        ? 45 * c - 34
                    : t == U::air_fleet         ? 45 * c - 28
                    : t == U::tactical_bombers  ? 45 * c - 22
                    : t == U::strategic_bombers ? 45 * c - 16
                                                : t + 45 * c - 24;
    if (t >= U::tank_group && t <= U::strategic_bombers) index += unit->level_1;
    unit->set_index(index);
    unit->set_morale(campaign.morale->initial_morale * 0.1f);
    return unit;
}

} // namespace qvk
