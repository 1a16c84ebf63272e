#include "support/failure.h"

#include "platform/platform_error.h"
#include "support/error_log.h"
#include "support/error_reporter.h"

#include <exception>

namespace qvk {

void check_result(int32_t result, const std::string& text)
{
    if (result != 0) throw Failure(text, result);
}

namespace detail {

namespace {

struct CaughtFailure {
    std::string text;
    std::optional<int32_t> code;
};

// The failure being handled, with the result code of a failed display or sound call of the platform layer;
// a failure without a text is written as "unknown failure".
CaughtFailure caught_failure()
{
    CaughtFailure caught;
    try {
        throw;
    } catch (const Failure& failure) {
        caught = {failure.text(), failure.code()};
    } catch (const PlatformError& failure) {
        caught.text = failure.what();
        if (failure.result_code() != 0) caught.code = failure.result_code();
    } catch (const std::exception& failure) {
        caught.text = failure.what();
    } catch (...) {}
    if (caught.text.empty()) caught.text = "unknown failure";
    return caught;
}

} // namespace

void report_engine_failure(std::string_view routine) noexcept
{
    try {
        CaughtFailure caught = caught_failure();
        log_error_engine(std::string(routine), caught.text);
    } catch (...) {
        // The failure being passed on matters more than its log line.
    }
}

void report_window_failure(ErrorReporter& window, std::string_view routine)
{
    CaughtFailure caught = caught_failure();
    bool nested = error_report_in_progress();
    window.log_error(std::string(routine), caught.text, caught.code);
    // Still here: either a report is already under way, which ends the program once it is done, or the
    // display survived a failed call (a non-fatal display code). Both pass the failure on; the latter as an
    // ordinary failure, so the next window routine up reports it and ends the program.
    if (nested) throw;
    throw Failure(caught.text);
}

} // namespace detail

} // namespace qvk
