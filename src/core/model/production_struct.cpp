/*
 * Pairs the stored names unit and date with their members, and orders entries by arrival date.
 */
#include "model/production_struct.h"

namespace qvk {

const ClassDescription& ProductionStruct::description()
{
    static const ClassDescription d = describe<ProductionStruct>(
        "PRODUCTION_STRUCT", attribute("unit", &ProductionStruct::unit), attribute("date", &ProductionStruct::date));
    return d;
}

// Entries with equal dates are equivalent: neither sorts before the other, whatever their units.
bool ProductionStruct::operator<(const ProductionStruct& other) const { return date < other.date; }

} // namespace qvk
