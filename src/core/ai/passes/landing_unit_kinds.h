// The kinds of unit the transport passes treat apart when troops land and own units make room for them.
#pragma once

#include <cstdint>

#include "support/unit_ids.h"

namespace qvk::landing_kinds {

// HQs and the supporting arms: a plan counts them apart from the fighting units it needs.
inline bool supporting_kind(int32_t id)
{
    using U = UnitIdConstants;
    return id == U::hq || id == U::anti_tank || id == U::anti_air || id == U::artillery || id == U::rockets;
}

// Units that may attack at the end of a move (HQs, anti-air, artillery and rockets attack only from where
// they stood).
inline bool attacks_after_move(int32_t id)
{
    using U = UnitIdConstants;
    return id != U::hq && id != U::anti_air && id != U::artillery && id != U::rockets;
}

} // namespace qvk::landing_kinds
