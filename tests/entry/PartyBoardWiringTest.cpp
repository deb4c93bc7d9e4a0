// The party board's replies as the wired client meets them: a page opens the closed board,
// a join that passes goes to the game mode with the master's ids and closes the apply
// window, and an entry gone from the board closes it too.
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/ManagerSingletons.h"
#include "contents/adventureragency/CAdventurerAgencyMgr.h"
#include "session/CSessionMgr.h"
#include "tests/entry/WiredChild.h"
#include "ui/UIWindowMgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

namespace
{

constexpr int kBoardWindow = 324;
constexpr int kApplyWindow = 345;
constexpr int kMsgJoinParty = 265;

// A game mode that keeps the join requests it is asked to send.
class JoinRecordingMode : public CMode
{
public:
    int SendMsg(int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d) override
    {
        if (msg != kMsgJoinParty)
            return CMode::SendMsg(msg, a, b, c, d);
        ++joins;
        accountId = a ? *reinterpret_cast<const uint32_t*>(a) : 0;
        charId = b ? *reinterpret_cast<const uint32_t*>(b) : 0;
        return 0;
    }

    int joins = 0;
    uint32_t accountId = 0;
    uint32_t charId = 0;
};

const SAsyncWorkResult kDone{"success", true};

TEST(PartyBoardWiring, RepliesOpenTheBoardAndAJoinGoesToTheGameModeWithTheMastersIds)
{
    const std::string problems = InWiredChild(
        []
        {
            ManagerStep* step = FindManagerStep("CAdventurerAgencyMgr");
            if (!step || !step->create || !step->create())
                return std::string("the party board manager was not made");
            CAdventurerAgencyMgr* mgr = CAdventurerAgencyMgr::GetInstance();
            std::ostringstream out;
            JoinRecordingMode mode;
            g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME);
            g_sessionMgr.m_baseLevel = 55;

            mgr->OnLoadPartyList(kDone, R"({"data":[{"AID":7}],"totalPage":3})");
            if (!g_windowMgr.GetWindow(kBoardWindow))
                out << "a page reply did not open the closed board\n";

            if (!g_windowMgr.MakeWindow(kApplyWindow))
                return std::string("the apply window did not open");
            mgr->OnLoadPartyInfo(kDone, R"({"data":[{"AID":9,"GID":8,"MinLV":50,"MaxLV":60}]})");
            if (mode.joins != 1 || mode.accountId != 9 || mode.charId != 8)
                out << "the join went " << mode.joins << " times, with " << mode.accountId << " and " << mode.charId
                    << "\n";
            if (g_windowMgr.GetWindow(kApplyWindow))
                out << "the apply window stayed after the join\n";

            g_windowMgr.MakeWindow(kApplyWindow);
            mgr->OnLoadPartyInfo(kDone, R"({"data":[]})");
            if (g_windowMgr.GetWindow(kApplyWindow))
                out << "the apply window stayed for an entry that is gone\n";
            if (mode.joins != 1)
                out << "an entry that is gone was joined\n";

            g_windowMgr.DeleteWindow(kBoardWindow);
            g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
            CAdventurerAgencyMgr::DestroyInstance();
            return out.str();
        });
    EXPECT_EQ(problems, "");
}

} // namespace
