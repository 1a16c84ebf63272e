// The months of a campaign's calendar and its seasons. They are stored in campaign files and saved games, so their
// values never change.
#pragma once

#include <cstdint>

namespace qvk {

struct MonthConstants {
    static constexpr int january = 1;
    static constexpr int february = 2;
    static constexpr int march = 3;
    static constexpr int april = 4;
    static constexpr int may = 5;
    static constexpr int june = 6;
    static constexpr int july = 7;
    static constexpr int august = 8;
    static constexpr int september = 9;
    static constexpr int october = 10;
    static constexpr int november = 11;
    static constexpr int december = 12;
};

// A campaign's season; all_seasons marks a rule that holds in every season. Stored as its number.
enum class Season : int32_t { all_seasons = 0, spring = 1, summer = 2, fall = 3, winter = 4 };

struct SeasonConstants {
    static constexpr Season all_seasons = Season::all_seasons;
    static constexpr Season spring = Season::spring;
    static constexpr Season summer = Season::summer;
    static constexpr Season fall = Season::fall;
    static constexpr Season winter = Season::winter;
};

// The season's number: its place in the tables kept by season (0 for all seasons, then 1 to 4), and the
// number an event's season flag names.
constexpr int32_t season_index(Season season) { return static_cast<int32_t>(season); }

} // namespace qvk
