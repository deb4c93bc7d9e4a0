// Every message the login answers can show has a text of its own in the built-in set, so a
// player of service type 0 reads why a login failed instead of "NO MSG".
#include "app/login/LoginMessageTable.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/text/MsgStringDefaults.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{

// The ids the login tables answer for every code a server can send.
std::set<int> LoginAnswerIds()
{
    std::set<int> ids;
    for (int code = 0; code <= 6000; ++code)
        if (const int id = LoginMessageTable::Refusal(code))
            ids.insert(id);
    for (int code = 0; code <= 255; ++code)
    {
        ids.insert(LoginMessageTable::ShortRefusal(code, false));
        ids.insert(LoginMessageTable::ShortRefusal(code, true));
        ids.insert(LoginMessageTable::DisconnectReason(code));
        ids.insert(LoginMessageTable::EntryRefused(code));
        ids.insert(LoginMessageTable::MakeRefused(code));
        ids.insert(LoginMessageTable::DeleteRefused(code, 0));
        ids.insert(LoginMessageTable::DeleteRefused(code, 1));
        ids.insert(LoginMessageTable::DeleteResult(code));
        ids.insert(LoginMessageTable::DeleteReservation(code));
    }
    for (int code = 0; code <= 1000; code += 100)
    {
        ids.insert(LoginMessageTable::SignInAnswer(code, true));
        ids.insert(LoginMessageTable::SignInAnswer(code, false));
    }
    ids.erase(0); // codes without a box
    return ids;
}

int Conversions(const std::string& text)
{
    int n = 0;
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '%')
        {
            if (text[i + 1] != '%')
                ++n;
            ++i;
        }
    return n;
}

} // namespace

TEST(LoginMessageTexts, EveryAnswerOfTheLoginTablesHasABuiltInText)
{
    const std::set<int> ids = LoginAnswerIds();
    EXPECT_GT(ids.size(), 80u);
    for (const int id : ids)
        EXPECT_NE(BuiltInMsgString(id), nullptr) << "message " << id;
}

TEST(LoginMessageTexts, TheLoginScreensTextsAndTheirConversionsAreThere)
{
    const int saved = g_serviceType;
    g_serviceType = 0;
    LoadMsgStringTable();
    // Texts filled in by the login (the conversion count is what the caller passes), the
    // crowd words, the server list's tags, the away text and the slot menu entries.
    const struct
    {
        int id;
        int conversions;
    } cases[] = {{449, 1},  {809, 1},  {810, 1},  {823, 1},  {1380, 1}, {1429, 1}, {3453, 2}, {825, 0},
                 {826, 0},  {827, 0},  {828, 0},  {829, 0},  {482, 0},  {940, 0},  {2163, 0}, {2164, 0},
                 {2165, 0}, {3150, 0}, {3258, 0}, {3261, 0}, {3264, 0}, {457, 0},  {2346, 0}};
    for (const auto& c : cases)
    {
        const std::string text = MsgStr(c.id);
        EXPECT_NE(text, "NO MSG") << c.id;
        EXPECT_EQ(Conversions(text), c.conversions) << c.id << ": " << text;
    }
    EXPECT_EQ(std::string(MsgStr(1752)), platform::CodePage::FromUtf8("일회용 비밀번호 확인에 실패하였습니다.", 949));
    g_serviceType = saved;
    LoadMsgStringTable();
}
