// The what-if scope: the game as if something were otherwise while it lasts, and as it was once it ends,
// however it ends; the shared options are never written.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/engine/what_if.h"
#include "rules/supply_map_fixture.h"
#include "support/country_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace what_if_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

// Checks that changes made through a WhatIf show on the board while the scope is open and are gone
// once it closes, normally or by an exception. Each test builds a fresh Board with two units, one
// spotted cell and fog of war on. Two of the tests compare its state() text at each stage; the
// third puts the same range query to the game before, during and after a scope. Scopes may nest,
// and the board is then read again as each one closes.
struct Board : SupplyMap {
    // These values read back as "SO fog 2/0 strength 7 points 3 fog of war on". The expected texts
    // below differ from that only where a case changes something, so a new value here means
    // editing them too.
    Board()
    {
        standing = unit(2, 0, U::corps, C::uk);
        standing->strength = 7;
        standing->action_points = 3;
        other = unit(5, 1, U::corps, C::germany);
        game_ = game();
        game_->options->fog_of_war = true;
        campaign->fog_of_war_map.put(Fog::spotted, 4, 0);
    }
    std::shared_ptr<Unit> standing, other;
    std::unique_ptr<Game> game_;

    // What the cases change, read back.
    std::string state() const
    {
        const auto& units = campaign->unit_map;
        // Units are told apart by address, so one unit put on both cells reads "OO". An empty cell
        // reads "-".
        auto at = [&](int x, int y) {
            const Unit* u = units.item(x, y).get();
            return u == standing.get() ? std::string("S") : u == other.get() ? std::string("O") : std::string("-");
        };
        // Two fog cells are read so that a change to (4, 0) alone, "3/0", differs from a rewrite
        // of the whole map, "1/1".
        return at(2, 0) + at(5, 1) + " fog " + std::to_string(fog_index(campaign->fog_of_war_map.item(4, 0))) + "/" +
               std::to_string(fog_index(campaign->fog_of_war_map.item(0, 1))) + " strength " +
               std::to_string(standing->strength) + " points " + std::to_string(standing->action_points) +
               " fog of war " + (game_->options->fog_of_war ? "on" : "off");
    }
};

TEST(WhatIf, EachChangeHoldsWhileTheScopeLastsAndIsPutBackWhenItEnds)
{
    struct Case {
        const char* name;
        // The board is passed in because each run has its own, made after this table.
        std::function<void(WhatIf&, Board&)> change;
        std::string during;
    } cases[] = {
        {"the cell empty", [](WhatIf& w, Board&) { w.put_unit(nullptr, MapPosition(2, 0)); },
         "-O fog 2/0 strength 7 points 3 fog of war on"},
        {"another unit on the cell", [](WhatIf& w, Board& b) { w.put_unit(b.other, MapPosition(2, 0)); },
         "OO fog 2/0 strength 7 points 3 fog of war on"},
        {"a fog value", [](WhatIf& w, Board&) { w.put_fog(Fog::full_view, MapPosition(4, 0)); },
         "SO fog 3/0 strength 7 points 3 fog of war on"},
        {"the whole fog map",
         [](WhatIf& w, Board& b) {
             w.put_fog_cells(std::vector<Fog>(b.campaign->fog_of_war_map.cells().size(), Fog::hidden));
         },
         "SO fog 1/1 strength 7 points 3 fog of war on"},
        {"a strength", [](WhatIf& w, Board& b) { w.set_strength(*b.standing, 2); },
         "SO fog 2/0 strength 2 points 3 fog of war on"},
        {"a strength kept and written over",
         [](WhatIf& w, Board& b) {
             // Keeping must come before the direct write: the strength to return to is 7, and
             // afterwards only 9 would be left to record.
             w.keep_strength(*b.standing);
             b.standing->strength = 9;
         },
         "SO fog 2/0 strength 9 points 3 fog of war on"},
        {"action points", [](WhatIf& w, Board& b) { w.set_action_points(*b.standing, 0); },
         "SO fog 2/0 strength 7 points 0 fog of war on"},
        {"an option", [](WhatIf& w, Board&) { w.set_option(&Options::fog_of_war, false); },
         "SO fog 2/0 strength 7 points 3 fog of war off"},
        {"all at once, the cell twice",
         [](WhatIf& w, Board& b) {
             // The cell goes from S to empty to O, and must end as S, not as the empty cell in
             // between.
             w.put_unit(nullptr, MapPosition(2, 0));
             w.put_unit(b.other, MapPosition(2, 0));
             w.put_fog(Fog::hidden, MapPosition(4, 0));
             w.set_strength(*b.standing, 1);
             w.set_action_points(*b.standing, 1);
             w.set_option(&Options::fog_of_war, false);
             w.set_option(&Options::fog_of_war, true);
         },
         "OO fog 1/0 strength 1 points 1 fog of war on"},
    };
    for (const Case& c : cases) {
        for (bool failing : {false, true}) {
            Board board;
            const std::string before = board.state();
            // Holding the original pointer lets the test see that object even while the game uses
            // another one.
            const std::shared_ptr<Options> shared = board.game_->options;
            try {
                // Declared inside the try block, so the scope has ended before the handler or the
                // checks after it run.
                WhatIf what_if(*board.game_);
                c.change(what_if, board);
                EXPECT_EQ(board.state(), c.during) << c.name;
                EXPECT_TRUE(shared->fog_of_war) << c.name << ": the shared options are never written";
                if (failing) throw std::runtime_error("a failure passes through");
            } catch (const std::runtime_error&) {
                EXPECT_TRUE(failing);
            }
            EXPECT_EQ(board.state(), before) << c.name << (failing ? ", ended by a failure" : "");
            // This compares pointers: an equal copy of the options would not pass.
            EXPECT_EQ(board.game_->options, shared) << c.name;
        }
    }
}

TEST(WhatIf, TheIndexOfUnitsFollowsTheCellsThroughTheScope)
{
    Board board;
    Game& game = *board.game_;
    EXPECT_TRUE(game.any_allied_units_within_range_of_position(1, MapPosition(2, 0), TypeIdConstants::land, 0));
    {
        WhatIf what_if(game);
        what_if.put_unit(nullptr, MapPosition(2, 0));
        // An index still listing the removed unit would answer true here.
        EXPECT_FALSE(game.any_allied_units_within_range_of_position(1, MapPosition(2, 0), TypeIdConstants::land, 0));
    }
    EXPECT_TRUE(game.any_allied_units_within_range_of_position(1, MapPosition(2, 0), TypeIdConstants::land, 0));
}

TEST(WhatIf, ScopesInsideEachOtherPutBackTheirOwnChanges)
{
    Board board;
    Game& game = *board.game_;
    {
        WhatIf outer(game);
        outer.set_option(&Options::fog_of_war, false);
        outer.set_strength(*board.standing, 4);
        {
            WhatIf inner(game);
            inner.set_option(&Options::fog_of_war, true);
            inner.set_strength(*board.standing, 1);
            EXPECT_EQ(board.state(), "SO fog 2/0 strength 1 points 3 fog of war on");
        }
        // The inner scope returns to what it found, strength 4 and fog of war off, not to the
        // board's original 7 and on.
        EXPECT_EQ(board.state(), "SO fog 2/0 strength 4 points 3 fog of war off");
    }
    EXPECT_EQ(board.state(), "SO fog 2/0 strength 7 points 3 fog of war on");
}

} // namespace what_if_test
} // namespace qvk::testing
