// The sky, the climate and the sea state of a weather zone. They are stored in campaign files and saved games, so their
// values never change.
#pragma once

#include <cstdint>

namespace qvk {

// A cell of the weather map holds its zone's position in the campaign's list of zones, or this for a cell in no
// zone.
inline constexpr int32_t no_weather_zone = 0;

// The ground state of a weather zone (WEATHER.primary). Stored as its number.
enum class GroundState : int32_t { clear = 0, mud = 1, frozen = 2 };

// The ground state's number: its place in the tables kept by ground state.
constexpr int32_t ground_state_index(GroundState state) { return static_cast<int32_t>(state); }

// The sky state of a weather zone (WEATHER.secondary). Stored as its number.
enum class Sky : int32_t { clear = 0, rain_fog = 1, snow = 2, sandstorms = 3 };

// The sky state's number: its place in the tables kept by sky state (the texts, the weather pictures).
constexpr int32_t sky_index(Sky sky) { return static_cast<int32_t>(sky); }

// Rain or fog, snow or sandstorms: the skies the map draws and that keep aircraft on the ground.
constexpr bool foul_sky(Sky sky) { return sky == Sky::rain_fog || sky == Sky::snow || sky == Sky::sandstorms; }

// The climate of a weather zone (WEATHER.zone). Stored as its number.
enum class Climate : int32_t { temperate = 0, frozen = 1, desert = 2 };

// The climate's number: its place in the tables kept by climate.
constexpr int32_t climate_index(Climate climate) { return static_cast<int32_t>(climate); }

// The sea state of a weather zone (WEATHER.sea). Stored as its number.
enum class SeaState : int32_t { calm = 0, storms = 1, ice = 2 };

// The sea state's number: its place in the tables kept by sea state.
constexpr int32_t sea_state_index(SeaState state) { return static_cast<int32_t>(state); }

} // namespace qvk
