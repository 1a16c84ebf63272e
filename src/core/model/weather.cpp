/*
 * Builds the one class description of Weather, tying a zone's name, climate, seasonal tables,
 * neighbours and current states to their attribute names.
 */
#include "model/weather.h"

namespace qvk {

const ClassDescription& Weather::description()
{
    // A local static: the first call builds it, and later calls return the same object.
    static const ClassDescription d =
        describe<Weather>("WEATHER", attribute("name", &Weather::name),
                          attribute("primary_seasonal_array", &Weather::primary_seasonal_array),
                          attribute("secondary_seasonal_array", &Weather::secondary_seasonal_array),
                          attribute("sea_seasonal_array", &Weather::sea_seasonal_array),
                          attribute("adjacent_zone_list", &Weather::adjacent_zone_list),
                          attribute("zone", &Weather::zone), attribute("primary", &Weather::primary),
                          attribute("secondary", &Weather::secondary), attribute("sea", &Weather::sea));
    return d;
}

} // namespace qvk
