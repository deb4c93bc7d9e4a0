#pragma once

#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include "tests/game/RecordingChatWnd.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <map>
#include <string>

// Message strings of their own ("m" and the number, with the conversions given for some
// numbers), so that the lines can be told apart, and the chat window that keeps them.
// Everything goes back when it ends.
class NumberedMsgStrings
{
public:
    NumberedMsgStrings(ScopedDataFolder& data, const std::map<int, std::string>& conversions = {})
    {
        std::string texts;
        for (int id = 0; id < kMsgStringCount; ++id)
        {
            const auto it = conversions.find(id);
            texts += "m" + std::to_string(id) + (it != conversions.end() ? it->second : std::string()) + "#";
        }
        loaded = data.Write("data\\msgStringTable.txt", texts);
        g_serviceType = 1;
        LoadMsgStringTable();
        g_serviceType = 0;
        RecordingChatWnd::s_lines.clear();
        UIWindowFactory::Register(WID_NEW_CHAT, [](const UIWindowIdRow&) { return new RecordingChatWnd; });
        g_windowMgr.DeleteWindow(WID_NEW_CHAT);
        g_windowMgr.MakeWindow(WID_NEW_CHAT);
    }
    ~NumberedMsgStrings()
    {
        g_windowMgr.DeleteWindow(WID_NEW_CHAT);
        TestAccess<UIWindowFactory>::Remove(WID_NEW_CHAT);
        LoadMsgStringTable();
    }
    NumberedMsgStrings(const NumberedMsgStrings&) = delete;
    NumberedMsgStrings& operator=(const NumberedMsgStrings&) = delete;

    // The chat lines written since the last call, oldest first.
    static std::vector<std::string> TakeLines()
    {
        std::vector<std::string> out;
        for (const auto& l : RecordingChatWnd::s_lines)
            out.push_back(l.first);
        RecordingChatWnd::s_lines.clear();
        return out;
    }

    bool loaded = false;
};
