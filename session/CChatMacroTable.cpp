#include "session/CChatMacroTable.h"

#include "foundation/file/CRegistryKey.h"
#include "foundation/text/MsgStringTable.h"

#include <cstring>

namespace
{

// The messages of the ten defaults (548 is not among them) and the slash words that the
// built-in message table gives them.
constexpr int kDefaultMessages[CChatMacroTable::kCount] = {544, 545, 546, 547, 549, 550, 551, 552, 553, 554};
constexpr const char* kDefaultWords[CChatMacroTable::kCount] = {
    "/!",
    "/?",
    "/\xB1\xE2\xBB\xDD", // "/기쁨"
    "/\xC7\xCF\xC6\xAE", // "/하트"
    "/\xB6\xA1",         // "/땀"
    "/\xBE\xC6\xC7\xCF", // "/아하"
    "/\xC2\xA5\xC1\xF5", // "/짜증"
    "/\xC8\xAD",         // "/화"
    "/\xB5\xB7",         // "/돈"
    "/...",
};

// Largest value read from the store for a macro; anything larger is not a macro.
constexpr uint32_t kMaxStoredBytes = 4096;

bool ReadMacro(const CRegistryKey& key, const char* name, std::string* text)
{
    uint32_t size = 0;
    if (!key.QuerySize(name, &size) || size == 0 || size > kMaxStoredBytes)
        return false;
    std::vector<char> buffer(size);
    if (!key.QueryTyped(name, platform::kRegSz, buffer.data(), size))
        return false;
    const size_t length = strnlen(buffer.data(), buffer.size());
    if (length == 0 || length > CChatMacroTable::kMaxBytes)
        return false;
    text->assign(buffer.data(), length);
    return true;
}

} // namespace

void CChatMacroTable::LoadChatMacros(const std::string& clientKey)
{
    m_chatMacroTexts.assign(kCount, std::string());
    for (int i = 0; i < kCount; ++i)
        m_chatMacroTexts[size_t(i)] = MsgStr(kDefaultMessages[i]);

    CRegistryKey key;
    if (key.Open(platform::kHiveLocalMachine, (clientKey + "\\ShortCutList").c_str()))
    {
        for (int i = 0; i < kCount; ++i)
        {
            const char name[2] = {static_cast<char>('0' + i), 0};
            std::string text;
            if (ReadMacro(key, name, &text))
                m_chatMacroTexts[size_t(i)] = text;
        }
    }
    for (int i = 0; i < kCount; ++i)
        if (m_chatMacroTexts[size_t(i)] == kDefaultWords[i])
            m_chatMacroTexts[size_t(i)] = MsgStr(kDefaultMessages[i]);
}

bool CChatMacroTable::HaveChatMacrosChanged(const std::vector<std::string>& saved) const
{
    if (saved.empty())
        return true;
    for (size_t i = 0; i < size_t(kCount); ++i)
    {
        const std::string& mine = i < m_chatMacroTexts.size() ? m_chatMacroTexts[i] : std::string();
        const std::string& theirs = i < saved.size() ? saved[i] : std::string();
        if (mine != theirs)
            return true;
    }
    return false;
}

void CChatMacroTable::SetText(int index, const std::string& text)
{
    if (index < 0 || index >= kCount)
        return;
    if (m_chatMacroTexts.size() < static_cast<size_t>(kCount))
        m_chatMacroTexts.resize(kCount);
    m_chatMacroTexts[static_cast<size_t>(index)] = text;
}
