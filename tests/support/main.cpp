#include <gtest/gtest.h>

#include "engine/core/fault.h"

namespace {

// A test that provokes a fault on purpose takes the count itself.
class FailOnFaults : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    EXPECT_EQ(kivo::TakeFaultCount(), 0) << "faults were reported; see stderr";
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FailOnFaults);
  return RUN_ALL_TESTS();
}
