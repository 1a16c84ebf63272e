#include <gtest/gtest.h>

#include <sys/utsname.h>

#include <string>
#include <vector>

#include "child_process.h"
#include "support/direct_x_error_names.h"
#include "support/error_log.h"
#include "support/failure.h"
#include "temporary_folder.h"

namespace qvk {
namespace {

using testing::ChildEnd;
using testing::RecordingWindow;

// 7 March 2026, 0:05:03 in the morning: the log writes the hour as 12.
const clock::LocalTime night{2026, 3, 7, 0, 5, 3};
const std::string night_stamp = "03/07/2026 12:05:03";

std::string full_prefix()
{
    return "[" + night_stamp + "; " + operating_system_version() + "; 1024x768x32(1); v1.00]\t";
}

std::string short_prefix()
{
    return "[" + night_stamp + "]\t";
}

class ErrorLogTest : public ::testing::Test {
protected:
    testing::TemporaryFolder folder;

    ChildEnd run(const std::function<void()>& body) { return testing::run_in_child(folder.native(), night, body); }
    std::string log() const { return testing::file_text(folder.native() / "ERROR" / "errorlog.txt"); }
    std::string events() const { return testing::file_text(folder.native() / "events.txt"); }
    std::string errors() const { return testing::file_text(folder.native() / "stderr.txt"); }
};

TEST(LogDateTime, TwelveHourClockWithoutLeadingZeroAndTwoDigitFields)
{
    struct Case {
        int hour;
        int minute;
        int second;
        const char* text;
    } cases[] = {
        {0, 5, 3, "01/02/1999 12:05:03"},  {1, 0, 0, "01/02/1999 1:00:00"},  {9, 5, 3, "01/02/1999 9:05:03"},
        {12, 40, 0, "01/02/1999 12:40:00"}, {13, 7, 9, "01/02/1999 1:07:09"}, {23, 59, 59, "01/02/1999 11:59:59"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(log_date_time_text({1999, 1, 2, c.hour, c.minute, c.second}), c.text) << c.hour;
    EXPECT_EQ(log_date_time_text({1999, 12, 31, 9, 5, 3}), "12/31/1999 9:05:03");
}

TEST(OperatingSystemVersion, KernelReleaseMajorMinorPatch)
{
    EXPECT_EQ(operating_system_version("6.8.0-45-generic"), "6.8.0");
    EXPECT_EQ(operating_system_version("5.15.153.1-microsoft-standard-WSL2"), "5.15.153");
    EXPECT_EQ(operating_system_version("6.1.0"), "6.1.0");
    EXPECT_EQ(operating_system_version("4.19"), "4.19");
    EXPECT_EQ(operating_system_version("6.10-rc3"), "6.10");
    EXPECT_EQ(operating_system_version(""), "0.0.0");

    utsname names{};
    ASSERT_EQ(uname(&names), 0);
    EXPECT_EQ(std::string(names.release).rfind(operating_system_version(), 0), 0u);
}

TEST(ErrorNames, TablesAsBuilt)
{
    const ErrorNameTable& draw = direct_draw_error_names();
    const ErrorNameTable& sound = direct_sound_error_names();
    EXPECT_EQ(&draw, &direct_draw_error_names());
    EXPECT_EQ(draw.size(), 114u);  // 115 rows, code 0 twice
    EXPECT_EQ(sound.size(), 16u);

    struct Case {
        uint32_t code;
        const char* draw_name;   // "" when the table has none
        const char* sound_name;
    } cases[] = {
        {0x887601C2, "dderr_surfacelost", ""},
        {0x88780096, "", "dserr_bufferlost"},
        {5, "dderr_invalidparams", ""},
        {0x88760005, "dderr_alreadyinitialized", ""},
        {0x80070057, "", "dserr_invalidparam"},
        {0, "ddenumret_cancel", "ds_ok"},
        {7, "dderr_outofmemory", "dserr_outofmemory"},
        {430, "", "dserr_nointerface"},
        {0x887601AE, "dderr_surfacebusy", ""},
        {0x8876021C, "dderr_wasstilldrawing", ""},
        {0x80004005, "dderr_generic", "dserr_generic"},
        {0x80004001, "dderr_unsupported", "dserr_unsupported"},
        {0x800401F0, "dderr_notinitialized", ""},
        {0x887600B6, "dderr_nosurfaceleft", ""},
        {0x887600AA, "dderr_no3_d", ""},
        {0x88760003, "", ""},
    };
    for (const Case& c : cases) {
        int32_t code = static_cast<int32_t>(c.code);
        EXPECT_EQ(draw.contains(code), *c.draw_name != 0) << std::hex << c.code;
        EXPECT_EQ(sound.contains(code), *c.sound_name != 0) << std::hex << c.code;
        EXPECT_EQ(error_name(draw, code), *c.draw_name ? c.draw_name : "Unspecified Errors");
        EXPECT_EQ(error_name(sound, code), *c.sound_name ? c.sound_name : "Unspecified Errors");
    }
}

TEST_F(ErrorLogTest, ThreeRulesLevelsThenTheWindowEndTheProgram)
{
    ChildEnd end = run([] {
        RecordingWindow window;
        auto level_3 = [] { guarded_engine("level_3", [] { throw Failure("Index out of range"); }); };
        auto level_2 = [&] { return guarded_engine("level_2", [&] { level_3(); return 2; }); };
        auto level_1 = [&] { guarded_engine("level_1", [&] { level_2(); }); };
        guarded_window(window, "on_menu_command", [&] { level_1(); });
        testing::note_event("went on");
    });
    ASSERT_TRUE(end.exited);
    EXPECT_EQ(end.exit_code, 1);
    EXPECT_EQ(log(), short_prefix() + "FAILED(level_3):  Index out of range\r\n" +
                         short_prefix() + "FAILED(level_2):  Index out of range\r\n" +
                         short_prefix() + "FAILED(level_1):  Index out of range\r\n" +
                         full_prefix() + "FAILED(on_menu_command):  Index out of range\r\n");
    EXPECT_EQ(events(), "box stop [Error] FAILED(on_menu_command):  Index out of range\n"
                        "store_error_saved_game\n"
                        "on_destroy\n");
}

} // namespace
} // namespace qvk
