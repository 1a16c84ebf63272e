// The small questions the checks of a turn from the other player ask of the campaigns before and after it.
#pragma once

#include <cstdint>

#include "events/event_conditions.h"
#include "events/script_event_lists.h"
#include "model/campaign.h"
#include "model/country.h"
#include "support/political_alignments.h"

namespace qvk::turn_checks {

inline const Country* country_at(const Campaign& campaign, int32_t id)
{
    return campaign.country_array.valid_index(id) ? campaign.country_array.item(id).get() : nullptr;
}

inline Alignment alignment_of(const Campaign& campaign, int32_t id)
{
    const Country* country = country_at(campaign, id);
    return country ? country->alignment : PoliticalAlignmentConstants::neutral;
}

// A scripted event of the campaign that could have fired in the turn: switched on (unless `switched_off_too`:
// a decision answered in the turn may switch on the events it links to), its date (where it has one) reached
// on the turn's date, and naming what `names` asks.
template <class Names>
bool event_could_change(const Campaign& before, const Campaign& after, Names&& names, bool switched_off_too = false)
{
    bool could = false;
    for_each_script_event_list(before, [&](const auto& list) {
        for (const auto& event : list) {
            if (!event || (!event->flag && !switched_off_too)) continue;
            if constexpr (requires { event->date; })
                if (!event_date_reached(after, event->date)) continue;
            could = could || names(*event);
        }
    });
    return could;
}

} // namespace qvk::turn_checks
