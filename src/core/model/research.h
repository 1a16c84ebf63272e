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

    QVK_STORED_CLASS(Research)
};

} // namespace qvk
