// The short texts of the frame: the date line, the turn clock, the experience medals and number.
#include <gtest/gtest.h>

#include "support/draw_text_routines.h"
#include "window/panels/panel_texts.h"

namespace qvk {
namespace panel_texts_test {

// The setting is cut to a whole number before the call, so 1.9 becomes 1 and still puts the day
// first, while 0 and 2 both put the month first.
TEST(PanelTexts, TheDateFormatSettingPutsTheDayOrTheMonthFirst)
{
    struct Case {
        float setting;
        const char* text;
    };
    for (Case c : {Case{1.0f, "3. September 1939"}, Case{1.9f, "3. September 1939"}, Case{0.0f, "September 3, 1939"},
                   Case{2.0f, "September 3, 1939"}})
        EXPECT_EQ(date_line(3, "September", 1939, int32_t(c.setting)), c.text) << c.setting;
}

TEST(PanelTexts, TheTurnClockShowsMinutesAndSecondsPinkInTheLastMinute)
{
    struct Case {
        int32_t minutes, seconds;
        std::optional<std::string> text;
        ColorRef color;
    };
    // The two trailing blanks belong to the text. Pink begins below 1:00, which is itself still
    // grey. At 75 minutes only the blanks remain, and a negative minute or second gives no text at
    // all.
    const Case cases[] = {
        {4, 7, "4:07  ", soft_grey_font_color},
        {12, 30, "12:30  ", soft_grey_font_color},
        {0, 5, "0:05  ", pink_font_color},
        {0, 9, "0:09  ", pink_font_color},
        {1, 0, "1:00  ", soft_grey_font_color},
        {75, 0, "  ", soft_grey_font_color},
        {-1, 20, std::nullopt, 0},
        {0, -3, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const std::optional<ClockText> clock = turn_clock_text(c.minutes, c.seconds);
        // A mismatch must end the test here, because the lines below read both optionals once the
        // clock is known to hold a value.
        ASSERT_EQ(clock.has_value(), c.text.has_value()) << c.minutes << ":" << c.seconds;
        if (!clock) continue;
        EXPECT_EQ(clock->text, *c.text);
        EXPECT_EQ(clock->color, c.color) << c.minutes << ":" << c.seconds;
    }
}

TEST(PanelTexts, EachThirdOfAnExperiencePointRaisesOneMedal)
{
    struct Case {
        float experience;
        std::array<int32_t, 5> levels;
    };
    // Levels run from 1 to 4, and a medal fills before the next one starts. 4.7 holds 14 thirds:
    // twelve fill four medals and the other two lift the fifth to 3. 0.33 already counts as a
    // third, though 0.33 * 3 is just under 1, and 9.0 stays at the top levels.
    const Case cases[] = {
        {0.0f, {1, 1, 1, 1, 1}},  {0.32f, {1, 1, 1, 1, 1}}, {0.33f, {2, 1, 1, 1, 1}}, {1.0f, {4, 1, 1, 1, 1}},
        {1.33f, {4, 2, 1, 1, 1}}, {4.7f, {4, 4, 4, 4, 3}},  {5.0f, {4, 4, 4, 4, 4}},  {9.0f, {4, 4, 4, 4, 4}},
    };
    for (const Case& c : cases) EXPECT_EQ(experience_medal_levels(c.experience), c.levels) << c.experience;
}

TEST(PanelTexts, TheComputersBonusShowsOnTwoMedals)
{
    // Unlike experience, the bonus is tested in halves: 0.5 lifts a medal to 2, and the full point
    // takes it straight to 4.
    const std::pair<float, std::array<int32_t, 2>> cases[] = {
        {0.0f, {1, 1}}, {0.5f, {2, 1}}, {1.0f, {4, 1}}, {1.5f, {4, 2}}, {2.0f, {4, 4}}};
    for (const auto& [bonus, levels] : cases) EXPECT_EQ(bonus_medal_levels(bonus), levels) << bonus;
}

TEST(PanelTexts, TheExperienceNumberHasOneDecimalWhenShortElseTwo)
{
    const std::pair<float, const char*> cases[] = {{1.5f, "1.5"},    {2.0f, "2.0"}, {1.25f, "1.25"},
                                                   {0.333f, "0.33"}, {3.0f, "3.0"}, {0.5f, "0.5"}};
    for (auto [experience, text] : cases) EXPECT_EQ(experience_number(experience), text) << experience;
    // The general form drops a zero decimal that the experience number keeps: 3.0 gives "3" here
    // but "3.0" above.
    EXPECT_EQ(general_number(1.5), "1.5");
    EXPECT_EQ(general_number(3.0), "3");
}

} // namespace panel_texts_test
} // namespace qvk
