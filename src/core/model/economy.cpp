/*
 * Describes the Economy fields under their attribute names and picks the length of a turn from its
 * start date. The two parts meet in the fields: the description exposes the lengths, and
 * turn_length_of chooses among them without changing anything.
 */
#include "model/economy.h"

#include "model/campaign.h"
#include "support/months_and_seasons.h"

namespace qvk {

const ClassDescription& Economy::description()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const ClassDescription d = describe<Economy>(
        "ECONOMY", attribute("seasonal", &Economy::seasonal), attribute("alternate", &Economy::alternate),
        attribute("collect", &Economy::collect), attribute("normalized", &Economy::normalized),
        attribute("turn_length", &Economy::turn_length), attribute("spring_length", &Economy::spring_length),
        attribute("summer_length", &Economy::summer_length), attribute("fall_length", &Economy::fall_length),
        attribute("winter_length", &Economy::winter_length),
        attribute("normalization_period", &Economy::normalization_period));
    return d;
}

int Economy::turn_length_of(const Date& date) const
{
    // A campaign that is not seasonal returns here, so its four season lengths are ignored and the
    // date plays no part.
    if (!seasonal) return turn_length;
    switch (season_of(date.month(), date.day())) {
    case SeasonConstants::spring: return spring_length;
    case SeasonConstants::summer: return summer_length;
    case SeasonConstants::fall: return fall_length;
    // Winter has no case of its own: whatever season_of returns besides spring, summer or fall
    // gets winter_length.
    default: return winter_length;
    }
}

} // namespace qvk
