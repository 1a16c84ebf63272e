// A rules object on the small campaign with its map cleared of units, so that each test places only the
// units its rule needs.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fixtures/rules_game.h"
#include "fixtures/small_campaign.h"

namespace qvk::testing {

class UnitValues : public ::testing::Test {
protected:
    UnitValues()
    {
        for (auto& cell : campaign->unit_map.write_cells()) cell = nullptr;
    }

    Country& country(int id) { return *campaign->country_array.item(id); }
    Research& research(int country_id) { return *country(country_id).research; }

    // A unit of the type for the country, at full strength with the country's combat values, on (x, y).
    template <class T = Unit>
    std::shared_ptr<T> place(int country_id, int type, int x, int y)
    {
        auto unit = fixtures::unit(country(country_id), type, "Unit " + std::to_string(type));
        campaign->unit_map.put(unit, x, y);
        auto typed = std::dynamic_pointer_cast<T>(unit);
        EXPECT_TRUE(typed) << "type " << type << " is not of the class asked for";
        return typed;
    }

    std::shared_ptr<Campaign> campaign = fixtures::small_campaign();
    std::unique_ptr<Game> game = fixtures::game_of(campaign);
};

} // namespace qvk::testing
