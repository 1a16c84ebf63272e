// The country of an id that a turn's rule reads: one of the campaign's, or a failure that names the id.
#pragma once

#include <cstdint>

namespace qvk {

class Campaign;
class Country;

Country& checked_country(const Campaign& campaign, int32_t id);

} // namespace qvk
