/*
 * Checks the options record: its starting state, its setters, which side the computer plays, the
 * layout of its stored bytes, and its passwords. Besides reading the fields directly, several
 * tests look at the record's uncompressed stored stream, so a setter that touches a second stored
 * field is caught by counting the bytes that differ. Each test builds its own record and shares
 * nothing with the others.
 */
#include <gtest/gtest.h>

#include "support/options.h"
#include "support/stored_graph.h"

namespace qvk {
namespace options_test {

TEST(Options, NewRecordHasEverythingOffAndNoPasswords)
{
    Options o;
    for (bool flag :
         {o.fog_of_war, o.weather, o.undo_moves, o.allow_changes, o.production_delay, o.soft_build_limits, o.ai,
          o.hotseat, o.email, o.network, o.axis_ai, o.research, o.diplomacy, o.railheads, o.home_builds})
        EXPECT_FALSE(flag);
    EXPECT_EQ(o.difficulty, 0);
    EXPECT_EQ(o.computer_experience_bonus, 0.0f);
    EXPECT_FALSE(o.axis_password);
    EXPECT_FALSE(o.allied_password);
}

TEST(Options, EachSetterAssignsItsOneAttribute)
{
    // Pointers to members pair a setter with the field it must change, so one loop can run the
    // same check on each row. A new switch with a setter needs a row here to be covered.
    struct Case {
        const char* name;
        void (Options::*set)(bool);
        bool Options::*field;
    } cases[] = {
        {"ai", &Options::set_ai, &Options::ai},
        {"axis_ai", &Options::set_axis_ai, &Options::axis_ai},
        {"fog_of_war", &Options::set_fog_of_war, &Options::fog_of_war},
        {"weather", &Options::set_weather, &Options::weather},
        {"undo_moves", &Options::set_undo_moves, &Options::undo_moves},
        {"allow_changes", &Options::set_allow_changes, &Options::allow_changes},
        {"production_delay", &Options::set_production_delay, &Options::production_delay},
        {"soft_build_limits", &Options::set_soft_build_limits, &Options::soft_build_limits},
        {"research", &Options::set_research, &Options::research},
        {"diplomacy", &Options::set_diplomacy, &Options::diplomacy},
    };
    for (const Case& c : cases) {
        Options o;
        const auto before = uncompressed_stream(o);
        (o.*c.set)(true);
        EXPECT_TRUE(o.*c.field) << c.name;
        // Exactly one byte of the stored record changed.
        const auto after = uncompressed_stream(o);
        // The loop below indexes both streams by the first one's size, so unequal lengths must
        // stop the test here.
        ASSERT_EQ(before.size(), after.size());
        int changed = 0;
        for (size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
        EXPECT_EQ(changed, 1) << c.name;
    }
    Options o;
    o.set_difficulty(-2);
    o.set_computer_experience_bonus(1.5f);
    EXPECT_EQ(o.difficulty, -2);
    EXPECT_EQ(o.computer_experience_bonus, 1.5f);
}

TEST(Options, ComputerSide)
{
    Options o;
    EXPECT_FALSE(o.computer_plays_axis() || o.computer_plays_allies());
    // With ai on, axis_ai picks the side: off gives the computer the Allies, on gives it the Axis,
    // and not both.
    o.set_ai(true);
    EXPECT_TRUE(o.computer_plays_allies());
    o.set_axis_ai(true);
    EXPECT_TRUE(o.computer_plays_axis());
    EXPECT_FALSE(o.computer_plays_allies());
}

TEST(Options, StoredBodyIs31BytesAndBeginsWithTheExperienceBonus)
{
    Options o;
    o.set_computer_experience_bonus(2.0f);
    o.set_difficulty(1);
    const auto stream = uncompressed_stream(o);
    // One record, the root: identity, flags, compound count, then the 31-byte body.
    const std::string header = "1\n1\n0 OPTIONS 32 0\n";
    // The header text is 19 bytes, so the stream is 19 + 4 + 10 + 31 = 64 bytes long and the body
    // starts at offset 19 + 14 = 33.
    ASSERT_EQ(stream.size(), header.size() + 4 + 10 + 31);
    const uint8_t* body = stream.data() + header.size() + 14;
    // Copied rather than cast, because the body may start at an address that is not aligned for a
    // float.
    float bonus;
    std::memcpy(&bonus, body, 4);
    EXPECT_EQ(bonus, 2.0f);
    EXPECT_EQ(body[4], 1);
}

TEST(Options, PasswordsAreKeptAsSaltedHashesAndSurviveASave)
{
    const std::string typed = "Overlord-1944";
    Options o;
    o.axis_password = password_hash(typed);
    ASSERT_TRUE(o.axis_password);
    EXPECT_EQ(o.axis_password->find(typed), std::string::npos);
    EXPECT_NE(*o.axis_password, password_hash(typed)); // salted: a new hash each time
    EXPECT_TRUE(password_matches(o.axis_password, typed));
    EXPECT_FALSE(password_matches(o.axis_password, "overlord-1944"));
    EXPECT_TRUE(password_matches(o.allied_password, "anything")); // no password set

    auto copy = deep_copy(o);
    EXPECT_EQ(copy->axis_password, o.axis_password);
    EXPECT_FALSE(copy->allied_password);
    EXPECT_TRUE(password_matches(copy->axis_password, typed));
    const auto stream = uncompressed_stream(o);
    EXPECT_EQ(std::search(stream.begin(), stream.end(), typed.begin(), typed.end()), stream.end());

    // A hash with other cost settings (one a hostile file could ask for) is never checked.
    std::string costly = *o.axis_password;
    // Only the text from m= up to the first comma is swapped. The rest still belongs to the typed
    // password, so a refusal can come only from the changed setting.
    costly.replace(costly.find("m="), costly.find(',') - costly.find("m="), "m=4194304");
    EXPECT_FALSE(password_matches(costly, typed));
    EXPECT_FALSE(password_matches(std::string("not a hash"), typed));
}

} // namespace options_test
} // namespace qvk
