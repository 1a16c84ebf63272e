// A land unit that the player moves next to enemy guns and sends against them, on the real window: the guns fire
// at it first. The attack is made only when both still stand with strength left; the tiles along the move change
// hands whether or not it is made, and the guns' tile too once they have left it undefended.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fixtures/attack_window.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/tile.h"
#include "shell/program_window.h"
#include "support/country_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace attack_after_move_test {

using C = CountryIdConstants;
using U = UnitIdConstants;
using fixtures::cell_text;

struct AttackAfterMove : fixtures::AttackTest {};

TEST_F(AttackAfterMove, TheAttackWaitsForBothSidesToSurviveTheGunsButTheMoveTakesItsTilesAnyway)
{
    Campaign& c = *window.game->campaign;
    // The corps steps from `start` to `beside`, next to the guns on `guns`.
    const MapPosition start(corner.x, corner.y + 1), beside(corner.x + 2, corner.y + 1),
        guns(corner.x + 4, corner.y + 1);
    const std::string gun_fire = cell_text(guns) + ">" + cell_text(beside),
                      attack = cell_text(beside) + ">" + cell_text(guns);
    const std::string artillery_splash = window.localized_text("#DEFENSIVE_ARTILLERY="),
                      destroyed_splash = window.localized_text("#ATTACKER_DESTROYED=");

    struct Case {
        const char* what;
        int32_t corps_left, guns_left; // after the guns' fire
        bool attacked, corps_stands, guns_stand;
        int32_t beside_held_by, guns_tile_held_by;
    };
    const Case cases[] = {
        {"both keep strength: the attack follows", 10, 10, true, true, true, C::germany, C::uk},
        {"the guns fall to their own fire: no attack on the empty tile, which the corps takes", 7, 0, false, true,
         false, C::germany, C::germany},
        {"the corps falls to the guns", 0, 10, false, false, true, C::uk, C::uk},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        fixtures::clear_units(*window.game);
        for (const MapPosition& p : {beside, guns}) c.write_tile_holders(p.x, p.y, C::uk, C::uk);
        const std::shared_ptr<Unit> corps = fixtures::place_unit(*window.game, start, C::germany, U::corps);
        const std::shared_ptr<Unit> artillery = fixtures::place_unit(*window.game, guns, C::uk, U::artillery);
        // The player's move, by two presses.
        ASSERT_TRUE(window.move_by_presses(start, beside));
        ASSERT_TRUE(window.unit_moved);
        ASSERT_EQ(window.unit_at(beside), corps.get());
        window.fights.clear();
        window.splashes.clear();
        window.outcomes = {{gun_fire, {k.guns_left, k.corps_left}}};
        window.attack_with_selected_unit(0, 0, 0, guns);

        using Texts = std::vector<std::string>;
        EXPECT_EQ(window.fights, (k.attacked ? Texts{gun_fire, attack} : Texts{gun_fire}));
        EXPECT_EQ(window.splashes,
                  (k.corps_stands ? Texts{artillery_splash} : Texts{artillery_splash, destroyed_splash}));
        EXPECT_EQ(window.unit_at(beside), k.corps_stands ? corps.get() : nullptr);
        EXPECT_EQ(window.unit_at(guns), k.guns_stand ? artillery.get() : nullptr);
        EXPECT_EQ(window.game->tile_at(beside).control_id, k.beside_held_by) << "the tile the corps moved to";
        EXPECT_EQ(window.game->tile_at(guns).control_id, k.guns_tile_held_by) << "the guns' tile";
        EXPECT_FALSE(window.unit_moved) << "the move is closed";
    }
}

} // namespace attack_after_move_test
} // namespace qvk
