#pragma once
#include "events/game_event.h"
#include "model/map_position.h"
#include <cstdint>
#include <memory>

namespace qvk {

// A share of a country's income shipped by sea to a major power. `list` holds the route's waypoints
// (MapPosition) from the source towards the destination; empty for a direct route. The inherited `trigger`
// is stored as country_id_trigger: the least activation of the source country.
class ConvoyEvent : public GameEvent {
public:
    std::shared_ptr<MapPosition> source_position;      // the port the convoy sails from
    std::shared_ptr<MapPosition> destination_position; // the port it sails to
    Array<int32_t> season_decrease_array;              // by season 1 to 4, the percent of the amount shipped
    int32_t country_id = 0;                            // the source country
    int32_t transfer_id = 0;                           // the destination, a major power
    int32_t transfer_id_trigger = 0;                   // the least activation of the destination
    int32_t percentage = 0;                            // the share of the source's income carried, in percent
    int32_t max_percentage = 0;                        // the most the player may set

    void set_percentage(int32_t value) { percentage = value; }

    QVK_STORED_CLASS(ConvoyEvent)
};

} // namespace qvk
