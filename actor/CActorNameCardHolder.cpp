#include "actor/CActorNameCardHolder.h"

#include "foundation/file/CByteReader.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <limits>

namespace
{

constexpr int kNameCardTexts = 6;
// The fewest bytes a card takes in a block: id, filled flag, number and six empty texts.
constexpr size_t kNameCardMinBytes = 4 + 1 + 4 + kNameCardTexts * 4;

void NameCardPut32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The card's texts in block order (a const card gives const texts).
template <class Card> auto NameCardText(Card& card, int index) -> decltype(&card.name)
{
    decltype(&card.name) texts[kNameCardTexts] = {&card.name,          &card.partyName, &card.guildName,
                                                  &card.guildPosition, &card.title,     &card.sixthText};
    return texts[index];
}

} // namespace

void CActorNameCardHolder::Clear()
{
    m_cards.clear();
    m_requests.clear();
}

int CActorNameCardHolder::Serialize(std::vector<uint8_t>& out) const
{
    out.clear();
    if (m_cards.empty())
        return 0;
    NameCardPut32(out, static_cast<uint32_t>(m_cards.size()));
    for (const auto& [id, card] : m_cards)
    {
        NameCardPut32(out, static_cast<uint32_t>(id));
        out.push_back(card.filled);
        NameCardPut32(out, static_cast<uint32_t>(card.number));
        for (int i = 0; i < kNameCardTexts; ++i)
        {
            const std::string& text = *NameCardText(card, i);
            NameCardPut32(out, static_cast<uint32_t>(text.size()));
            out.insert(out.end(), text.begin(), text.end());
        }
    }
    if (out.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
    {
        out.clear();
        return 0;
    }
    return static_cast<int>(out.size());
}

int CActorNameCardHolder::Deserialize(const uint8_t* data, size_t size)
{
    Clear();
    m_lastError.clear();
    if (size == 0)
        return 0;
    if (size > static_cast<size_t>(std::numeric_limits<int>::max()))
        return Refuse("name cards: the block is too large");
    CByteReader reader(data, size);
    uint32_t count = 0;
    if (!reader.U32(count))
        return Refuse("name cards: the block is cut short before its count");
    if (count == 0 || count > reader.Remaining() / kNameCardMinBytes)
        return Refuse("name cards: the block claims " + std::to_string(count) +
                      " cards and cannot hold them");
    for (uint32_t n = 0; n < count; ++n)
    {
        int32_t id = 0;
        CActorNameCard card;
        if (!reader.I32(id) || !reader.U8(card.filled) || !reader.I32(card.number))
            return Refuse("name cards: card " + std::to_string(n) + " is cut short");
        for (int i = 0; i < kNameCardTexts; ++i)
        {
            uint32_t length = 0;
            const uint8_t* bytes = nullptr;
            if (!reader.U32(length) || !(bytes = reader.Raw(length)))
                return Refuse("name cards: a text of card " + std::to_string(n) + " runs past the block");
            NameCardText(card, i)->assign(reinterpret_cast<const char*>(bytes), length);
        }
        if (!m_cards.emplace(id, std::move(card)).second)
            return Refuse("name cards: actor " + std::to_string(id) + " has two cards");
    }
    if (reader.Remaining() != 0)
        return Refuse("name cards: " + std::to_string(reader.Remaining()) + " bytes follow the last card");
    return static_cast<int>(size);
}

int CActorNameCardHolder::Refuse(std::string error)
{
    Clear();
    m_lastError = std::move(error);
    return -1;
}

int CActorNameCardHolder::FindActorIdByName(const std::string& name) const
{
    for (const auto& [id, card] : m_cards)
        if (card.name == name)
            return id;
    return 0;
}

const CActorNameCard& CActorNameCardHolder::GetCard(int actorId)
{
    // Callers only read the empty card: it is shared by every unknown id.
    static const CActorNameCard kEmpty;
    const auto it = m_cards.find(actorId);
    if (it != m_cards.end() && it->second.filled)
        return it->second;
    if (!IsRequestPending(actorId))
    {
        m_requests.push_back({actorId, platform::Clock::Milliseconds()});
        if (m_sendRequest)
            m_sendRequest(actorId);
    }
    return kEmpty;
}

void CActorNameCardHolder::GetName(std::string& out, int actorId) const
{
    const auto it = m_cards.find(actorId);
    out = it != m_cards.end() ? it->second.name : std::string();
}

void CActorNameCardHolder::RemoveCard(int actorId)
{
    m_cards.erase(actorId);
}

void CActorNameCardHolder::SetName(int actorId, const std::string& name)
{
    m_cards[actorId].name = name;
}

void CActorNameCardHolder::SetNameInfo(int actorId, const std::string& name, const std::string& partyName,
                                       const std::string& guildName, const std::string& guildPosition,
                                       const std::string& title, const std::string& sixthText, int number)
{
    CActorNameCard& card = m_cards[actorId];
    card.name = name;
    card.partyName = partyName;
    card.guildName = guildName;
    card.guildPosition = guildPosition;
    card.title = title;
    card.sixthText = sixthText;
    card.number = number;
    card.filled = 1;
    std::erase_if(m_requests, [actorId](const lcRequest& request) { return request.actorId == actorId; });
}

void CActorNameCardHolder::SetGuildTitle(int actorId, const std::string& text)
{
    m_cards[actorId].guildPosition = text;
}

void CActorNameCardHolder::SetTitleText(int actorId, const std::string& text)
{
    m_cards[actorId].title = text;
}

void CActorNameCardHolder::DropStaleRequests()
{
    const uint32_t now = platform::Clock::Milliseconds();
    std::erase_if(m_requests,
                  [now](const lcRequest& request) { return now - request.since >= kRequestTimeoutMs; });
}

bool CActorNameCardHolder::IsRequestPending(int actorId) const
{
    return std::any_of(m_requests.begin(), m_requests.end(),
                       [actorId](const lcRequest& request) { return request.actorId == actorId; });
}
