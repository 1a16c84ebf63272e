// The bought units of a major power and of its minor countries at war, as the production and new units
// dialogs gather them from the countries' production queues (the picture a unit takes on the unit sheet is
// model/unit_picture_numbers.h).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/unit_picture_numbers.h"

namespace qvk {

class Campaign;
class ProductionStruct;
class Unit;

using ProductionEntries = std::vector<std::shared_ptr<ProductionStruct>>;

// Every queued entry of the major (unless it is neutral), then of each minor it leads that is at war, in
// ascending id order; each queue from its first entry to its last.
ProductionEntries production_entries_of_major(const Campaign& campaign, int32_t major);
// The same entries in six rows by the month of arrival (row 1 January and February … row 6 November and
// December, whatever the year), each in date order, an entry standing before those of its own date that
// were gathered earlier.
std::array<ProductionEntries, 6> production_rows_of_major(const Campaign& campaign, int32_t major);
// The units of those entries whose arrival date has come (the day itself counts), in gathering order.
std::vector<std::shared_ptr<Unit>> arrived_units_of_major(const Campaign& campaign, int32_t major);

// Whether the major has an arrived unit: in its own queue when it belongs to the side to move, or in the
// queue of a minor it leads that is at war.
bool new_units_available(const Campaign& campaign, int32_t major);
// Takes the first entry whose unit equals the placed one, field by field, out of the major's queue (when
// it belongs to the side to move) or else out of the queue of the first minor it leads that holds one.
// True when an entry went.
bool remove_placed_unit_from_production_lists(Campaign& campaign, int32_t major, const Unit& placed);

} // namespace qvk
