/*
 * Works out a unit's picture from the block of its own country and the place of its type in that
 * block, and stores it as the unit's index. The stored number does not follow later changes, so
 * take_unit_picture_number has to run again when the type, country, alignment or first level
 * changes.
 */
#include "model/unit_picture_numbers.h"

#include "model/campaign.h"
#include "model/country.h"
#include "model/unit.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "support/unit_ids.h"
#include "support/unit_pictures.h"

namespace qvk {

using U = UnitIdConstants;

// The special places lie six apart, which leaves room for first levels 0 to 5: a tank group at
// level 3 takes place 11 + 3 = 14.
int32_t unit_block_position(int32_t unit_type_id)
{
    switch (unit_type_id) {
    case U::tank_group: return 11;
    case U::air_fleet: return 17;
    case U::tactical_bombers: return 23;
    case U::strategic_bombers: return 29;
    default: return unit_type_id < U::tank_group ? unit_type_id + 1 : unit_type_id + 21;
    }
}

int32_t unit_block_of_country(const Campaign& campaign, int32_t country_id)
{
    if (is_major_country_id(country_id)) return country_id;
    const Country* c =
        campaign.country_array.valid_index(country_id) ? campaign.country_array.item(country_id).get() : nullptr;
    if (!c) return 0;
    return c->alignment == PoliticalAlignmentConstants::allied ? 7
           : c->alignment == PoliticalAlignmentConstants::axis ? 8
                                                               : 0;
}

int32_t unit_picture_number(const Unit& unit, const Campaign& campaign)
{
    const int32_t block = unit_block_of_country(campaign, unit.country_id);
    // Returning here keeps the level from being added, so a unit without a block gets exactly 0.
    if (block == 0) return 0;
    return unit_picture(block, unit_block_position(unit.id)) +
           (picture_follows_first_level(unit.id) ? unit.level_1 : 0);
}

void take_unit_picture_number(Unit& unit, const Campaign& campaign)
{
    unit.set_index(unit_picture_number(unit, campaign));
}

} // namespace qvk
