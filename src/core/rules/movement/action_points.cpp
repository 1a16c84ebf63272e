// Action points: at the start of a side's turn every unit of the side gets its allowance for the turn.
#include "model/campaign.h"
#include "model/engineers.h"
#include "model/paratroops.h"
#include "model/transport.h"
#include "rules/movement/movement_costs.h"
#include "rules/movement/unit_movement_calculations.h"
#include "support/failure.h"
#include "support/research_areas.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

// A unit whose type allows it points never ends a turn's set-up below 1; one whose type allows none has 0.
void apply_action_point_floor(Unit& unit)
{
    const int base = unit.combat_target_info->ap;
    if (unit.action_points <= 0 && base != 0)
        unit.action_points = 1;
    else if (unit.action_points < 0 && base == 0)
        unit.action_points = 0;
}

// The fixed allowance of paratroops prepared for a drop and of engineers building a fortification.
void set_special_action_points(Unit& unit)
{
    if (unit.id == UnitIdConstants::paratroops)
        unit.action_points = unit.combat_target_info->opr;
    else if (unit.id == UnitIdConstants::engineers)
        unit.action_points = 1;
}

} // namespace

int32_t UnitMovementCalculations::unit_action_point_allowance(const Unit& unit) const
{
    const int base = unit.combat_target_info->ap;
    int bonus = 0;
    if (unit.id == UnitIdConstants::amphibious_transport) {
        // Amphibious warfare research of the country the transport upgrades through.
        const Research& research = *country(upgrade_research_country(unit)).research;
        const int area = ResearchConstants::amphibious_warfare;
        bonus = research.level_array.item(area) * research.increment_array.item(area);
    }
    const int full = base + bonus;
    if (unit.supply > 5 || base == 1) return full;
    if (unit.supply > 0) return full - 1;
    return full / 2;
}

void UnitMovementCalculations::calculate_unit_action_points(int32_t control_id)
{
    guarded_engine("calculate_unit_action_points", [&] {
        for (int32_t x = 0; x < map_width; ++x) {
            for (int32_t y = 0; y < map_height; ++y) {
                Unit* unit = campaign->unit_map.item(x, y).get();
                if (!unit) continue;
                if (unit->control_id == control_id) {
                    if (prepared_paratroops(*unit) || fortifying_engineers(*unit))
                        set_special_action_points(*unit);
                    else
                        unit->action_points = unit_action_point_allowance(*unit);
                    apply_action_point_floor(*unit);
                }
                if (auto* transport = dynamic_cast<Transport*>(unit)) transport->moved = false;
                if (auto* land = dynamic_cast<LandUnit*>(unit)) land->unloaded = false;
                if (campaign->game_over) unit->action_points = 0;
            }
        }
    });
}

void UnitMovementCalculations::calculate_unit_action_points_after_weather_flag_change(int32_t control_id)
{
    guarded_engine("calculate_unit_action_points_after_weather_flag_change", [&] {
        for (int32_t x = 0; x < map_width; ++x) {
            for (int32_t y = 0; y < map_height; ++y) {
                Unit* unit = campaign->unit_map.item(x, y).get();
                if (!unit || unit->control_id != control_id || unit->action_points == 0) continue;
                const auto* land = dynamic_cast<const LandUnit*>(unit);
                if ((land && land->unloaded) || prepared_paratroops(*unit) || fortifying_engineers(*unit))
                    set_special_action_points(*unit);
                else
                    unit->action_points = unit_action_point_allowance(*unit);
                apply_action_point_floor(*unit);
            }
        }
    });
}

} // namespace qvk
