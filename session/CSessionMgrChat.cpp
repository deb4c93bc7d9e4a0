#include "app/CClientConfig.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/AsciiCase.h"
#include "foundation/text/WordSplit.h"
#include "session/CSessionMgr.h"

bool CSessionMgr::IsEmotionCommand(const char* text) const
{
    if (!text || !m_sessionLua)
        return false;
    std::vector<std::string> words;
    SplitWords(words, text);
    if (words.empty())
        return false;
    std::string word = words[0];
    ToLowerAscii(word);
    int emotion = -1;
    return m_sessionLua->CallFunc("ReqEmotionByMsgStr", "s>d", word.c_str(), &emotion) && emotion >= 0;
}

int CSessionMgr::ParseChatCommand(const char* line, int* id, std::string args[3]) const
{
    return m_chatCommands.ParseChatCommand(line, id, args, m_chatCommandHost);
}

void CSessionMgr::LoadChatMacros()
{
    m_chatMacros.LoadChatMacros(g_clientConfig.registryKey);
}
