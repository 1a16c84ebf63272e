// qvkgame: the game's entry point. It runs in the program folder (the data folder), as the game expects.
#include <cstdio>

int main()
{
    std::fputs("qvkgame: the start-up of the game is not available yet.\n", stderr);
    return 1;
}
