// The country, unit and rule tables of the sample data: read as written, and faults named by file and line.
#include "countries.h"
#include "rule_tables.h"

#include "temporary_folder.h"

#include <gtest/gtest.h>

namespace tables_test {

// The folder comes from the build as a macro holding a string literal. It has no closing slash, so
// every use adds "/" and the file name.
const std::string source = QVK_SAMPLE_DATA_SOURCE;

TEST(SampleTables, CountriesAreReadInIdOrder)
{
    auto countries = qvk::sample::read_countries(source + "/countries.txt");
    // The size is asserted, not just expected, so a short table ends the test here before any
    // index below reaches past its end.
    ASSERT_EQ(countries.size(), 46u);
    EXPECT_EQ(countries[5].name, "Germany");
    EXPECT_EQ(countries[5].alignment, qvk::Alignment::axis);
    EXPECT_EQ(countries[5].flag_pattern, "cross");
    EXPECT_EQ(countries[5].flag_colours.size(), 3u);
    EXPECT_EQ(countries[10].controller, 5); // Austria, held by Germany
    EXPECT_EQ(countries[33].name, "Poland");
    EXPECT_EQ(countries[33].activation, 100);
}

TEST(SampleTables, UnitsAndRulesAreReadAsWritten)
{
    auto rules = qvk::sample::read_rule_tables(source + "/units.txt", source + "/rules.txt");
    // 22 units means indices 0 to 21, so units[21] below is the last one.
    ASSERT_EQ(rules.units.size(), 22u);
    EXPECT_EQ(rules.units[10].name, "Tank group");
    EXPECT_EQ(rules.units[10].cost, 250);
    EXPECT_EQ(rules.units[21].name, "Amphibious transport");
    EXPECT_FLOAT_EQ(rules.units[14].attack[4], 4.0f);
    EXPECT_EQ(rules.section("terrain_defence").size(), 19u);
    EXPECT_EQ(rules.section("research").size(), 18u);
    ASSERT_EQ(rules.weather_zones.size(), 6u);
    EXPECT_EQ(rules.weather_zones[4].name, "North Africa");
    EXPECT_EQ(rules.weather_zones[4].climate, 2);
    // Winter in Scandinavia: the sea freezes.
    EXPECT_EQ(rules.weather_zones[2].chances[3][9], 50);
}

TEST(SampleTables, FaultsNameTheFileAndLine)
{
    qvk::testing::TemporaryFolder folder;
    // The good tables are read as text, so a case can spoil one file and pass the other on
    // unchanged.
    const std::string units = qvk::file_system::read_file(qvk::file_system::game_path(source + "/units.txt"));
    const std::string rules = qvk::file_system::read_file(qvk::file_system::game_path(source + "/rules.txt"));
    struct Case {
        std::string units, rules, message;
    };
    // The first case adds a row of too few values after the last line. The expected number 36
    // holds only while units.txt has 35 lines, so adding or removing a line there changes it.
    const Case cases[] = {
        {units + "22 Extra 1 1 1\n", rules, "units.txt:36: too few values"},
        {"# no units\n", rules, "expected the 22 unit types 0 to 21"},
        {units, "1 2 3\n" + rules, "values before the first [section]"},
        {units, "[economy]\n1\n", "no section [weather_zones]"},
    };
    for (const auto& c : cases) {
        // Both files are written anew for each case, so nothing spoiled by the case before
        // remains.
        folder.write("units.txt", c.units);
        folder.write("rules.txt", c.rules);
        try {
            qvk::sample::read_rule_tables((folder.native() / "units.txt").string(),
                                          (folder.native() / "rules.txt").string());
            ADD_FAILURE() << "no fault found for " << c.message;
        } catch (const std::runtime_error& e) {
            // Only a part of the text is compared, since the whole message may also carry the
            // temporary folder's path.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    folder.write("countries.txt", "1 E #C8A46A plain:#FFFFFF 2 1 1 1 100 180 100 0 1 United Kingdom\n");
    // Here only the type of the exception counts, not its wording.
    EXPECT_THROW(qvk::sample::read_countries((folder.native() / "countries.txt").string()), std::runtime_error);
}

} // namespace tables_test
