#pragma once
#include "support/stored_class.h"

namespace qvk {

// National morale rules: bonus and loss ranges on liberation and surrender, operational movement losses,
// and the starting morale of unsupplied units.
class Morale : public Stored {
public:
    int liberation_land_min_bonus = 0;
    int liberation_land_max_bonus = 0;
    int liberation_land_min_loss = 0;
    int liberation_land_max_loss = 0;
    int surrender_land_min_bonus = 0;
    int surrender_land_max_bonus = 0;
    int surrender_land_min_loss = 0;
    int surrender_land_max_loss = 0;
    int liberation_naval_min_bonus = 0;
    int liberation_naval_max_bonus = 0;
    int liberation_naval_min_loss = 0;
    int liberation_naval_max_loss = 0;
    int surrender_naval_min_bonus = 0;
    int surrender_naval_max_bonus = 0;
    int surrender_naval_min_loss = 0;
    int surrender_naval_max_loss = 0;
    int operational_min_loss = 0;
    int operational_max_loss = 0;
    int initial_morale = 0; // tenths of a morale point

    QVK_STORED_CLASS(Morale)
};

} // namespace qvk
