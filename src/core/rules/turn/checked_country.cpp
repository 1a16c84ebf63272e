// The country of an id that a turn's rule reads: one of the campaign's, or a failure that names the id.
#include "rules/turn/checked_country.h"

#include <string>

#include "model/campaign.h"
#include "model/country.h"
#include "support/country_ids.h"
#include "support/failure.h"

namespace qvk {

Country& checked_country(const Campaign& campaign, int32_t id)
{
    if (!is_country_id(id) || !campaign.country_array.valid_index(id) || !campaign.country_array.item(id))
        throw Failure("no country " + std::to_string(id));
    return *campaign.country_array.item(id);
}

} // namespace qvk
