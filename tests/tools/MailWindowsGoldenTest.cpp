// The mail windows as the running client draws them on a virtual X display at 800 x 600
// with the sample data's pictures and texts: the mailbox with six letters (unread and
// read, known and unknown senders, vodo and items attached) and the letter count, the
// reading window with five attachments and its vodo, and the compose window with a
// checked receiver; each is compared with a golden picture.
// Skipped where no virtual X server can be started.
#include "tests/tools/SampleArchive.h"
#include "tools/sampledata/SampleData.h"

#include "contents/CRodexMailStore.h"
#include "controls/text/UIEditCtrl_Custom.h"
#include "controls/text/UIRodexEditCtrl3.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/math/NSystemTime.h"
#include "game/mode/GameModeGlobals.h"
#include "session/CSessionMgr.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/mail/UIRodexComposeWnd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

constexpr const char* kMailWindowsReady = "mail_windows_golden_ready";

class MailWindowsGoldenMode : public GoldenScreenMode
{
public:
    MailWindowsGoldenMode() : GoldenScreenMode(kMailWindowsReady, 3) {}

protected:
    // Six letters of the general box and seven held in all.
    void Place() override
    {
        CRodexMailStore& store = *g_rodexMailStore;
        store.Clear();
        const struct
        {
            int64_t id;
            uint8_t read, flags;
            int known;
            const char* sender;
            const char* title;
            int64_t secondsLeft;
        } letters[] = {
            {2001, 0, 0x08, 1, "Guide", "Welcome to Sampleton", 30 * 86400},
            {2002, 0, 0x06, 1, "Tessaly", "A gift for the road", 6 * 86400},
            {2003, 0, 0x00, 0, "Stranger", "Cheap vodo here", 2 * 86400},
            {2004, 1, 0x04, 1, "Orwen", "The east field", 5 * 3600 + 30},
            {2005, 1, 0x02, 0, "Pell", "About the puffling", 20 * 60 + 30},
            {2006, 1, 0x00, 1, "Orwen", "<NR>Field report", 3 * 86400},
        };
        for (const auto& l : letters)
        {
            CRodexMailStore::MailEntry& e = (*store.GetBox(0))[l.id];
            e.mailId = l.id;
            e.read = l.read;
            e.typeFlags = l.flags;
            e.knownSender = l.known;
            e.sender = l.sender;
            e.title = l.title;
            e.expiry = NSystemTime::NowSeconds() + l.secondsLeft;
        }
        store.m_currentBox = 0;
        g_mailStatusValue = 7;
        UIWindow* inbox = Show(WID_RODEX_INBOX);
        store.m_listComplete = 1;
        if (inbox)
        {
            inbox->SendMsg(nullptr, 23);
            inbox->Move(180, 125);
        }
    }
    void PlaceScene(int scene) override
    {
        CRodexMailStore& store = *g_rodexMailStore;
        if (scene == 1)
        {
            // The gift, read: five items and 1,234 vodo.
            CRodexMailStore::MailEntry* e = store.Find(0, 2002);
            if (e)
            {
                e->body = "A little vodo and a few things for your first days. Spend them well!";
                e->itemCount = 5;
                e->vodo = 1234;
            }
            store.m_currentMailId = 2002;
            g_sessionMgr.ClearMailAttachItems();
            const int items[][4] = {
                {501, 3, 0, 0}, {7001, 5, 3, 0}, {4001, 1, 6, 0}, {4002, 2, 6, 0}, {1201, 1, 5, 2}};
            for (const auto& it : items)
            {
                ITEM_RECORD item;
                item.SetItemId(it[0]);
                item.count = it[1];
                item.typeCode = it[2];
                item.grade = static_cast<int16_t>(it[3]);
                item.identified = true;
                g_sessionMgr.PutMailAttachItem(item);
            }
            if (UIWindow* w = Show(WID_RODEX_CONTENTS))
            {
                w->SendMsg(nullptr, 23);
                w->Move(200, 100);
            }
            return;
        }
        // A letter to Orwen being written.
        store.m_receiverName = "Orwen";
        store.m_receiverId = 150001;
        store.m_receiverJob = 7;
        store.m_receiverLevel = 42;
        if (auto* w = dynamic_cast<UIRodexComposeWnd*>(Show(WID_RODEX_COMPOSE)))
        {
            w->SendMsg(nullptr, CRodexMailStore::kReceiverMsg);
            w->TitleEdit()->SetText("Meet at the well");
            w->BodyEdit()->SetText(
                "Dear Orwen,\r\nthe east field is quiet. Shall we meet at the well at noon?");
            w->BodyEdit()->MoveCaretToEnd();
            w->Move(200, 100);
        }
    }

private:
    // The window made and shown; every other window the start made is hidden.
    static UIWindow* Show(int id)
    {
        UIWindow* shown = g_windowMgr.MakeWindow(id);
        for (UIWindow* w : g_windowMgr.m_windowList)
            w->SetShow(w == shown ? 1 : 0);
        return shown;
    }
};

std::string MailWindowsGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(MailWindowsGolden, InboxReadingAndComposeMatchTheGoldenPictures)
{
    DPakFixture pak;
    for (const SampleData::File& file : SampleArchive::Files())
        pak.Add(file.name, file.bytes, 0);
    ExpectClientScreensMatchGoldens(
        800, 600, pak, []() -> CMode* { return new MailWindowsGoldenMode; }, kMailWindowsReady,
        {MailWindowsGolden("mail_inbox.png"), MailWindowsGolden("mail_reading.png"),
         MailWindowsGolden("mail_compose.png")});
}
