/*
 * Describes an entry as its object followed by its x and y, built once on first use.
 */
#include "model/data_map_entry.h"

namespace qvk {

const ClassDescription& DataMapEntry::description()
{
    static const ClassDescription d =
        describe<DataMapEntry>("DATA_MAP_ENTRY", attribute("object", &DataMapEntry::object),
                               attribute("x", &DataMapEntry::x), attribute("y", &DataMapEntry::y));
    return d;
}

} // namespace qvk
