#include "game/messages/ChatMessages.h"

#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/messages/CChatPipeline.h"
#include "game/messages/CGameMsgHandlers.h"
#include "game/mode/CGameMode.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"

#include <string>

CChatPipeline& CGameMode::GetChatPipeline()
{
    if (!m_chatPipeline)
        m_chatPipeline = std::make_unique<CChatPipeline>(*this);
    return *m_chatPipeline;
}

namespace ChatMessagesRows
{

struct ChatChannelRow
{
    int msg;
    CChatPipeline::Channel channel;
};

constexpr ChatChannelRow kChatChannels[] = {
    {6, CChatPipeline::PUBLIC},
    {66, CChatPipeline::PARTY},
    {129, CChatPipeline::GUILD},
    {254, CChatPipeline::LINKLESS},
};

constexpr int kNameFoundText = 485;
constexpr int kNameMissingText = 486;
constexpr uint32_t kNameResultColour = 0xFFFF00;
constexpr int kNameResultChatKind = 4;

} // namespace ChatMessagesRows

void InstallChatMessages(CGameMsgHandlers& handlers)
{
    namespace R = ChatMessagesRows;
    using A = intptr_t;
    for (const R::ChatChannelRow& row : R::kChatChannels)
        handlers.SetHandler(row.msg, [channel = row.channel](CGameMode& mode, A, A, A, A) {
            mode.GetChatPipeline().SendChat(channel);
            return 0;
        });
    handlers.SetHandler(289, [](CGameMode& mode, A, A, A, A) {
        mode.GetChatPipeline().SendClanChat();
        return 0;
    });
    handlers.SetHandler(11, [](CGameMode& mode, A a, A, A, A) {
        mode.GetChatPipeline().SendWhisper(reinterpret_cast<const char*>(a));
        return 0;
    });
    handlers.SetHandler(31, [](CGameMode& mode, A a, A, A, A) {
        mode.GetChatPipeline().SendEmotion(static_cast<int>(a));
        return 0;
    });
    handlers.SetHandler(33, [](CGameMode& mode, A, A, A, A) {
        mode.GetChatPipeline().UnlockEmotion();
        return 0;
    });
    handlers.SetHandler(165, [](CGameMode& mode, A a, A, A, A) {
        mode.GetChatPipeline().SendPerformanceLine(static_cast<int>(a));
        return 0;
    });
    // The answer to a name look-up, shown only while the status notices are on.
    handlers.SetHandler(CGameMode::MSG_SHOW_NAME_QUERY_RESULT, [](CGameMode&, A a, A b, A, A) {
        if (g_sessionMgr.m_noticeToggle != 1 || (b != 0 && b != 1) || !a)
            return 0;
        const std::string line = FormatMsgText(MsgStr(b == 0 ? R::kNameMissingText : R::kNameFoundText),
                                               {reinterpret_cast<const char*>(a)});
        g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(line.c_str()), R::kNameResultColour, 0,
                            R::kNameResultChatKind);
        return 0;
    });
}
