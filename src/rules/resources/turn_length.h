// How many days a turn lasts: the campaign's fixed turn length, or with seasonal turns the length of the
// season the turn starts in (winter up to 20 March, spring to 20 June, summer to 20 September, fall to
// 20 December, winter again from 21 December).
//
// Stand-in until the turn length of the economy is built; its callers then use that one.
#pragma once

#include <cstdint>

#include "model/economy.h"
#include "support/stored_containers.h"

namespace qvk {

inline int32_t turn_length_of(const Economy& economy, const Date& date)
{
    if (!economy.seasonal) return economy.turn_length;
    const int month = date.month(), day = date.day();
    const auto up_to_20th = [&](int last_month) { return month < last_month || (month == last_month && day <= 20); };
    if (up_to_20th(3)) return economy.winter_length;
    if (up_to_20th(6)) return economy.spring_length;
    if (up_to_20th(9)) return economy.summer_length;
    if (up_to_20th(12)) return economy.fall_length;
    return economy.winter_length;
}

} // namespace qvk
