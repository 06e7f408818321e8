#include "engine/core/ProcessState.h"

#include <gtest/gtest.h>

namespace {

// Every test starts and ends as a fresh process, so the binaries pass in any order and repeated.
class FreshProcessState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { engine::ProcessState::Reset(); }
    void OnTestEnd(const testing::TestInfo&) override { engine::ProcessState::Reset(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessState);
    return RUN_ALL_TESTS();
}
