// The autoplay program when its games cannot be played: a play folder that cannot be made is said on the
// error output, with the folder and the reason, and the status is 1, in each way the program plays.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "fixtures/build_folders.h"
#include "temporary_folder.h"

namespace qvk::autoplay {
namespace autoplay_program_test {

TEST(AutoplayProgram, APlayFolderThatCannotBeMadeIsSaidAndFails)
{
    testing::TemporaryFolder folder;
    folder.write("not-a-folder", "");
    struct Temporary {
        std::string folder; // TMPDIR
        const char* said;   // what the error output says of it
    };
    const Temporary temporaries[] = {
        // A file: there is no temporary folder at all.
        {(folder.native() / "not-a-folder").string(), "no folder for temporary files"},
        // A folder in which the system makes no folder, not even for root.
        {"/proc", "cannot be made"},
    };
    const std::string build = fixtures::build_folder();
    for (const Temporary& temporary : temporaries)
        for (const char* options : {"--side-turns 1", "--reload-check 1 --side-turns 2", "--seeds 1-2 --jobs 2"}) {
            const std::string command = "TMPDIR='" + temporary.folder + "' '" + build + "/bin/autoplay' --data '" +
                                        build + "/data' " + options + " >'" + (folder.native() / "out.txt").string() +
                                        "' 2>'" + (folder.native() / "errors.txt").string() + "'";
            const int status = std::system(command.c_str());
            ASSERT_TRUE(WIFEXITED(status)) << options << ": ended by a signal";
            EXPECT_EQ(WEXITSTATUS(status), 1) << options;
            std::ifstream in(folder.native() / "errors.txt");
            std::stringstream errors;
            errors << in.rdbuf();
            const std::string what = temporary.folder + " " + options + ": " + errors.str();
            EXPECT_NE(errors.str().find("autoplay: "), std::string::npos) << what;
            EXPECT_NE(errors.str().find(temporary.folder), std::string::npos) << what;
            EXPECT_NE(errors.str().find(temporary.said), std::string::npos) << what;
            EXPECT_EQ(errors.str().find("terminate"), std::string::npos) << what;
        }
}

} // namespace autoplay_program_test
} // namespace qvk::autoplay
