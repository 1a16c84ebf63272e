// Liberation as the players see it: the news over the map, the country's land back, morale of the majors.
#include "rules/turn/liberation.h"

#include "model/campaign.h"
#include "rules/game.h"
#include "rules/turn/turn_view.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/summary_line.h"

namespace qvk {

// Announces each liberated country, gives its land back and shifts the morale of the major powers.
// For each id the handler clears the surrender, shows the news at the first capital, lets
// animate_and_update_control_id_for_a_liberated_country change the tiles, and then goes through
// the majors. The first capital is read directly, so each id must name a country that has one. The
// news text is built before the tiles change hands and is used again for the activity summary.
void handle_country_liberation(Game& game, TurnView& view, const LinkedList<int32_t>& liberated)
{
    guarded_engine("handle_country_liberation", [&] {
        Campaign& campaign = *game.campaign;
        const Morale& morale = *campaign.morale;
        for (const int32_t id : liberated) {
            Country& freed = *campaign.country_array.item(id);
            freed.set_surrendered(false);
            const MapPosition seat = *freed.capitals_list.first();
            // The liberator is read from the capital's tile as it stands now: the side that holds
            // it is the one named.
            const std::string text = view.turn_text(game.axis_tile(game.tile_at(seat)) ? "#AXIS=" : "#ALLIES=") + " " +
                                     view.turn_text("#LIBERATE=") + " " + view.turn_text(country_text_key(id));
            view.turn_centre(seat);
            view.turn_wait(500);
            view.turn_sound(TurnSound::liberation);
            view.turn_splash(3000, text, id);
            view.turn_screen();
            view.turn_wait(500);
            animate_and_update_control_id_for_a_liberated_country(game, view, id);
            view.turn_activity(summary_line(text, id));
            // Who gains morale depends on whose turn it is, not on the holder of the capital named
            // in the news.
            const Alignment winners =
                campaign.axis_turn ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied;
            // A gain needs both the winning alignment and being at war; the other majors take the
            // loss. Losses are negated with the larger one first so that the range still runs from
            // low to high: a minimum loss of 2 and a maximum of 6 become -6 to -2.
            for (int32_t major = CountryIdConstants::first_major; major <= CountryIdConstants::last_major; ++major) {
                const Country& power = *campaign.country_array.item(major);
                if (power.alignment == winners && power.activation == Country::at_war)
                    game.update_country_unit_morale_status(
                        major, morale.liberation_land_min_bonus, morale.liberation_land_max_bonus,
                        morale.liberation_naval_min_bonus, morale.liberation_naval_max_bonus);
                else
                    game.update_country_unit_morale_status(
                        major, -morale.liberation_land_max_loss, -morale.liberation_land_min_loss,
                        -morale.liberation_naval_max_loss, -morale.liberation_naval_min_loss);
            }
            view.turn_redraw();
            view.turn_mini_map_shown(true);
            view.turn_wait(500);
        }
        // One further pause closes the news, and an empty list causes no delay at all.
        if (!liberated.is_empty()) view.turn_wait(500);
    });
}

// The country's alignment must already be right when this is called, since it decides which tiles
// come back. The parent is settled before the map is walked, because the tiles are handed to that
// parent.
void animate_and_update_control_id_for_a_liberated_country(Game& game, TurnView& view, int32_t country_id)
{
    guarded_engine("animate_and_update_control_id_for_a_liberated_country", [&] {
        Campaign& campaign = *game.campaign;
        Country& freed = *campaign.country_array.item(country_id);
        // Whoever holds the capital becomes the parent of a minor.
        if (!is_major_country_id(country_id) && !freed.capitals_list.is_empty())
            freed.set_parent_id(game.tile_at(*freed.capitals_list.first()).control_id);
        for (int32_t x = 0; x < game.map_width; ++x) {
            for (int32_t y = 0; y < game.map_height; ++y) {
                const Tile& tile = game.tile_at(x, y);
                // The tile's country_id tells whose land it is, its control_id who holds it now.
                // Land of the country still held by the opposing side fails the second test and
                // stays with its holder.
                if (tile.country_id != country_id) continue;
                if (campaign.country_array.item(tile.control_id)->alignment != freed.alignment) continue;
                const MapPosition position(x, y);
                game.set_new_tile_control(position, freed.parent_id);
                // Control goes to the parent, while the auxiliary id names the liberated country
                // itself.
                game.set_auxilary_control_id(position, country_id);
                view.turn_mini_map(position);
            }
        }
    });
}

} // namespace qvk
