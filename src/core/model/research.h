#pragma once
#include "support/research_areas.h"
#include "support/stored_containers.h"

namespace qvk {

// A country's research state and research rules; the arrays run over the research areas 0 to 17.
class Research : public Stored {
public:
    Array<int> cost_array;
    Array<int> level_array;
    Array<int> max_level_array;
    Array<int> chit_array;
    Array<int> max_chits_array;
    Array<float> combat_target_values_increment_array;
    Array<int> increment_array;
    Array<int> progression_array;
    LinkedList<Array<int>> upgrade_list; // element t belongs to unit type t; items 1 to 3 the slot costs
    bool upgradeable_minors = false;
    int max_mpp = 0;
    int initial_dive = 0;
    int raid_multiplier = 0;
    int initial_bombardment = 0;
    int artillery_accuracy_loss = 0;
    int rockets_accuracy_loss = 0;
    int relative_cost = 0;

    // What the chits placed in every area are worth in production points.
    int research_funding_mpp() const
    {
        int total = 0;
        for (int area = 0; area <= ResearchConstants::highest_area; ++area)
            total += cost_array.item(area) * chit_array.item(area);
        return total;
    }

    // What raising a resource of the kind one level costs: its entry follows the unit types' in the upgrade
    // list, and no level is free.
    int resource_level_price(int resource_id) const
    {
        const int position = resource_id + 19;
        const int price = upgrade_list.valid_index(position) && upgrade_list.i_th(position).valid_index(1)
                              ? upgrade_list.i_th(position).item(1)
                              : 0;
        return price == 0 ? 1 : price;
    }

    QVK_STORED_CLASS(Research)
};

} // namespace qvk
