// Units kept at a task of their own, which the computer's passes leave where they are.
#pragma once

#include "model/engineers.h"
#include "model/paratroops.h"
#include "model/unit.h"

namespace qvk {

// Engineers building a fortification, or paratroops made ready for a drop.
inline bool kept_at_own_task(const Unit& unit)
{
    if (const auto* engineers = dynamic_cast<const Engineers*>(&unit))
        return engineers->fortification_start_date != nullptr;
    if (const auto* paratroops = dynamic_cast<const Paratroops*>(&unit)) return paratroops->prepared;
    return false;
}

} // namespace qvk
