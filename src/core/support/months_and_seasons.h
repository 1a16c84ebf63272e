// The months of a campaign's calendar and its seasons. They are stored in campaign files and saved games, so their
// values never change.
#pragma once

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

// A campaign's season; 0 marks a rule that holds in every season.
struct SeasonConstants {
    static constexpr int all_seasons = 0;
    static constexpr int spring = 1;
    static constexpr int summer = 2;
    static constexpr int fall = 3;
    static constexpr int winter = 4;
};

} // namespace qvk
