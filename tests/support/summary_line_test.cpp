// Summary lines: the text followed by its country's id, written and read back.
#include "support/summary_line.h"

#include <gtest/gtest.h>

namespace qvk {
namespace summary_line_test {

TEST(SummaryLine, ReadsTheIdAtTheEndOfTheLine)
{
    const struct {
        const char* line;
        const char* text;
        int32_t id;
    } cases[] = {
        {"Germany occupies Denmark12", "Germany occupies Denmark", 12},
        {"Fortification completed: 5", "Fortification completed:", 5}, // a blank and a digit
        {"Allies liberate Norway32", "Allies liberate Norway", 32},
        {"Losses of the Axis3", "Losses of the Axis", 3},
        {"Neutral news0", "Neutral news", no_flag_id}, // 0 and 7 show no flag, and lose the digit
        {"Neutral news7", "Neutral news", no_flag_id},
        {"No country at all", "No country at all", no_flag_id},
        {"", "", no_flag_id},
        {"Past the last country 99", "Past the last country", no_flag_id},
        // A text that ends in a number, written with the blank before the id, keeps its number.
        {"Rockets reach level 3 5", "Rockets reach level 3", 5},
        {"The winter of 1942 12", "The winter of 1942", 12},
        // Written without the blank: the last two digits when they name a country from 10 on, else the last.
        {"The winter of 19425", "The winter of 194", 25},
        {"The winter of 19481", "The winter of 1948", 1},
        {"The winter of 19405", "The winter of 1940", 5},
    };
    for (const auto& c : cases) {
        const SummaryLine read = read_summary_line(c.line);
        EXPECT_EQ(read.text, c.text) << c.line;
        EXPECT_EQ(read.country_id, c.id) << c.line;
    }
}

TEST(SummaryLine, WrittenLinesReadBackAsTheyWereWritten)
{
    const struct {
        const char* text;
        int32_t id;
        const char* stored;
    } cases[] = {
        {"Germany occupies Denmark", 12, "Germany occupies Denmark12"}, // the form saved games hold
        {"Fortification completed: ", 5, "Fortification completed: 5"},
        {"Rockets reach level 3", 5, "Rockets reach level 3 5"},
        {"The winter of 1942", 45, "The winter of 1942 45"},
        {"1942", 1, "1942 1"},
    };
    for (const auto& c : cases) {
        const std::string stored = summary_line(c.text, c.id);
        EXPECT_EQ(stored, c.stored);
        const SummaryLine read = read_summary_line(stored);
        std::string text = c.text;
        while (!text.empty() && text.back() == ' ') text.pop_back();
        EXPECT_EQ(read.text, text) << stored;
        EXPECT_EQ(read.country_id, c.id) << stored;
    }
}

} // namespace summary_line_test
} // namespace qvk
