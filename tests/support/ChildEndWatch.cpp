// The sanitizer reports of the children a test forked without ChildProcess (the isolated
// works of platform::Process that the code under test starts, the programs those start)
// fail the test they ran in: every forked child writes its reports into the program's folder
// (ChildReports), read at the end of each test. The children a test starts through
// ChildProcess are checked by it, from reports of their own.
//
// This source is compiled into each test program itself, so that the folder is named before
// any test forks.
#include "tests/support/ChildReports.h"

#include <gtest/gtest.h>

namespace
{

class ChildEndCheck : public testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo&) override
    {
        const std::string reports = ChildReports::TakeUnclaimed();
        if (ChildReports::HoldsFault(reports))
            ADD_FAILURE() << "a child process this test forked wrote a sanitizer report:\n" << reports;
    }
};

const bool g_watchInstalled = []
{
    ChildReports::WatchThisProgram();
    // A program started below a test leaves the folder to that test.
    if (ChildReports::OwnsProgramFolder())
        testing::UnitTest::GetInstance()->listeners().Append(new ChildEndCheck);
    return true;
}();

} // namespace
