#pragma once

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "contents/CCaptchaPicture.h"
#include "contents/CRodexMailStore.h"
#include "contents/CRouletteData.h"
#include "contents/CRoulletteMgr.h"
#include "data/quest/CRenewQuestMgr.h"
#include "game/handlers/ContentPacketHooks.h"
#include "game/mode/GameModeHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIMessageBox.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowMgr.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// Windows that keep every message they are sent (number and first two values).
class ContentWindowRecorder
{
public:
    struct Message
    {
        int window = 0;
        int msg = 0;
        intptr_t a = 0, b = 0;
    };
    explicit ContentWindowRecorder(std::initializer_list<int> ids) : m_ids(ids)
    {
        for (int id : m_ids)
        {
            g_windowMgr.DeleteWindow(id);
            UIWindowFactory::Register(id, [this, id](const UIWindowIdRow&) { return new Wnd(this, id); });
        }
    }
    ~ContentWindowRecorder()
    {
        for (int id : m_ids)
        {
            g_windowMgr.DeleteWindow(id);
            TestAccess<UIWindowFactory>::Remove(id);
        }
    }
    ContentWindowRecorder(const ContentWindowRecorder&) = delete;
    ContentWindowRecorder& operator=(const ContentWindowRecorder&) = delete;
    // The messages of one window as "msg(a,b)" in order.
    std::vector<std::string> Of(int window) const
    {
        std::vector<std::string> out;
        for (const Message& m : messages)
            if (m.window == window)
                out.push_back(std::to_string(m.msg) + "(" + std::to_string(m.a) + "," + std::to_string(m.b) + ")");
        return out;
    }
    std::vector<Message> messages;

private:
    class Wnd : public UIWindow
    {
    public:
        Wnd(ContentWindowRecorder* owner, int id) : m_owner(owner), m_id(id) {}
        int64_t SendMsg(UIWindow*, int msg, intptr_t a, intptr_t b, intptr_t, intptr_t) override
        {
            m_owner->messages.push_back({m_id, msg, a, b});
            return 0;
        }

    private:
        ContentWindowRecorder* m_owner;
        int m_id;
    };
    std::vector<int> m_ids;
};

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
        g_roulletteMgr = CRoulletteMgr();
        g_renewQuestMgr = CRenewQuestMgr();
        g_macroDetectorPicture.Reset();
        g_captchaPreviewPicture.Reset();
        g_captchaRegisterPicture.Reset();
        g_sessionMgr.ClearMailAttachItems();
    }

    testsupport::ManualClock clock{100000};
    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks, GameModeHooks()};
    ScopedRestore<ContentPacketHooks> contentHooks{g_contentPacketHooks, ContentPacketHooks()};
    ScopedRestore<int> account{g_sessionMgr.m_accountId, 2000001};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    NumberedMsgStrings texts;
    ContentWindowRecorder recorder;
};
