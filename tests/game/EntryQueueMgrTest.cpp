// The entry queues the data lists and the queue the player works on: records by id (the
// first of an id stays), texts cut, the status request byte for byte, and the reset a
// login does.
#include "data/queue/CEntryQueueMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Texts = std::vector<std::string>;
using Numbers = std::vector<int>;

Texts QueueTexts(const std::string& name, const std::string& shown)
{
    return {name, shown, "detail one", "detail two", "detail three", "info", "bf_banner.bmp"};
}

class EntryQueues : public ::testing::Test
{
protected:
    EntryQueues() { CEntryQueueMgr::CreateInstance(nullptr); }
    ~EntryQueues() override { CEntryQueueMgr::DestroyInstance(); }
};

TEST_F(EntryQueues, TheFirstRecordOfAnIdStaysAndTextsAreCut)
{
    EXPECT_FALSE(CEntryQueueMgr::CreateInstance(nullptr)); // one manager
    const Numbers numbers{10, 5, 1, 2, 3, 0x1FF, 3, 40, 99};
    ASSERT_TRUE(CEntryQueueMgr::AddQueue(7, QueueTexts("ashfield", "Ashfield Clash"), numbers));
    EXPECT_FALSE(CEntryQueueMgr::AddQueue(7, QueueTexts("other", "Other"), numbers));
    EXPECT_FALSE(CEntryQueueMgr::AddQueue(8, Texts(6), numbers));
    EXPECT_FALSE(CEntryQueueMgr::AddQueue(8, QueueTexts("x", "x"), Numbers(8)));
    ASSERT_TRUE(CEntryQueueMgr::AddQueue(2, QueueTexts(std::string(300, 'n'), "Long"), numbers));

    const auto& queues = CEntryQueueMgr::Queues();
    ASSERT_EQ(queues.size(), 2u);
    EXPECT_EQ(queues.begin()->first, 2); // ordered by id
    const EntryQueueRecord& r = queues.at(7);
    EXPECT_EQ(r.name, "ashfield");
    EXPECT_EQ(r.displayName, "Ashfield Clash");
    EXPECT_EQ(r.sizeA, 10);
    EXPECT_EQ(r.sizeB, 5);
    EXPECT_EQ(r.flags[3], 0xFF); // byte fields keep their low 8 bits
    EXPECT_EQ(r.entryRuleKind, 3);
    EXPECT_EQ(r.entryRuleValue2, 99);
    EXPECT_EQ(r.imageName, "bf_banner.bmp");
    EXPECT_EQ(queues.at(2).name.size(), CEntryQueueMgr::kMaxText);
}

TEST_F(EntryQueues, TheStatusRequestCarriesTheCurrentNameInItsField)
{
    CEntryQueueMgr* m = CEntryQueueMgr::GetInstance();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->SendStatusRequest()); // no current queue
    const std::vector<uint8_t> request = CEntryQueueMgr::StatusRequest("ashfield");
    std::vector<uint8_t> expected{0x0A, 0x09, 'a', 's', 'h', 'f', 'i', 'e', 'l', 'd'};
    expected.resize(26, 0);
    EXPECT_EQ(request, expected);
    // A name that fills the field is cut so the terminator stays.
    const std::vector<uint8_t> full = CEntryQueueMgr::StatusRequest(std::string(40, 'q'));
    ASSERT_EQ(full.size(), 26u);
    EXPECT_EQ(full[24], 'q');
    EXPECT_EQ(full[25], 0);
}

TEST_F(EntryQueues, TheRequestsCarryTheirFieldsAtTheirOffsets)
{
    using Bytes = std::vector<uint8_t>;
    const auto padded = [](Bytes head, size_t size) {
        head.resize(size, 0);
        return head;
    };
    // Apply: id, kind, the name in 24 bytes.
    EXPECT_EQ(CEntryQueueMgr::ApplyRequest(CEntryQueueMgr::APPLY_GUILD, "ash"),
              padded({0xD7, 0x08, 4, 0, 'a', 's', 'h'}, 28));
    // Cancel: id, the name.
    EXPECT_EQ(CEntryQueueMgr::CancelRequest("ash"), padded({0xDA, 0x08, 'a', 's', 'h'}, 26));
    // Ready answer: id, answer, the queue name at 3, the ready name at 27.
    Bytes ready = padded({0xE0, 0x08, 2, 'a', 's', 'h'}, 51);
    ready[27] = 'r';
    ready[28] = '7';
    EXPECT_EQ(CEntryQueueMgr::ReadyAnswerRequest(CEntryQueueMgr::READY_DECLINE, "ash", "r7"), ready);

    // Names the data made longer than the field are cut to 23 bytes in every request, so
    // no request runs past its field and every name keeps its terminator.
    const std::string longName(259, 'q');
    const struct
    {
        Bytes packet;
        std::vector<size_t> fieldEnds;
    } cases[] = {
        {CEntryQueueMgr::ApplyRequest(1, longName), {27}},
        {CEntryQueueMgr::CancelRequest(longName), {25}},
        {CEntryQueueMgr::ReadyAnswerRequest(1, longName, longName), {26, 50}},
        {CEntryQueueMgr::StatusRequest(longName), {25}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.packet[0]);
        ASSERT_EQ(c.packet.size(), static_cast<size_t>(c.fieldEnds.back() + 1));
        for (size_t end : c.fieldEnds)
        {
            EXPECT_EQ(c.packet[end], 0);
            EXPECT_EQ(c.packet[end - 1], 'q');
        }
    }
}

TEST_F(EntryQueues, ADeclineEndsTheWaitingAndAnAcceptKeepsIt)
{
    CEntryQueueMgr::AddQueue(7, QueueTexts("ashfield", "Ashfield Clash"), Numbers(9));
    CEntryQueueMgr* m = CEntryQueueMgr::GetInstance();
    EXPECT_FALSE(m->SendCancel()); // nothing to withdraw
    ASSERT_TRUE(m->SetCurrent(7));
    EXPECT_TRUE(m->SendCancel());
    m->SetWaiting(true);
    m->SendReadyAnswer(CEntryQueueMgr::READY_ACCEPT);
    EXPECT_TRUE(m->IsWaiting());
    m->SendReadyAnswer(CEntryQueueMgr::READY_DECLINE);
    EXPECT_FALSE(m->IsWaiting());
}

TEST_F(EntryQueues, ALoginForgetsTheCurrentQueueAndTheApplication)
{
    CEntryQueueMgr::AddQueue(7, QueueTexts("ashfield", "Ashfield Clash"), Numbers(9));
    CEntryQueueMgr* m = CEntryQueueMgr::GetInstance();
    EXPECT_FALSE(m->SetCurrent(8));
    EXPECT_EQ(m->GetCurrent(), nullptr);
    ASSERT_TRUE(m->SetCurrent(7));
    m->SetWaiting(true);
    EXPECT_EQ(m->GetCurrent()->name, "ashfield");
    m->Reset();
    EXPECT_EQ(m->GetCurrent(), nullptr);
    EXPECT_FALSE(m->IsWaiting());
}

} // namespace
