// The sky, the climate and the sea state of a weather zone. They are stored in campaign files and saved games, so their
// values never change.
#pragma once

namespace qvk {

// The sky state of a weather zone (WEATHER.secondary).
struct WeatherConstants {
    static constexpr int clear = 0;
    static constexpr int rain_fog = 1;
    static constexpr int snow = 2;
    static constexpr int sandstorms = 3;
};

// The climate of a weather zone (WEATHER.zone).
struct WeatherZoneConstants {
    static constexpr int temperate = 0;
    static constexpr int frozen = 1;
    static constexpr int desert = 2;
};

// The sea state of a weather zone (WEATHER.sea).
struct SeaConstants {
    static constexpr int calm = 0;
    static constexpr int storms = 1;
    static constexpr int ice = 2;
};

} // namespace qvk
