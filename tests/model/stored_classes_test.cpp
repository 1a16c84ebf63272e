// Every stored class of the game is known to the reader by its stored name, and an object of each class
// that has objects of its own survives a store and a read as itself.
#include <gtest/gtest.h>

#include <string>

#include "model/campaign_check.h"
#include "model/hq.h"
#include "model/stored_classes.h"
#include "support/stored_class.h"
#include "support/stored_graph.h"

namespace qvk {
namespace stored_classes_test {

std::shared_ptr<Stored> stored_and_read(const Stored& object)
{
    MemorySink sink;
    store_graph(object, sink);
    MemorySource source(sink.bytes);
    return retrieve_graph(source);
}

// Reads back a fresh object of the class; an empty text when it came back whole and as itself.
std::string read_back_fault(const ClassDescription& description)
{
    const std::shared_ptr<Stored> object = description.create();
    if (!object) return ""; // abstract: only its heirs have objects
    const std::shared_ptr<Stored> read = stored_and_read(*object);
    if (!read) return "nothing was read";
    if (&read->stored_class() != &description) return "it was read as " + read->stored_class().type_name();
    if (!same_graph(*object, *read)) return "its values changed";
    return "";
}

// The records of the map and unit model, the saved game and the play options.
// clang-format off
const char* const model_classes[] = {
    "ACTIVATION_1_EVENT", "ACTIVATION_2_EVENT", "ACTIVATION_3_EVENT", "AIR_FLEET", "ANNEXATION_EVENT",
    "CAMPAIGN", "CARRIER", "COMBAT_TARGET_STRUCT", "CONVOY_EVENT", "COUNTRY", "DAMAGE_STRUCT",
    "DATA_MAP_ENTRY", "DECISION_EVENT", "DIPLOMACY", "DIPLOMACY_EVENT", "ECONOMY", "ENGINEERS",
    "FORTIFICATION", "FREE_UNIT_EVENT", "GAME_OBJECT", "HQ", "HQ_STRUCT", "KILLS_STRUCT", "LAND_UNIT",
    "LOOP_CIRCUIT", "LOOP_EVENT", "LOSSES_STRUCT", "MAP_EDGE", "MAP_OBJECT", "MAP_PATH_POSITION",
    "MAP_POSITION", "MAP_TEXT", "MILITARY_STRENGTH_STRUCT", "MORALE", "OFFENSIVE_DEFENSIVE_POWER_STRUCT",
    "PARATROOPS", "PARTISAN_EVENT", "PLAN_EVENT", "POPUP_EVENT", "PRODUCTION_STRUCT", "PURCHASE_EVENT",
    "RAIDER_EDGE", "REINFORCE_REFORMATION_STRUCT", "REPLAY_STRUCT", "RESEARCH", "RESEARCH_EVENT", "RESOURCE",
    "RESOURCE_DATA", "RESOURCE_EVENT", "RESOURCE_STRUCT", "STRENGTH_EVENT", "SUB", "SUPPLY_EVENT",
    "SURRENDER_1_EVENT", "SURRENDER_2_EVENT", "TERRAIN", "TERRAIN_STRUCT", "TERRITORY_EVENT", "TILE",
    "TRANSPORT", "UNIT", "UNIT_BUILD_STRUCT", "UNIT_EVENT", "VICTORY_EVENT", "WAR_ENTRY_EVENT", "WEATHER",
    "SAVED_GAME", "OPTIONS",
};
// clang-format on

TEST(StoredClasses, EveryClassOfTheModelIsKnownAndReadsBack)
{
    for (const char* name : model_classes) {
        const auto known = stored_classes_named(name);
        ASSERT_EQ(known.size(), 1u) << name << " is not known to the reader";
        EXPECT_EQ(read_back_fault(*known.front()), "") << name;
    }
}

TEST(StoredClasses, EveryKnownClassReadsBackAsItself)
{
    int read = 0;
    for (const ClassDescription* description : all_stored_classes()) {
        if (description->is_generic() || description->is_array_storage()) continue;
        EXPECT_EQ(read_back_fault(*description), "") << description->type_name();
        read += description->create() != nullptr;
    }
    EXPECT_GE(read, int(std::size(model_classes)) - 4); // all but the abstract ones
}

// A sprite data file's root, a GAME_LIST of game objects, reads back as the list the game checks.
TEST(StoredClasses, ASpriteDataListReadsBackAsOne)
{
    SpriteDataList list;
    list.extend(std::make_shared<Hq>());
    const auto read = std::dynamic_pointer_cast<SpriteDataList>(stored_and_read(list));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->count(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<Hq>(read->i_th(1)));
}

TEST(StoredClasses, ASecondRegistrationChangesNothing)
{
    const size_t before = all_stored_classes().size();
    register_stored_classes();
    EXPECT_EQ(all_stored_classes().size(), before);
}

} // namespace stored_classes_test
} // namespace qvk
