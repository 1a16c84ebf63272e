// qvkgame: the game's entry point. It runs in the program folder (the data folder), as the game expects.
#include <cstdio>
#include <exception>

#include "platform/file_system.h"
#include "support/application_support.h"

int main()
{
    try {
        qvk::ApplicationSupport support;
        if (const auto failure = support.check_and_load_start_up_files()) {
            std::fprintf(stderr, "qvkgame: %s\n", failure->c_str());
            std::fprintf(stderr, "qvkgame: the game starts in its data folder (%s); scripts/run prepares build/data.\n",
                         qvk::file_system::native_path(support.program_folder()).c_str());
            return 1;
        }
        std::fputs("qvkgame: every start-up file is in place; the game's own start-up is not built yet.\n", stderr);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "qvkgame: %s\n", failure.what());
        return 1;
    }
}
