/*
 * Gathers, sorts, tests and prunes the production queues of a major and the minors it leads. The
 * rows by month and the list of arrived units are both built on production_entries_of_major, while
 * the availability test and the removal walk the queues themselves and look at the major's own
 * queue only when it belongs to the side to move. The gathered lists share their entries and units
 * with the queues instead of copying them, so a change to an entry shows in both. Only the removal
 * alters a queue.
 */
#include "dialogs/production/production_entries.h"

#include <algorithm>

#include "model/campaign.h"
#include "model/country.h"
#include "model/production_struct.h"
#include "model/unit.h"
#include "model/unit_kinds.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "support/stored_graph.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

// Gives null for an id outside the array as well as for an empty slot, so callers test the result.
const Country* country_of(const Campaign& campaign, int32_t id)
{
    return campaign.country_array.valid_index(id) ? campaign.country_array.item(id).get() : nullptr;
}

bool of_side_to_move(const Campaign& campaign, const Country& country)
{
    return country.alignment ==
           (campaign.axis_turn ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied);
}

// The minors the major leads that are at war, in ascending id order.
template <class Visit>
void for_each_minor_at_war(const Campaign& campaign, int32_t major, Visit&& visit)
{
    for (int32_t id = CountryIdConstants::first_minor; id <= CountryIdConstants::last_minor; ++id)
        if (const Country* c = country_of(campaign, id); c && c->parent_id == major && c->activation == Country::at_war)
            visit(*c);
}

bool has_arrived_entry(const Campaign& campaign, const Country& country)
{
    // Stops at the first arrived entry; an empty queue gives false.
    return std::any_of(country.production_list.begin(), country.production_list.end(),
                       [&](const auto& entry) { return entry->date <= campaign.date; });
}

} // namespace

ProductionEntries production_entries_of_major(const Campaign& campaign, int32_t major)
{
    ProductionEntries entries;
    auto gather = [&](const Country& c) {
        for (const auto& entry : c.production_list) entries.push_back(entry);
    };
    // Neutrality shuts out the major's own queue only; its minors at war are gathered regardless.
    if (const Country* own = country_of(campaign, major); own && own->alignment != PoliticalAlignmentConstants::neutral)
        gather(*own);
    for_each_minor_at_war(campaign, major, gather);
    return entries;
}

std::array<ProductionEntries, 6> production_rows_of_major(const Campaign& campaign, int32_t major)
{
    std::array<ProductionEntries, 6> rows;
    for (const auto& entry : production_entries_of_major(campaign, major)) {
        // Keeps the row index within 0 to 5 whatever month the date reports. March gives (3 - 1) /
        // 2 = 1, the second row, and December 11 / 2 = 5, the last.
        const int32_t month = std::clamp(entry->date.month(), 1, 12);
        ProductionEntries& row = rows[size_t((month - 1) / 2)];
        // In front of the first entry that does not arrive earlier.
        const auto place =
            std::find_if(row.begin(), row.end(), [&](const auto& e) { return !(e->date < entry->date); });
        // Each insertion keeps the row sorted, which the next search relies on. With 3 and 9
        // January in the row, another entry of 9 January goes between them.
        row.insert(place, entry);
    }
    return rows;
}

std::vector<std::shared_ptr<Unit>> arrived_units_of_major(const Campaign& campaign, int32_t major)
{
    std::vector<std::shared_ptr<Unit>> units;
    for (const auto& entry : production_entries_of_major(campaign, major))
        if (entry->date <= campaign.date) units.push_back(entry->unit);
    return units;
}

bool new_units_available(const Campaign& campaign, int32_t major)
{
    bool found = false;
    if (const Country* own = country_of(campaign, major); own && of_side_to_move(campaign, *own))
        found = has_arrived_entry(campaign, *own);
    // The side to move is not tested for the minors. The walk cannot be cut short, but once
    // something is found no further queue is searched.
    for_each_minor_at_war(campaign, major, [&](const Country& c) { found = found || has_arrived_entry(campaign, c); });
    return found;
}

bool remove_placed_unit_from_production_lists(Campaign& campaign, int32_t major, const Unit& placed)
{
    auto remove_from = [&](Country& c) {
        // The queue counts from 1. The loop returns right after a removal, so the shifted
        // positions and the reference into the removed entry are not used again, and of two equal
        // units only one entry goes.
        for (int32_t i = 1; i <= c.production_list.count(); ++i) {
            const std::shared_ptr<Unit>& unit = c.production_list.i_th(i)->unit;
            // The same object matches at once; otherwise the contents are compared, so an equal
            // copy of the queued unit is found too. Entries without a unit are passed over.
            if (unit && (unit.get() == &placed || same_graph(*unit, placed))) {
                c.production_list.remove_i_th(i);
                return true;
            }
        }
        return false;
    };
    Country* own = campaign.country_array.valid_index(major) ? campaign.country_array.item(major).get() : nullptr;
    if (own && of_side_to_move(campaign, *own) && remove_from(*own)) return true;
    for (int32_t id = CountryIdConstants::first_minor; id <= CountryIdConstants::last_minor; ++id) {
        Country* c = campaign.country_array.item(id).get();
        // Unlike the gathering, this looks into the queue of every minor with this parent, whether
        // or not it is at war.
        if (c && c->parent_id == major && remove_from(*c)) return true;
    }
    return false;
}

// ---- pictures -----------------------------------------------------------------------------------------------

} // namespace qvk
