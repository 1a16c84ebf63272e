/*
 * Checks how failures are caught, named, logged and shown, and which of them end the program.
 * Failures that may end the process run in a forked child; the parent then compares its exit code
 * with the log, the noted events and the standard error left in a temporary folder. An engine
 * guard writes a line and passes the failure on, while a window guard reports it and normally ends
 * the program with 1. A failure's code is looked up in the sound table first, then in the drawing
 * table, and the name found replaces the text. The child's clock is fixed, so whole log lines can
 * be compared exactly.
 */
#include <gtest/gtest.h>

#include <sys/utsname.h>

#include <string>
#include <vector>

#include "child_process.h"
#include "fixtures/recording_windows.h"
#include "platform/platform_error.h"
#include "platform/sound_device.h"
#include "platform/surface.h"
#include "support/direct_x_error_names.h"
#include "support/error_log.h"
#include "support/failure.h"
#include "temporary_folder.h"

namespace qvk {
namespace error_log_test {

using testing::ChildEnd;
using fixtures::ReportRecordingWindow;

// 7 March 2026, 0:05:03 in the morning: the log writes the hour as 12.
const clock::LocalTime night{2026, 3, 7, 0, 5, 3};
// Has to be kept in step with night above. The month comes first and both date fields are padded,
// so 7 March gives 03/07, while the hour would not be padded.
const std::string night_stamp = "03/07/2026 12:05:03";

// Begins the lines written through the window, sound failures excepted. The system version is
// asked from the running machine, so the tests pass on any kernel; the display mode and program
// version are fixed text and must match what the child's window reports.
std::string full_prefix()
{
    return "[" + night_stamp + "; " + operating_system_version() + "; 1024x768x32(1); v1.00]\t";
}

// Begins the lines of the engine guards and of sound failures, which carry the time alone.
std::string short_prefix() { return "[" + night_stamp + "]\t"; }

// The readers are meant for use after run() has returned, when the child has ended and its files
// are complete. A file that was never written reads as an empty string, which the tests use to
// show that nothing was logged.
class ErrorLogTest : public ::testing::Test {
protected:
    // One folder serves all children of a test. The log is appended to, so a test that starts
    // several children removes ERROR between them.
    testing::TemporaryFolder folder;

    // Exit code 0 means the body returned, 1 that reporting a failure ended the program, and 91
    // that an exception escaped the body. Variables changed by the body stay in the child; only
    // files and the exit code reach the parent.
    ChildEnd run(const std::function<void()>& body) { return testing::run_in_child(folder.native(), night, body); }
    std::string log() const { return testing::file_text(folder.native() / "ERROR" / "errorlog.txt"); }
    std::string events() const { return testing::file_text(folder.native() / "events.txt"); }
    std::string errors() const { return testing::file_text(folder.native() / "stderr.txt"); }
};

// Hours 0 and 12 both become 12, and 13 becomes 1. No morning or afternoon mark is written, so
// 0:05:03 and 12:05:03 give the same text. Only the hour goes without a leading zero.
TEST(LogDateTime, TwelveHourClockWithoutLeadingZeroAndTwoDigitFields)
{
    struct Case {
        int hour;
        int minute;
        int second;
        const char* text;
    } cases[] = {
        {0, 5, 3, "01/02/1999 12:05:03"},   {1, 0, 0, "01/02/1999 1:00:00"},  {9, 5, 3, "01/02/1999 9:05:03"},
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
    // rfind from position 0 tests for a prefix: the short version must be the beginning of the
    // release the kernel reports.
    EXPECT_EQ(std::string(names.release).rfind(operating_system_version(), 0), 0u);
}

TEST(ErrorNames, TablesAsBuilt)
{
    const ErrorNameTable& draw = direct_draw_error_names();
    const ErrorNameTable& sound = direct_sound_error_names();
    // Both calls must give the same object: the table is returned by reference, not built anew for
    // each caller.
    EXPECT_EQ(&draw, &direct_draw_error_names());
    EXPECT_EQ(draw.size(), 114u); // 115 rows, code 0 twice
    EXPECT_EQ(sound.size(), 16u);

    // The rows cover codes held by one table, by both and by neither. Code 0 stands twice among
    // the drawing rows, and the name that remains is ddenumret_cancel.
    struct Case {
        uint32_t code;
        const char* draw_name; // "" when the table has none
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
        // The codes are written unsigned because those from 0x80000000 up do not fit a signed
        // literal. The cast keeps the bits, so 0x80004005 becomes the negative key the tables use.
        int32_t code = static_cast<int32_t>(c.code);
        // The first character of an empty string is its terminator, so this asks whether the row
        // expects a name in the table.
        EXPECT_EQ(draw.contains(code), *c.draw_name != 0) << std::hex << c.code;
        EXPECT_EQ(sound.contains(code), *c.sound_name != 0) << std::hex << c.code;
        EXPECT_EQ(error_name(draw, code), *c.draw_name ? c.draw_name : "Unspecified Errors");
        EXPECT_EQ(error_name(sound, code), *c.sound_name ? c.sound_name : "Unspecified Errors");
    }
}

// One failure passes through four guards. Each engine guard adds its line and throws on, and the
// window's guard ends the program, so "went on" is never noted.
TEST_F(ErrorLogTest, ThreeRulesLevelsThenTheWindowEndTheProgram)
{
    ChildEnd end = run([] {
        ReportRecordingWindow window;
        auto level_3 = [] { guarded_engine("level_3", [] { throw Failure("Index out of range"); }); };
        auto level_2 = [&] {
            // The guard hands back what its body returns, here an int; the other levels return
            // nothing, and the same guard serves both.
            return guarded_engine("level_2", [&] {
                level_3();
                return 2;
            });
        };
        auto level_1 = [&] { guarded_engine("level_1", [&] { level_2(); }); };
        guarded_window(window, "on_menu_command", [&] { level_1(); });
        fixtures::note_event("went on");
    });
    // Checked first, because a child killed by a signal has no exit code and would only show as
    // -1.
    ASSERT_TRUE(end.exited);
    EXPECT_EQ(end.exit_code, 1);
    // The innermost level comes first, since lines are written as the failure travels outwards.
    // Lines in the log end with a carriage return and a line feed, those in the event list with a
    // line feed only.
    EXPECT_EQ(log(), short_prefix() + "FAILED(level_3):  Index out of range\r\n" + short_prefix() +
                         "FAILED(level_2):  Index out of range\r\n" + short_prefix() +
                         "FAILED(level_1):  Index out of range\r\n" + full_prefix() +
                         "FAILED(on_menu_command):  Index out of range\r\n");
    // The order counts: the box is shown first, then the game is stored, and the window is
    // destroyed last, just before the exit.
    EXPECT_EQ(events(), "box stop [Error] FAILED(on_menu_command):  Index out of range\n"
                        "store_error_saved_game\n"
                        "on_destroy\n");
}

// log_error_engine only writes its line. It neither throws nor ends the program, so both calls are
// made and the child ends with 0.
TEST_F(ErrorLogTest, LinesAreAppendedToAnExistingLog)
{
    folder.write("ERROR\\errorlog.txt", "earlier line\r\n");
    ChildEnd end = run([] {
        log_error_engine("calculate_supply", "first");
        log_error_engine("calculate_fog_of_war", "first");
    });
    EXPECT_EQ(end.exit_code, 0);
    EXPECT_EQ(log(), "earlier line\r\n" + short_prefix() + "FAILED(calculate_supply):  first\r\n" + short_prefix() +
                         "FAILED(calculate_fog_of_war):  first\r\n");
}

// Three outcomes: a code that is passed over without a trace, one that is logged and shown but
// survived, and one that ends the program. A code missing from the drawing table is of the last
// kind, under the name "Unspecified Errors". The last column is read only for codes that are
// logged and survived.
TEST_F(ErrorLogTest, DirectXCodes)
{
    struct Case {
        uint32_t code;
        const char* line; // nullptr: nothing is written
        bool ends;
        bool die_error_raised;
    } cases[] = {
        {0, nullptr, false, false},
        {0x80004001, nullptr, false, false},
        {0x8876021C, "dderr_wasstilldrawing", false, false},
        {0x887601C2, "dderr_surfacelost", true, true},
        {0x88760096, "dderr_invalidrect", true, true},
        {0x88760249, "dderr_cantcreatedc", true, true},
        {0x88760003, "Unspecified Errors", true, false},
    };
    for (const Case& c : cases) {
        // Both files would otherwise still hold the previous case's output, and the silent codes
        // need an empty log to prove anything.
        std::filesystem::remove_all(folder.native() / "ERROR");
        std::filesystem::remove(folder.native() / "events.txt");
        ChildEnd end = run([&] {
            ReportRecordingWindow window;
            window.die_error_raised = true; // a non-fatal code clears it again
            window.log_direct_x_error("draw_map_to_screen", static_cast<int32_t>(c.code));
            fixtures::note_event(std::string("returned ") + (window.die_error_raised ? "1" : "0"));
        });
        std::string code = std::to_string(c.code);
        EXPECT_EQ(end.exit_code, c.ends ? 1 : 0) << code;
        // A silent code leaves die_error_raised as it was, hence "returned 1". Only the survived
        // code that is logged clears it.
        if (!c.line) {
            EXPECT_EQ(log(), "") << code;
            EXPECT_EQ(events(), "returned 1\n") << code;
            continue;
        }
        EXPECT_EQ(log(), full_prefix() + "DIRECTX FAILED(draw_map_to_screen):  " + c.line + "\r\n") << code;
        std::string box = std::string("box information [draw_map_to_screen] DIRECTX FAILED:  ") + c.line + "\n";
        // A fatal code never gets back to the caller, so on_destroy stands where "returned" would
        // be. The box is an information box, and no saved game is stored, unlike with an ordinary
        // failure.
        EXPECT_EQ(events(),
                  box + (c.ends ? "on_destroy\n" : std::string("returned ") + (c.die_error_raised ? "1" : "0") + "\n"))
            << code;
    }
}

// 0x80004005 is dserr_generic in the sound table and dderr_generic in the drawing table. The sound
// table is asked first, so even a failed Blt is logged as a sound failure, with the short prefix.
TEST_F(ErrorLogTest, ACodeThatBothTablesHoldIsASoundFailure)
{
    ChildEnd end = run([] {
        ReportRecordingWindow window;
        guarded_window(window, "on_paint", [] { throw Failure("Blt failed", static_cast<int32_t>(0x80004005u)); });
    });
    EXPECT_EQ(end.exit_code, 1);
    EXPECT_EQ(log(), short_prefix() + "DIRECTSOUND FAILED(on_paint):  dserr_generic\r\n");
    EXPECT_EQ(events(), "box information [on_paint] DIRECTSOUND FAILED:  dserr_generic\non_destroy\n");
}

// check_result throws a failure that carries the code. The guard logs the name found for that
// code, and the text "Blt failed" appears nowhere in the log.
TEST_F(ErrorLogTest, AFatalDisplayFailureEndsTheProgramUnderItsName)
{
    ChildEnd end = run([] {
        ReportRecordingWindow window;
        guarded_window(window, "on_timer", [] { check_result(result_code::surface_lost, "Blt failed"); });
    });
    EXPECT_EQ(end.exit_code, 1);
    EXPECT_EQ(log(), full_prefix() + "DIRECTX FAILED(on_timer):  dderr_surfacelost\r\n");
}

// Ties the platform's own result constants to the names in the log: a constant whose value changed
// would be found under another name, or under none.
TEST(ErrorNames, ThePlatformsResultsAreNamedAsTheLogWritesThem)
{
    struct Case {
        int32_t result;
        const char* name;
    } cases[] = {
        {SoundResult::control_unavailable, "dserr_controlunavail"},
        {SoundResult::invalid_parameter, "dserr_invalidparam"},
        {SoundResult::invalid_call, "dserr_invalidcall"},
        {SoundResult::bad_format, "dserr_badformat"},
        {SoundResult::buffer_lost, "dserr_bufferlost"},
        {DDERR_GENERIC, "dserr_generic"}, // the sound table is asked first
        {DDERR_INVALIDPARAMS, "dderr_invalidparams"},
        {DDERR_INVALIDMODE, "dderr_invalidmode"},
        {DDERR_INVALIDRECT, "dderr_invalidrect"},
        {DDERR_NOCOLORKEY, "dderr_nocolorkey"},
        {DDERR_OUTOFVIDEOMEMORY, "dderr_outofvideomemory"},
        {DDERR_SURFACELOST, "dderr_surfacelost"},
        {DDERR_PRIMARYSURFACEALREADYEXISTS, "dderr_primarysurfacealreadyexists"},
        {DDERR_CANTCREATEDC, "dderr_cantcreatedc"},
        {DDERR_NOEXCLUSIVEMODE, "dderr_noexclusivemode"},
    };
    for (const Case& c : cases) {
        // Picks the table in the same order as the window's guard does, sound before drawing,
        // which matters for codes that both tables hold.
        const ErrorNameTable& table =
            direct_sound_error_names().contains(c.result) ? direct_sound_error_names() : direct_draw_error_names();
        EXPECT_EQ(error_name(table, c.result), c.name);
    }
}

// A PlatformError with a code is treated like a Failure with one: the name from the drawing table
// is logged in place of the long text.
TEST_F(ErrorLogTest, AFailedDisplayCallOfThePlatformIsLoggedUnderItsName)
{
    ChildEnd end = run([] {
        ReportRecordingWindow window;
        guarded_window(window, "initialize_surfaces", [] {
            throw PlatformError("CreateSurface: a primary surface exists already", DDERR_PRIMARYSURFACEALREADYEXISTS);
        });
    });
    EXPECT_EQ(end.exit_code, 1);
    EXPECT_EQ(log(), full_prefix() + "DIRECTX FAILED(initialize_surfaces):  dderr_primarysurfacealreadyexists\r\n");
}

// With a code the sound table knows, the failure gets its name and the short prefix. Without a
// code it is an ordinary failure, logged with its own text and the full prefix.
TEST_F(ErrorLogTest, APlatformFailureIsLoggedUnderItsSoundNameOrItsText)
{
    ChildEnd end = run([] {
        ReportRecordingWindow window;
        guarded_window(window, "play_sound", [] { throw PlatformError("Play failed", result_code::buffer_lost); });
    });
    EXPECT_EQ(end.exit_code, 1);
    EXPECT_EQ(log(), short_prefix() + "DIRECTSOUND FAILED(play_sound):  dserr_bufferlost\r\n");

    // The second child would otherwise append to the first one's log.
    std::filesystem::remove_all(folder.native() / "ERROR");
    end = run([] {
        ReportRecordingWindow window;
        guarded_window(window, "make", [] { throw PlatformError("No video device"); });
    });
    EXPECT_EQ(end.exit_code, 1);
    EXPECT_EQ(log(), full_prefix() + "FAILED(make):  No video device\r\n");
}

TEST_F(ErrorLogTest, WithoutADisplayTheBoxGoesToStandardError)
{
    ChildEnd end = run([] {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        // Takes away the responder that run_in_child installed, which would answer the box and
        // note it as an event. Without it the box takes its real path, and with no display that
        // ends at standard error.
        set_message_box_responder({});
        ReportRecordingWindow window;
        guarded_window(window, "on_paint", [] { throw Failure("Out of range"); });
    });
    EXPECT_EQ(end.exit_code, 1);
    // Searches for the text instead of comparing the whole, since other output may stand in
    // standard error too.
    EXPECT_NE(errors().find("Error: FAILED(on_paint):  Out of range"), std::string::npos) << errors();
}

// The inner guard logs the code by name and survives it, then throws the failure on without its
// code. If the code were still there, the outer guard would write a second DIRECTX line; instead
// it logs "Blt failed" as an ordinary failure and ends the program.
TEST_F(ErrorLogTest, ASurvivableDisplayFailureGoesOnAsAnOrdinaryFailure)
{
    ChildEnd end = run([] {
        ReportRecordingWindow window;
        guarded_window(window, "on_left_button_down", [&] {
            guarded_window(window, "draw_unit_box", [] { check_result(result_code::was_still_drawing, "Blt failed"); });
        });
    });
    EXPECT_EQ(end.exit_code, 1);
    EXPECT_EQ(log(), full_prefix() + "DIRECTX FAILED(draw_unit_box):  dderr_wasstilldrawing\r\n" + full_prefix() +
                         "FAILED(on_left_button_down):  Blt failed\r\n");
    EXPECT_EQ(events(), "box information [draw_unit_box] DIRECTX FAILED:  dderr_wasstilldrawing\n"
                        "box stop [Error] FAILED(on_left_button_down):  Blt failed\n"
                        "store_error_saved_game\non_destroy\n");
}

// 12345 is not in the sound table. The failure still ends the program, with an information box and
// no stored game.
TEST_F(ErrorLogTest, AnUnknownSoundCodeIsUnspecified)
{
    ChildEnd end = run([] {
        ReportRecordingWindow window;
        window.log_direct_sound_error("sound: make", 12345);
    });
    EXPECT_EQ(end.exit_code, 1);
    EXPECT_EQ(log(), short_prefix() + "DIRECTSOUND FAILED(sound: make):  Unspecified Errors\r\n");
    EXPECT_EQ(events(), "box information [sound: make] DIRECTSOUND FAILED:  Unspecified Errors\non_destroy\n");
}

TEST_F(ErrorLogTest, AnUnwritableLogStillShowsTheBoxAndEndsWithOne)
{
    // A plain file under the folder's name keeps the log from being created, so each line must go
    // to standard error instead.
    folder.write("ERROR", "a file where the log folder belongs");
    ChildEnd end = run([] {
        ReportRecordingWindow window;
        guarded_engine("calculate_supply", [] { return 0; });
        guarded_window(window, "on_menu_command",
                       [] { guarded_engine("handle_end_turn", [] { throw Failure("No campaign"); }); });
    });
    EXPECT_EQ(end.exit_code, 1);
    EXPECT_EQ(events(), "box stop [Error] FAILED(on_menu_command):  No campaign\n"
                        "store_error_saved_game\non_destroy\n");
    // The local string has the same name as the fixture's method and hides it, so the method is
    // called through this.
    std::string errors = this->errors();
    EXPECT_NE(errors.find(short_prefix() + "FAILED(handle_end_turn):  No campaign"), std::string::npos) << errors;
    EXPECT_NE(errors.find(full_prefix() + "FAILED(on_menu_command):  No campaign"), std::string::npos) << errors;
}

// Failures come up while another is being reported. The one from storing goes to standard error
// only and does not stop on_destroy from being called. The one from destroying gets its log line,
// but no second box, no second store and no further destroy.
TEST_F(ErrorLogTest, AFailingDestroyHandlerWhileReportingEndsTheProgramOnce)
{
    ChildEnd end = run([] {
        ReportRecordingWindow window;
        // Runs when the reporting of the on_timer failure destroys the window, so this guard is
        // entered while the outer one is still at work.
        window.during_destroy = [&] { guarded_window(window, "on_destroy", [] { throw Failure("Release failed"); }); };
        window.during_store = [] { throw Failure("Disk full"); };
        guarded_window(window, "on_timer", [] { throw Failure("Out of range"); });
    });
    EXPECT_EQ(end.exit_code, 1);
    EXPECT_EQ(log(), full_prefix() + "FAILED(on_timer):  Out of range\r\n" + full_prefix() +
                         "FAILED(on_destroy):  Release failed\r\n");
    EXPECT_EQ(events(), "box stop [Error] FAILED(on_timer):  Out of range\n"
                        "store_error_saved_game\non_destroy\n");
    std::string errors = this->errors();
    EXPECT_NE(errors.find("store_error_saved_game failed while a failure was reported: Disk full"), std::string::npos)
        << errors;
}

// When the failing handler is on_destroy itself, the guard shows the box and stores the game but
// leaves out the call to on_destroy, which would fail again. The event list therefore ends with
// the store.
TEST_F(ErrorLogTest, AFailingDestroyHandlerIsNotCalledAgain)
{
    ChildEnd end = run([] {
        ReportRecordingWindow window;
        guarded_window(window, "on_destroy", [] { throw Failure("Release failed"); });
    });
    EXPECT_EQ(end.exit_code, 1);
    EXPECT_EQ(log(), full_prefix() + "FAILED(on_destroy):  Release failed\r\n");
    EXPECT_EQ(events(), "box stop [Error] FAILED(on_destroy):  Release failed\nstore_error_saved_game\n");
}

// log_error_and_report returns to its caller, so "went on" is noted and the child ends with 0. The
// game is stored before the box is shown, the other way round from a failure that ends the
// program.
TEST_F(ErrorLogTest, ReportAndGoOn)
{
    ChildEnd end = run([] {
        ReportRecordingWindow window;
        // Storing ERROR.sav fails the same way: its report writes a line and does not start another copy.
        window.during_store = [&] { window.log_error_and_report("store", "File was not writable"); };
        window.log_error_and_report("store", "File was not writable");
        fixtures::note_event("went on");
    });
    EXPECT_EQ(end.exit_code, 0);
    std::string line = full_prefix() + "FAILED(store):  File was not writable\r\n";
    // One line comes from the call itself and an equal one from the failure while storing. The
    // event list still has a single store and a single box.
    EXPECT_EQ(log(), line + line);
    EXPECT_EQ(events(), "store_error_saved_game\nbox stop [Error] FAILED(store):  File was not writable\nwent on\n");
}

// The guard logs an exception of any type and throws it on unchanged, so each catch here names the
// original type. If one changed its type, it would escape the body and the child would end with
// 91. A thrown int and an empty text both become "unknown failure".
TEST_F(ErrorLogTest, FailuresWithoutTextAndOtherExceptions)
{
    ChildEnd end = run([] {
        try {
            guarded_engine("a", [] { throw 42; });
        } catch (int) {}
        try {
            guarded_engine("b", [] { throw std::runtime_error("vector::at"); });
        } catch (const std::runtime_error&) {}
        try {
            guarded_engine("c", [] { throw Failure(""); });
        } catch (const Failure&) {}
    });
    EXPECT_EQ(end.exit_code, 0);
    EXPECT_EQ(log(), short_prefix() + "FAILED(a):  unknown failure\r\n" + short_prefix() +
                         "FAILED(b):  vector::at\r\n" + short_prefix() + "FAILED(c):  unknown failure\r\n");
}

TEST(Failure, CarriesTextAndCode)
{
    Failure plain("Out of range");
    EXPECT_EQ(plain.text(), "Out of range");
    // The code is optional: a failure made from text alone has none, which is not the same as
    // having code 0.
    EXPECT_FALSE(plain.code().has_value());
    Failure coded("Blt failed", result_code::surface_lost);
    EXPECT_EQ(coded.code(), result_code::surface_lost);
    // Result 0 is success and throws nothing.
    EXPECT_NO_THROW(check_result(0, "fine"));
    try {
        check_result(result_code::buffer_lost, "Play failed");
        // Reached only when check_result does not throw; without it the test would pass with
        // nothing caught.
        FAIL();
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.text(), "Play failed");
        EXPECT_EQ(failure.code(), result_code::buffer_lost);
    }
    // Without a failure the guard simply returns the body's value.
    EXPECT_EQ(guarded_engine("random_integer", [] { return 7; }), 7);
}

} // namespace error_log_test
} // namespace qvk
