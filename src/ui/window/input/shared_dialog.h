// One shared instance of a dialog class for the window's life: made at its first request and handed out
// again on every later one. A failed making is remembered and raised again; it is never tried twice.
#pragma once

#include <exception>
#include <memory>

namespace qvk {

template <class Dialog>
class SharedDialog {
public:
    Dialog& instance()
    {
        if (dialog_) return *dialog_;
        if (failure_) std::rethrow_exception(failure_);
        try {
            dialog_ = std::make_unique<Dialog>();
        } catch (...) {
            failure_ = std::current_exception();
            throw;
        }
        return *dialog_;
    }
    bool exists() const { return dialog_ != nullptr; }

private:
    std::unique_ptr<Dialog> dialog_;
    std::exception_ptr failure_;
};

} // namespace qvk
