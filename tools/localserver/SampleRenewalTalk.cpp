#include "tools/localserver/SampleRenewalTalk.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

#include <cstring>

std::vector<uint8_t> SampleRenewalTalk::Line(uint16_t id, const char* text) const
{
    // The text fills the packet after the NPC id, without a terminator.
    PacketWriter p(id);
    p.LengthField().U32(m_npcId).Text(text, std::strlen(text), std::strlen(text));
    return p.Done();
}

std::vector<uint8_t> SampleRenewalTalk::Npc(uint16_t id) const
{
    return PacketWriter(id).U32(m_npcId).Done();
}

std::vector<std::vector<uint8_t>> SampleRenewalTalk::Answer(const std::vector<uint8_t>& request)
{
    const PacketReader r(request);
    if (request.size() < 6 || r.U32(2) != m_npcId)
        return {};
    const auto picture = [](uint32_t code) { return PacketWriter(0x01B3).Text(kPicture, 64).U8(code).Done(); };
    switch (r.U16(0))
    {
    case 0x0090:
        m_page = PAGE_BAR;
        return {Line(0x0BA6, kBarLine), Npc(0x00B5)};
    case 0x00B9:
        if (m_page == PAGE_BAR)
        {
            m_page = PAGE_BOX;
            return {Line(0x0BA9, kBoxLine), Npc(0x00B5)};
        }
        if (m_page == PAGE_BOX)
        {
            m_page = PAGE_MENU;
            return {Line(0x0BA7, kMenu)};
        }
        return {};
    case 0x0BA8:
    {
        if (m_page != PAGE_MENU || request.size() < 7)
            return {};
        const uint32_t choice = r.U8(6);
        if (choice < 1 || choice > 3)
            return {};
        m_page = PAGE_END;
        if (choice == 1)
        {
            m_pictureShown = true;
            return {Line(0x0BA9, kAnswers[0]), picture(2), Npc(0x00B6)};
        }
        if (choice == 2)
            return {Line(0x0BA6, kAnswers[1]), picture(3), Npc(0x00B6)};
        return {Line(0x0BA6, kAnswers[2]), Npc(0x00B6)};
    }
    case 0x00B8:
        // Close on the menu cancels it (0xFF); the client ends the talk by itself.
        m_page = PAGE_NONE;
        return {};
    case 0x0146:
    {
        m_page = PAGE_NONE;
        if (!m_pictureShown)
            return {};
        // The plain picture has no close button of its own: it goes with the talk.
        m_pictureShown = false;
        return {picture(255)};
    }
    default:
        return {};
    }
}
