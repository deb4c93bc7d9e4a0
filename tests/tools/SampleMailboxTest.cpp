// The demo player's letters as the local map server answers the mailbox: the opening list
// as the client's mail store takes it, only newer letters on a second opening, and a
// letter read, emptied of its vodo (once), deleted and returned.
#include "tools/localserver/SampleMailbox.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "contents/CRodexMailStore.h"
#include "game/handlers/ContentPackets.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

std::vector<uint8_t> ListRequest(uint16_t id, int64_t general, int64_t returned, int64_t notice)
{
    return PacketWriter(id)
        .U64(static_cast<uint64_t>(general))
        .U64(static_cast<uint64_t>(returned))
        .U64(static_cast<uint64_t>(notice))
        .Done();
}

std::vector<uint8_t> LetterRequest(uint16_t id, int box, int64_t mailId)
{
    return PacketWriter(id).U8(static_cast<uint32_t>(box)).U64(static_cast<uint64_t>(mailId)).Done();
}

uint16_t MailboxAnswerId(const std::vector<uint8_t>& packet)
{
    return static_cast<uint16_t>(PacketReader(packet).U16(0));
}

// The mail store empty, and after the test also the letter's window a read letter opens and
// the attachments it leaves in the session: a later test of the program (a client forked
// from it for a golden picture) meets no letter window of this one.
struct StoreEmptied
{
    StoreEmptied() { g_rodexMailStore->Clear(); }
    ~StoreEmptied()
    {
        g_windowMgr.DeleteWindow(WID_RODEX_CONTENTS);
        g_sessionMgr.ClearMailAttachItems();
        g_rodexMailStore->Clear();
    }
};

} // namespace

TEST(SampleMailbox, TheOpeningListFillsTheMailStoreAndASecondOpeningOnlyNewerLetters)
{
    StoreEmptied emptied;
    SampleMailbox mailbox;
    int64_t money = 0;
    const auto answers = mailbox.Answer(ListRequest(0x0AC0, 0, 0, 0), &money);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_EQ(MailboxAnswerId(answers[0]), 0x0AC2);
    mail_packets::RecvMailList(PacketReader(answers[0]));
    EXPECT_EQ(g_rodexMailStore->m_listComplete, 1);
    size_t held = 0;
    for (const SampleMailbox::Letter& letter : mailbox.Letters())
    {
        const CRodexMailStore::MailEntry* e = g_rodexMailStore->Find(letter.box, letter.id);
        ASSERT_NE(e, nullptr) << letter.title;
        EXPECT_EQ(e->title, letter.title);
        EXPECT_EQ(e->sender, letter.sender);
        EXPECT_EQ(e->typeFlags, letter.flags);
        ++held;
    }
    EXPECT_EQ(held, 5u);
    EXPECT_EQ(g_rodexMailStore->m_unreadCount, 3);

    // Holding the newest of each box: the last part comes with no letter.
    const auto again = mailbox.Answer(ListRequest(0x0AC0, 1003, 1005, 1004), &money);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].size(), 5u);
    EXPECT_EQ(money, 0);
}

TEST(SampleMailbox, LettersAreReadTakenDeletedAndReturned)
{
    SampleMailbox mailbox;
    int64_t money = 100;
    const struct
    {
        std::vector<uint8_t> request;
        std::vector<uint16_t> answers;
        int64_t money;
    } steps[] = {
        {LetterRequest(0x09EA, 0, 1002), {0x0B63}, 100},
        {PacketWriter(0x09F1).U64(1002).U8(0).Done(), {0x09F2}, 1334},
        // A second take finds no vodo left: a refusal, no money.
        {PacketWriter(0x09F1).U64(1002).U8(0).Done(), {0x09F2}, 1334},
        {LetterRequest(0x09F5, 0, 1001), {0x09F6}, 1334},
        {LetterRequest(0x09F5, 0, 1001), {}, 1334},
        {PacketWriter(0x0B98).U32(1003).Done(), {0x0B99}, 1334},
        {PacketWriter(0x0A08).Text("Orwen", 24).Done(), {0x0A12}, 1334},
        {PacketWriter(0x0B63).Done(), {}, 1334},
    };
    for (const auto& step : steps)
    {
        std::vector<uint16_t> ids;
        for (const std::vector<uint8_t>& answer : mailbox.Answer(step.request, &money))
            ids.push_back(MailboxAnswerId(answer));
        EXPECT_EQ(ids, step.answers) << MailboxAnswerId(step.request);
        EXPECT_EQ(money, step.money) << MailboxAnswerId(step.request);
    }
    // The read answer carries the body; the letters left are the gift, the notice and the
    // returned one.
    const auto read = mailbox.Answer(LetterRequest(0x09EA, 1, 1004), &money);
    ASSERT_EQ(read.size(), 1u);
    const PacketReader r(read[0]);
    const std::string body(reinterpret_cast<const char*>(read[0].data()) + 24, r.U16(13));
    EXPECT_EQ(body, "Letters are kept for thirty days.");
    std::vector<int64_t> left;
    for (const SampleMailbox::Letter& letter : mailbox.Letters())
        left.push_back(letter.id);
    EXPECT_EQ(left, (std::vector<int64_t>{1002, 1004, 1005}));
}

TEST(SampleMailbox, TheGiftsItemsAreTakenOnceAndReadIntoTheAttachmentSlots)
{
    StoreEmptied emptied;
    SampleMailbox mailbox;
    int64_t money = 0;
    mail_packets::RecvMailList(PacketReader(mailbox.Answer(ListRequest(0x0AC0, 0, 0, 0), &money)[0]));
    const auto read = mailbox.Answer(LetterRequest(0x09EA, 0, 1002), &money);
    ASSERT_EQ(read.size(), 1u);
    mail_packets::RecvMailContents(PacketReader(read[0]));
    const CRodexMailStore::MailEntry* e = g_rodexMailStore->Find(0, 1002);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->itemCount, 5);
    EXPECT_EQ(e->vodo, 1234);

    const auto take = [&] {
        const auto answers = mailbox.Answer(PacketWriter(0x09F3).U64(1002).U8(0).Done(), &money);
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? -1 : static_cast<int>(PacketReader(answers[0]).U8(11));
    };
    EXPECT_EQ(take(), 0);
    const std::vector<SampleMailbox::Item> taken = mailbox.TakeTakenItems();
    EXPECT_EQ(taken.size(), 5u);
    EXPECT_TRUE(mailbox.TakeTakenItems().empty());
    EXPECT_EQ(take(), 1);
    EXPECT_TRUE(mailbox.TakeTakenItems().empty());
}

TEST(SampleMailbox, ReceiverCheckAndSendingKnowOnlyTheSampleCharacters)
{
    SampleMailbox mailbox;
    int64_t money = 0;
    const struct
    {
        const char* name;
        int32_t charId;
    } checks[] = {{"Orwen", 150001}, {"Tessaly", 150002}, {"Nobody", 0}, {"", 0}};
    for (const auto& c : checks)
    {
        const auto answers = mailbox.Answer(PacketWriter(0x0B97).Text(c.name, 24).U8(0).Done(), &money);
        ASSERT_EQ(answers.size(), 1u) << c.name;
        EXPECT_EQ(answers[0].size(), 34u);
        EXPECT_EQ(PacketReader(answers[0]).I32(2), c.charId) << c.name;
    }
    const auto send = [&](int32_t charId) {
        PacketWriter p(0x0A6E);
        p.LengthField().Text("Orwen", 24).Text("Aster", 24).U64(0).U16(6).U16(3).U32(static_cast<uint32_t>(charId));
        p.Text("Hello", 6).Text("hi", 3);
        const auto answers = mailbox.Answer(p.Done(), &money);
        return answers.size() == 1 ? static_cast<int>(PacketReader(answers[0]).U8(2)) : -1;
    };
    EXPECT_EQ(send(150001), 0);
    EXPECT_EQ(send(42), 1);
}

TEST(SampleMailbox, TheLetterCountGoesAsTheMailStatus)
{
    SampleMailbox mailbox;
    const std::vector<uint8_t> packet = mailbox.CountPacket(2000001);
    const PacketReader r(packet);
    EXPECT_EQ(r.U16(0), 0x0983);
    EXPECT_EQ(r.U16(2), SampleMailbox::kMailCountStatus);
    EXPECT_EQ(r.U32(4), 2000001u);
    EXPECT_EQ(r.U8(8), 1u);
    EXPECT_EQ(r.U32(21), 5u);
    for (uint16_t id : {0x0AC0, 0x0AC1, 0x09F5, 0x0B98})
        EXPECT_TRUE(SampleMailbox::ShowsCount(PacketWriter(id).U32(0).Done())) << id;
    EXPECT_FALSE(SampleMailbox::ShowsCount(PacketWriter(0x09EA).U32(0).Done()));
}
