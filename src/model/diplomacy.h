#pragma once
#include "support/stored_containers.h"

namespace qvk {

// A country's diplomacy state and rules.
class Diplomacy : public Stored {
public:
    Array<int> chit_array;  // by country id 0 to 45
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

    QVK_STORED_CLASS(Diplomacy)
};

}  // namespace qvk
