#pragma once
#include "support/country_ids.h"
#include "support/stored_containers.h"

namespace qvk {

// A country's diplomacy state and rules.
class Diplomacy : public Stored {
public:
    Array<int> chit_array; // by country id 0 to 45
    int max_chits = 0;
    int minor_friendly_cost = 0;
    int minor_enemy_cost = 0;
    int major_friendly_cost = 0;
    int major_enemy_cost = 0;
    int influence = 0;
    int effect_min = 0;
    int effect_max = 0;
    int bonus = 0;
    int bonus_min = 0;
    int bonus_max = 0;

    // The chits placed on the country; an array that stops short has none there.
    int chits_on(int country_id) const { return chit_array.valid_index(country_id) ? chit_array.item(country_id) : 0; }
    // The price of a chit placed on the country, of the side of the buyer (friendly) or not.
    int chit_price(int country_id, bool friendly) const
    {
        if (is_major_country_id(country_id)) return friendly ? major_friendly_cost : major_enemy_cost;
        return friendly ? minor_friendly_cost : minor_enemy_cost;
    }
    // The chits placed on the countries 1 to 45.
    int total_diplomacy_chits() const
    {
        int total = 0;
        for (int id = 1; id <= CountryIdConstants::highest_id && chit_array.valid_index(id); ++id)
            total += chit_array.item(id);
        return total;
    }

    QVK_STORED_CLASS(Diplomacy)
};

} // namespace qvk
