#include <gtest/gtest.h>

// A small program for the tests of how a test program runs whole: two tests that pass, one that
// is disabled.
namespace {

TEST(Sample, Passes) {}
TEST(Sample, AlsoPasses) {}
TEST(Sample, DISABLED_WouldFail) { FAIL(); }

}  // namespace
