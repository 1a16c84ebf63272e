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
    // The temporary folder named is a file: nothing can be made in it.
    folder.write("not-a-folder", "");
    const std::string build = fixtures::build_folder();
    for (const char* options : {"--side-turns 1", "--reload-check 1 --side-turns 2", "--seeds 1-2 --jobs 2"}) {
        const std::string command = "TMPDIR='" + (folder.native() / "not-a-folder").string() + "' '" + build +
                                    "/bin/autoplay' --data '" + build + "/data' " + options + " >'" +
                                    (folder.native() / "out.txt").string() + "' 2>'" +
                                    (folder.native() / "errors.txt").string() + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << options << ": ended by a signal";
        EXPECT_EQ(WEXITSTATUS(status), 1) << options;
        std::ifstream in(folder.native() / "errors.txt");
        std::stringstream errors;
        errors << in.rdbuf();
        EXPECT_NE(errors.str().find("autoplay: "), std::string::npos) << options << ": " << errors.str();
        EXPECT_NE(errors.str().find("not-a-folder"), std::string::npos) << options << ": " << errors.str();
        EXPECT_EQ(errors.str().find("terminate"), std::string::npos) << options << ": " << errors.str();
    }
}

} // namespace autoplay_program_test
} // namespace qvk::autoplay
