#pragma once

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "contents/CCaptchaPicture.h"
#include "contents/CRodexMailStore.h"
#include "contents/CRouletteData.h"
#include "data/CRenewQuestMgr.h"
#include "game/handlers/ContentPacketHooks.h"
#include "game/mode/GameModeHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"
#include "ui/UIMessageBox.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/ItemWindowRecorder.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// A game mode on a small map for the mail, roulette, quest, captcha and shop packets:
// packets in through the dispatch, numbered message strings, the windows the packets
// address recording what they are sent, and the stores emptied before and after.
class ContentPacketsFixture : public testing::Test
{
protected:
    using Bytes = std::vector<uint8_t>;

    ContentPacketsFixture(std::initializer_list<int> windows, const std::map<int, std::string>& conversions = {})
        : texts(map.data, conversions), recorder(windows)
    {
        EmptyStores();
    }
    ~ContentPacketsFixture() override { EmptyStores(); }

    void Run(const Bytes& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }
    static std::vector<std::string> Lines() { return NumberedMsgStrings::TakeLines(); }
    std::vector<std::string> Of(int window) const { return recorder.Of(window); }
    void ClearMessages() { recorder.messages.clear(); }
    static std::string BoxText()
    {
        const auto* box = dynamic_cast<const UIMessageBox*>(g_windowMgr.m_msgBoxWnd);
        return box ? box->Text() : std::string();
    }

    static void EmptyStores()
    {
        g_rodexMailStore->Clear();
        *g_rouletteData = CRouletteData();
        g_renewQuestMgr = CRenewQuestMgr();
        g_macroDetectorPicture.Reset();
        g_captchaPreviewPicture.Reset();
        g_captchaRegisterPicture.Reset();
        g_sessionMgr.ClearMailAttachItems();
    }

    platform::ManualClock clock{100000};
    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks, GameModeHooks()};
    ScopedRestore<ContentPacketHooks> contentHooks{g_contentPacketHooks, ContentPacketHooks()};
    ScopedRestore<int> account{g_sessionMgr.m_accountId, 2000001};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    NumberedMsgStrings texts;
    ItemWindowRecorder recorder;
};
