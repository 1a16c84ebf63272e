// The sanitizer build's settings, compiled into every test program so that ctest and a direct run of a
// test program agree: leaks inside the system libraries named in lsan.supp are not the game's to mend.
extern "C" const char* __lsan_default_options()
{
    return "suppressions=\"" QVK_SOURCE_DIR "/tests/lsan.supp\":print_suppressions=0";
}
