/*
 * Holds a trigger and a strength loss range, all initially zero.
 */
#pragma once
#include "support/stored_class.h"

namespace qvk {

class DamageStruct : public Stored {
public:
    int trigger = 0;
    int min_strength_loss = 0;
    int max_strength_loss = 0;

    QVK_STORED_CLASS(DamageStruct)
};

} // namespace qvk
