#pragma once
#include "support/stored_containers.h"
#include "support/weather_states.h"
#include <string>

namespace qvk {

// A weather zone: its chances per season and its current ground, sky and sea states.
class Weather : public Stored {
public:
    std::string name;
    Array<Array<int>> primary_seasonal_array;   // ground: clear, mud, frozen
    Array<Array<int>> secondary_seasonal_array; // sky: clear, rain or fog, snow, sandstorms
    Array<Array<int>> sea_seasonal_array;       // sea: calm, storms, ice
    LinkedList<int> adjacent_zone_list;
    Climate zone = Climate::temperate;        // climate
    GroundState primary = GroundState::clear; // current ground state
    Sky secondary = Sky::clear;               // current sky state
    SeaState sea = SeaState::calm;            // current sea state

    QVK_STORED_CLASS(Weather)
};

} // namespace qvk
