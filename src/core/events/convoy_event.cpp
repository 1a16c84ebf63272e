/*
 * Describes a convoy for storage, with the attributes common to game events merged into its own
 * list so that the inherited trigger can carry another stored name.
 */
#include "events/convoy_event.h"

namespace qvk {

const ClassDescription& ConvoyEvent::description()
{
    // The base description is null because with_game_event_attributes supplies the inherited
    // attributes itself. Naming GameEvent::description() here, as the other events do, would bring
    // the trigger in under its usual name.
    static const ClassDescription d(
        "CONVOY_EVENT", nullptr,
        with_game_event_attributes("country_id_trigger",
                                   {attribute("source_position", &ConvoyEvent::source_position),
                                    attribute("destination_position", &ConvoyEvent::destination_position),
                                    attribute("season_decrease_array", &ConvoyEvent::season_decrease_array),
                                    attribute("country_id", &ConvoyEvent::country_id),
                                    attribute("transfer_id", &ConvoyEvent::transfer_id),
                                    attribute("transfer_id_trigger", &ConvoyEvent::transfer_id_trigger),
                                    attribute("percentage", &ConvoyEvent::percentage),
                                    attribute("max_percentage", &ConvoyEvent::max_percentage)}),
        factory_of<ConvoyEvent>());
    return d;
}

} // namespace qvk
