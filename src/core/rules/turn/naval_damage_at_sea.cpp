// Naval damage at sea: at the end of a turn the storms strike the ships of the side whose turn ends; each
// damaged or lost ship is shown where it is, unless the computer plays that side behind the fog of war.
#include "rules/turn/naval_damage_at_sea.h"

#include "model/campaign.h"
#include "model/transport.h"
#include "rules/game.h"
#include "rules/turn/turn_view.h"
#include "support/constant_texts.h"
#include "support/failure.h"
#include "support/unit_ids.h"

namespace qvk {

void handle_naval_damages_at_sea(Game& game, TurnView& view)
{
    guarded_engine("handle_naval_damages_at_sea", [&] {
        view.turn_wait_cursor();
        bool storm_sound_played = false;
        const Array<std::string> type_names = unit_type_text(view.turn_texts());
        for (const auto& p : game.unit_position_list()) {
            const std::optional<int32_t> loss = game.naval_storm_loss(*p);
            if (!loss) continue;
            const std::shared_ptr<Unit> unit = game.campaign->unit_map.item(p->x, p->y);
            const bool shown = !(view.turn_in_computer_turn() && game.options->fog_of_war);
            if (shown) {
                view.turn_centre(*p);
                view.turn_wait(250);
                view.turn_highlight(*p);
                view.turn_wait(1000);
            }
            const bool transport =
                unit->id == UnitIdConstants::transport || unit->id == UnitIdConstants::amphibious_transport;
            const std::string label = unit->name.empty() || transport ? type_names.item(unit->id) : unit->name;
            const bool lost = strength_less_loss(unit->strength, *loss) < 1;
            if (shown) {
                if (!storm_sound_played) view.turn_sound(TurnSound::storm);
                view.turn_splash(3000, label + " " + view.turn_text(lost ? "#LOST_AT_SEA=" : "#DAMAGED_AT_SEA="),
                                 unit->country_id);
                view.turn_screen();
                view.turn_wait(250);
            }
            game.apply_naval_storm_loss(*p, *loss);
            if (shown) {
                view.turn_redraw();
                view.turn_wait(250);
            }
            storm_sound_played = true;
        }
        view.turn_default_cursor();
    });
}

} // namespace qvk
