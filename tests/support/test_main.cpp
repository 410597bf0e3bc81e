// The main() of the test programs without windows.
#include "tests/support/run_status.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RunStatus(RUN_ALL_TESTS());
}
