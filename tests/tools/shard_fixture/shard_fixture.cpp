// Cases for the shard runner's own test (gtest_shard_test.sh): each misbehaves only when the
// variable named in it is set, so one program serves every way a test program can end part-way.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

bool isSet(const char* name) { return std::getenv(name) != nullptr; }

TEST(Runner, A_Passes) {}
TEST(Runner, B_Skips) { GTEST_SKIP() << "skipped on purpose"; }
TEST(Runner, DISABLED_C_NeverRuns) { FAIL() << "a disabled case ran"; }
TEST(Runner, D_ExitsWithZero) {
    if (isSet("SHARD_FIXTURE_EXIT")) std::exit(0);
}
TEST(Runner, E_Aborts) {
    if (isSet("SHARD_FIXTURE_ABORT")) std::abort();
}
TEST(Runner, F_Fails) {
    if (isSet("SHARD_FIXTURE_FAIL")) FAIL() << "failed on purpose";
}
TEST(Runner, G_Passes) {}
TEST(Runner, H_Passes) {}
TEST(Runner, I_Passes) {}

}  // namespace
