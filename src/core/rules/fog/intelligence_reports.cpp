// Intelligence reports: at the start of a side's turn the intelligence research of its majors may reveal
// enemy units that the fog of war hides.
#include "model/country.h"
#include "model/resource.h"
#include "rules/fog/fog_of_war_calculations.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/research_areas.h"

namespace qvk {
namespace {

// The fog-of-war value of a cell with an enemy unit that is not seen.
constexpr Fog hidden_enemy = Fog::hidden;

} // namespace

std::vector<FogOfWarCalculations::IntelligenceReport> FogOfWarCalculations::calculate_unit_intelligence_reports()
{
    return guarded_engine("calculate_unit_intelligence_reports", [&] {
        Campaign& c = *campaign;
        for (int32_t x = 0; x < map_width; ++x)
            for (int32_t y = 0; y < map_height; ++y)
                if (c.unit_map.item(x, y)) c.intelligence_map.put(nullptr, x, y);
        std::vector<IntelligenceReport> reports;
        if (!options->fog_of_war) return reports;

        PositionList remaining = enemy_unit_position_list();
        std::vector<MapPosition> shuffled;
        while (!remaining.is_empty()) {
            const int32_t i = random_integer(1, remaining.count());
            shuffled.push_back(*remaining.i_th(i));
            remaining.remove_i_th(i);
        }
        const Alignment alignment = friendly_alignment();
        for (int32_t id = CountryIdConstants::first_major; id <= CountryIdConstants::last_major; ++id) {
            const Country& major = country(id);
            if (major.alignment != alignment) continue;
            if (!(major.activation == Country::at_war || major.cooperative) || major.surrendered) continue;
            if (!major.research) throw Failure("Country " + std::to_string(id) + " has no research record.");
            const int32_t level = major.research->level_array.item(ResearchConstants::intelligence);
            const int32_t increment = major.research->increment_array.item(ResearchConstants::intelligence);
            for (const MapPosition& p : shuffled) {
                const std::shared_ptr<Unit> unit = c.unit_map.item(p.x, p.y);
                if (!unit || level <= 0) continue;
                // The draw comes before the fog test: every unit that gets this far moves the sequence on.
                if (!random_boolean(level * increment)) continue;
                if (c.fog_of_war_map.item(p.x, p.y) != hidden_enemy) continue;
                if (c.intelligence_map.item(p.x, p.y)) continue; // reported once a turn, by the first major
                const Tile& tile = tile_at(p);
                // In a major's land the report is told only of that land's own units, or of an occupied land
                // of the reporting major.
                if (is_major_country_id(tile.country_id) &&
                    !((occupied_tile(tile) && tile.country_id == id) || unit->country_id == tile.country_id))
                    continue;
                c.intelligence_map.put(unit, p.x, p.y);
                reports.push_back({p, unit, id});
            }
        }
        return reports;
    });
}

} // namespace qvk
