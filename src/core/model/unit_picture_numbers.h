// The picture a unit takes on the unit sheet, by its country's block and its type's place in the block.
#pragma once

#include <cstdint>

namespace qvk {

class Campaign;
class Unit;

// The place of a unit type in a block of 45 pictures or templates: HQ to rockets from 1, the tank group
// at 11, the air fleet at 17, the tactical bombers at 23, the strategic bombers at 29, ships from 35.
int32_t unit_block_position(int32_t unit_type_id);
// The block of a country's pictures and templates: a major's own id, 7 for an Allied minor, 8 for an Axis
// minor; 0 for a country of neither side.
int32_t unit_block_of_country(const Campaign& campaign, int32_t country_id);
// The unit's picture on the unit sheet; the four kinds whose picture follows research level 1 step along
// with it. 0 when its country has no block.
int32_t unit_picture_number(const Unit& unit, const Campaign& campaign);
// The unit takes that picture.
void take_unit_picture_number(Unit& unit, const Campaign& campaign);

} // namespace qvk
