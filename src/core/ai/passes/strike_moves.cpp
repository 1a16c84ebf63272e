// What the computer's attack passes share besides their lines: a best attack position's weight as a tag, and
// the move to a tile to strike from.
#include <cstdio>

#include "ai/passes/combat_passes.h"
#include "ai/passes/pass_step.h"
#include "model/campaign.h"
#include "rules/game.h"

namespace qvk {

std::string weight_tag(float weight)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(weight));
    return text;
}

std::optional<MapPosition> move_to_strike(Game& game, PassContext& context, PassView& view, const MapPosition& from,
                                          const MapPosition& to, int32_t range_kind, bool strike_after_contact)
{
    const std::shared_ptr<Unit> unit = game.campaign->unit_map.item(from.x, from.y);
    PassStepChoices choices;
    choices.plan_entry = PlanEntryAfterMove::kept;
    choices.movement_list_kind = range_kind;
    choices.strikes_after_contact = strike_after_contact;
    const std::optional<MapPosition> end = move_pass_unit(game, context, view, from, to, choices);
    if (!end && game.campaign->unit_map.item(from.x, from.y) == unit) return from; // no way there: it stayed
    return end;
}

} // namespace qvk
