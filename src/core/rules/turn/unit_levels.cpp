// A new unit's research levels: one per level slot of its type, the level its research country has reached
// in the slot's area, so that its combat values follow the research of its side.
#include "rules/turn/unit_levels.h"

#include "model/campaign.h"
#include "model/unit_research_slots.h"
#include "rules/game.h"
#include "support/failure.h"

namespace qvk {

void set_unit_levels(const Game& game, Unit& unit)
{
    guarded_engine("set_unit_levels", [&] {
        const Country& source = *game.campaign->country_array.item(game.upgrade_research_country(unit));
        int* const levels[] = {&unit.level_1, &unit.level_2, &unit.level_3};
        for (int slot = 1; slot <= 3; ++slot) {
            // Slots the type does not have keep what they hold.
            if (const ResearchSlot* research_slot = unit_research_slot(unit.id, slot))
                *levels[slot - 1] = source.research->level_array.item(research_slot->area);
        }
    });
}

} // namespace qvk
