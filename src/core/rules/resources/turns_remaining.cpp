// How many pairs of turns a campaign has left before its end date.
#include "model/campaign.h"
#include "rules/resources/resource_calculations.h"
#include "support/failure.h"

namespace qvk {

int32_t ResourceCalculations::turns_remaining() const
{
    return guarded_engine("turns_remaining", [&] {
        const Economy& economy = *campaign->economy;
        // A pair of turns moves the date once, or once a turn when the economy alternates.
        auto next_turn = [&](const Date& date) {
            const int32_t length = economy.turn_length_of(date);
            // The campaign check refuses such lengths; the count must never stand still or run backwards.
            if (length < 1)
                throw Failure("the turn length of " + std::to_string(date.month()) + "/" + std::to_string(date.day()) +
                              " is not a positive number of days");
            return date.plus_days(length);
        };
        Date date = campaign->date;
        int32_t count = 0;
        while (date <= campaign->end_date) {
            date = next_turn(date);
            if (economy.alternate) date = next_turn(date);
            ++count;
        }
        return count > 0 ? count - 1 : 0;
    });
}

} // namespace qvk
