#include "tools/localserver/SampleMailbox.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr uint32_t kSampleMailDay = 86400;

int64_t SampleMailI64(const PacketReader& r, size_t at)
{
    return static_cast<int64_t>(static_cast<uint64_t>(r.U32(at)) | (static_cast<uint64_t>(r.U32(at + 4)) << 32));
}

// The 60-byte record of an attached item: amount, id, identified, not damaged, no cards,
// no place to wear, type, view 0, kind 0, no random options, refine, grade.
void PutLetterItem(PacketWriter& p, const SampleMailbox::Item& item)
{
    p.U16(item.amount).U32(item.item).U8(1).U8(0).Zero(16).U32(0).U8(item.type).U16(0).U16(0).Zero(25);
    p.U8(item.refine).U8(item.grade);
}

} // namespace

SampleMailbox::SampleMailbox()
{
    m_letters = {
        {0, 1001, 0, 0x08, "Guide", "Welcome to Sampleton",
         "Welcome to the meadow, traveller. Walk the paths, meet the puffling and write to your friends from "
         "this mailbox.",
         0, 30 * kSampleMailDay, {}},
        {0, 1002, 0, 0x06, "Tessaly", "A gift for the road",
         "A little Vodo and a few things for your first days. Spend them well!", 1234, 6 * kSampleMailDay,
         {{501, 0, 3, 0, 0}, {7001, 3, 5, 0, 0}, {4001, 6, 1, 0, 0}, {4002, 6, 2, 0, 0}, {1201, 5, 1, 7, 2}}},
        {0, 1003, 1, 0x00, "Orwen", "<NR>Field report", "The east field is quiet today. No need to answer.", 0,
         5 * 3600, {}},
        {1, 1004, 0, 0x08, "Sampleton Post", "Post office hours", "Letters are kept for thirty days.", 0,
         20 * kSampleMailDay, {}},
        {2, 1005, 1, 0x00, "Aster", "Hello from Aster", "The letter could not be delivered.", 0, 2 * kSampleMailDay, {}},
    };
}

std::vector<SampleMailbox::Item> SampleMailbox::TakeTakenItems()
{
    std::vector<Item> out;
    out.swap(m_taken);
    return out;
}

std::vector<uint8_t> SampleMailbox::CountPacket(uint32_t accountId) const
{
    // Endless (9999 left), the count as its second value.
    PacketWriter p(0x0983);
    p.U16(kMailCountStatus).U32(accountId).U8(1).U32(9999).U32(9999).U32(0);
    p.U32(static_cast<uint32_t>(m_letters.size())).U32(0);
    return p.Done();
}

bool SampleMailbox::ShowsCount(const std::vector<uint8_t>& request)
{
    if (request.size() < 2)
        return false;
    const uint16_t id = static_cast<uint16_t>(request[0] | (request[1] << 8));
    return id == 0x0AC0 || id == 0x0AC1 || id == 0x09F5 || id == 0x0B98;
}

SampleMailbox::Letter* SampleMailbox::Find(int box, int64_t id)
{
    const auto it =
        std::find_if(m_letters.begin(), m_letters.end(), [&](const Letter& l) { return l.box == box && l.id == id; });
    return it == m_letters.end() ? nullptr : &*it;
}

std::vector<std::vector<uint8_t>> SampleMailbox::Answer(const std::vector<uint8_t>& request, int64_t* money)
{
    if (request.size() < 2)
        return {};
    const PacketReader r(request);
    const uint16_t id = static_cast<uint16_t>(r.U16(0));
    if ((id == 0x0AC0 || id == 0x0AC1) && request.size() >= 26)
    {
        // The newest id the client holds of the general, returned and notice boxes.
        const int64_t newest[3] = {SampleMailI64(r, 2), SampleMailI64(r, 18), SampleMailI64(r, 10)};
        if (id == 0x0AC1)
        {
            // The general box again, whole.
            PacketWriter box(0x0A7D);
            box.LengthField().U8(0);
            const auto general = std::count_if(m_letters.begin(), m_letters.end(), [](const Letter& l) { return l.box == 0; });
            box.U8(static_cast<uint32_t>(general)).U8(1);
            for (const Letter& l : m_letters)
                if (l.box == 0)
                    box.U64(static_cast<uint64_t>(l.id)).U8(l.read).U8(l.flags).Text(l.sender, 24).Zero(4).U32(l.secondsLeft)
                        .U16(static_cast<uint32_t>(l.title.size())).Text(l.title, l.title.size());
            return {box.Done()};
        }
        PacketWriter list(0x0AC2);
        list.LengthField().U8(1);
        for (const Letter& l : m_letters)
            if (l.id > newest[l.box])
                list.U8(static_cast<uint32_t>(l.box)).U64(static_cast<uint64_t>(l.id)).U8(l.read).U8(l.flags)
                    .Text(l.sender, 24).U32(l.secondsLeft).U16(static_cast<uint32_t>(l.title.size()))
                    .Text(l.title, l.title.size());
        return {list.Done()};
    }
    if ((id == 0x09EA || id == 0x09F5) && request.size() >= 11)
    {
        const int box = static_cast<int>(r.U8(2));
        const int64_t mailId = SampleMailI64(r, 3);
        Letter* letter = Find(box, mailId);
        if (!letter)
            return {};
        if (id == 0x09F5)
        {
            const int64_t gone = letter->id;
            m_letters.erase(m_letters.begin() + (letter - m_letters.data()));
            return {PacketWriter(0x09F6).U8(static_cast<uint32_t>(box)).U64(static_cast<uint64_t>(gone)).Done()};
        }
        letter->read = 1;
        PacketWriter contents(0x0B63);
        contents.LengthField().U8(static_cast<uint32_t>(box)).U64(static_cast<uint64_t>(letter->id));
        contents.U16(static_cast<uint32_t>(letter->body.size())).U64(static_cast<uint64_t>(letter->vodo));
        contents.U8(static_cast<uint32_t>(letter->items.size()));
        contents.Text(letter->body, letter->body.size());
        for (const Item& item : letter->items)
            PutLetterItem(contents, item);
        return {contents.Done()};
    }
    if (id == 0x09F1 && request.size() >= 11)
    {
        const int box = static_cast<int>(r.U8(10));
        Letter* letter = Find(box, SampleMailI64(r, 2));
        const bool taken = letter && letter->vodo > 0;
        if (taken)
        {
            *money += letter->vodo;
            letter->vodo = 0;
            letter->flags = static_cast<uint8_t>(letter->flags & ~0x02);
        }
        return {PacketWriter(0x09F2).U64(static_cast<uint64_t>(SampleMailI64(r, 2))).U8(static_cast<uint32_t>(box))
                    .U8(taken ? 0 : 1)
                    .Done()};
    }
    if (id == 0x09F3 && request.size() >= 11)
    {
        const int box = static_cast<int>(r.U8(10));
        Letter* letter = Find(box, SampleMailI64(r, 2));
        const bool taken = letter && !letter->items.empty();
        if (taken)
        {
            m_taken = std::move(letter->items);
            letter->items.clear();
            letter->flags = static_cast<uint8_t>(letter->flags & ~0x04);
        }
        return {PacketWriter(0x09F4).U64(static_cast<uint64_t>(SampleMailI64(r, 2))).U8(static_cast<uint32_t>(box))
                    .U8(taken ? 0 : 1)
                    .Done()};
    }
    if (id == 0x0B97 && request.size() >= 27)
    {
        const std::string name(reinterpret_cast<const char*>(request.data()) + 2,
                               strnlen(reinterpret_cast<const char*>(request.data()) + 2, 24));
        for (const Receiver& receiver : kReceivers)
            if (name == receiver.name)
                return {PacketWriter(0x0A51).U32(static_cast<uint32_t>(receiver.charId)).U16(receiver.job)
                            .U16(receiver.level).Text(name, 24).Done()};
        return {PacketWriter(0x0A51).U32(0).U16(0).U16(0).Text(name, 24).Done()};
    }
    if (id == 0x0A6E && request.size() >= 68)
    {
        // The letter goes out when it names a receiver the check found.
        const int32_t charId = r.I32(64);
        const bool known = std::any_of(std::begin(kReceivers), std::end(kReceivers),
                                       [charId](const Receiver& receiver) { return receiver.charId == charId; });
        return {PacketWriter(0x09ED).U8(known ? 0 : 1).Done()};
    }
    if (id == 0x0A08 && request.size() >= 26)
    {
        // Writing a letter is allowed: the answer names the receiver typed, if any.
        const std::string name(reinterpret_cast<const char*>(request.data()) + 2,
                               strnlen(reinterpret_cast<const char*>(request.data()) + 2, 24));
        return {PacketWriter(0x0A12).Text(name, 24).U8(1).Done()};
    }
    if (id == 0x0B98 && request.size() >= 6)
    {
        const uint32_t low = r.U32(2);
        const auto it = std::find_if(m_letters.begin(), m_letters.end(), [low](const Letter& l) {
            return l.box == 0 && static_cast<uint32_t>(l.id) == low;
        });
        if (it == m_letters.end())
            return {PacketWriter(0x0B99).U32(low).U32(1).Done()};
        m_letters.erase(it);
        return {PacketWriter(0x0B99).U32(low).U32(0).Done()};
    }
    return {};
}
