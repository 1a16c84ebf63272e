// A callable reference calls the callable it was made from, with its arguments and its result, and never
// copies it: what the callable changes, the caller sees.
#include <gtest/gtest.h>

#include <string>

#include "support/function_ref.h"

namespace qvk {
namespace function_ref_test {

struct CountingCallable {
    int* copies;
    int calls = 0;
    CountingCallable(int* c) : copies(c) {}
    CountingCallable(const CountingCallable& other) : copies(other.copies), calls(other.calls) { ++*copies; }
    int operator()(int a, int b)
    {
        ++calls;
        return a * 10 + b;
    }
};

int apply(FunctionRef<int(int, int)> f, int a, int b) { return f(a, b); }

TEST(FunctionRef, CallsTheCallableItRefersToWithoutCopyingIt)
{
    int copies = 0;
    CountingCallable callable(&copies);
    EXPECT_EQ(apply(callable, 4, 2), 42);
    EXPECT_EQ(apply(callable, 1, 7), 17);
    EXPECT_EQ(callable.calls, 2);
    EXPECT_EQ(copies, 0);
}

TEST(FunctionRef, PassesReferencesThroughAndConvertsTheResult)
{
    std::string seen;
    auto append = [&](const std::string& text, std::string& out) {
        out += text;
        seen = out;
        return text.size();
    };
    FunctionRef<long(const std::string&, std::string&)> ref(append);
    std::string out = "ab";
    EXPECT_EQ(ref("cd", out), 2);
    EXPECT_EQ(out, "abcd");
    EXPECT_EQ(seen, "abcd");
}

} // namespace function_ref_test
} // namespace qvk
