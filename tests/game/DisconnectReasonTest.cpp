// The map server's reason for cutting the connection (0x0081): the box the player reads
// before the program ends.
#include "app/CModeMgr.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/packets/CPacketDispatch.h"
#include "ui/UIMessageBox.h"
#include "ui/UIWindowMgr.h"

#include "tests/game/NumberedMsgStrings.h"
#include "tests/support/CModeMgrAccess.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{

// The box 0x0081 leaves, taken from the window manager.
std::string ReasonBox(CGameMode& mode, int reason)
{
    g_windowMgr.m_msgBoxWnd = nullptr;
    // No current mode: the box's modal wait ends at once.
    TestAccess<CModeMgr>::Reset(g_modeMgr);
    EXPECT_TRUE(CPacketDispatch::Instance().Dispatch(
        mode, PacketReader(PacketWriter(0x0081).U8(static_cast<uint32_t>(reason)).Done())));
    EXPECT_EQ(g_modeMgr.IsRunning(), 0) << "the program ends after reason " << reason;
    const auto* box = dynamic_cast<const UIMessageBox*>(g_windowMgr.m_msgBoxWnd);
    const std::string text = box ? box->Text() : std::string("(no box)");
    g_windowMgr.m_msgBoxWnd = nullptr;
    g_windowMgr.RemoveAllWindows();
    return text;
}

std::string Expected(int msgId, int reason)
{
    return std::string(MsgStr(msgId)) + "(" + std::to_string(reason) + ")";
}

} // namespace

TEST(DisconnectReason, EachReasonShowsItsMessageWithTheCodeAndTheProgramEnds)
{
    ScopedDataFolder data;
    NumberedMsgStrings strings(data);
    ScopedRestore<int> service{g_serviceType, 0};
    CGameMode mode;
    const struct
    {
        int reason, msgId;
    } cases[] = {
        {0, 3},      {1, 4},      {2, 5},      {3, 241},  {4, 264},  {5, 305},   {9, 529},
        {10, 530},   {110, 1589}, {113, 2021}, {115, 2347},
        // Codes the table does not name read as reason 0's message, with their own code.
        {6, 3},      {11, 3},     {15 + 1, 3}, {114, 3},  {255, 3},
    };
    // The messages differ, so a row that names its neighbour's message shows.
    std::set<std::string> texts;
    for (const auto& c : cases)
        texts.insert(MsgStr(c.msgId));
    EXPECT_EQ(texts.size(), 11u);
    for (const auto& c : cases)
        EXPECT_EQ(ReasonBox(mode, c.reason), Expected(c.msgId, c.reason)) << "reason " << c.reason;

    // Reason 15 has its message only on service 4; elsewhere the box falls back to 1816.
    EXPECT_EQ(ReasonBox(mode, 15), MsgStr(1816));
    g_serviceType = 4;
    EXPECT_EQ(ReasonBox(mode, 15), Expected(579, 15));

    TestAccess<CModeMgr>::Reset(g_modeMgr);
    g_windowMgr.RemoveAllWindows();
}
