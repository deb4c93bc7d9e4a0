#pragma once

#include "actor/CActorNameCard.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The name cards of the actors the game mode has seen, by actor id. Windows, actors and
// handlers ask it for names; an actor whose card is not filled yet is put on the
// name-request queue once, and a request that stays unanswered for 10 seconds is dropped
// so that a later question asks again. Main thread only.
//
// The cards travel in replays as one block: a 32-bit count, then for each card its id,
// its filled flag, its number and its six texts, each text a 32-bit length and its bytes
// (all little-endian). Replay files can come from anyone, so reading checks every count
// and length against the block.
class CActorNameCardHolder
{
public:
    // How long a name request waits for its answer.
    static constexpr uint32_t kRequestTimeoutMs = 10000;

    // Told of each id as it is queued (the request for its name goes out here).
    using RequestSender = std::function<void(int actorId)>;

    // Every card and every pending request goes.
    void Clear();

    // The cards as one block, in place of what out held; the block's size (0 when there
    // are no cards: nothing is written).
    int Serialize(std::vector<uint8_t>& out) const;
    // Replaces the cards by those of a block: the block's size, or -1 for a block that
    // is cut short, claims more than it holds, repeats an id or runs on past its cards
    // (LastError says which); a refused block leaves no card.
    int Deserialize(const uint8_t* data, size_t size);
    int Deserialize(const std::vector<uint8_t>& block) { return Deserialize(block.data(), block.size()); }
    const std::string& LastError() const { return m_lastError; }

    // The id whose card carries the name (the lowest when several do), 0 when none.
    int FindActorIdByName(const std::string& name) const;
    // The id's filled card; otherwise the id goes on the request queue (unless it is
    // already waiting there) and the shared empty card comes back.
    const CActorNameCard& GetCard(int actorId);
    // A copy of the name on the id's card; empty when it has none.
    void GetName(std::string& out, int actorId) const;
    bool HasCard(int actorId) const { return m_cards.count(actorId) != 0; }
    // Forgets the id's card; nothing happens when there is none.
    void RemoveCard(int actorId);

    // Finds or makes the id's card and sets its name.
    void SetName(int actorId, const std::string& name);
    // Makes or replaces the id's card with all its texts and its number and marks it
    // filled; a request waiting for the id is answered.
    void SetNameInfo(int actorId, const std::string& name, const std::string& partyName,
                     const std::string& guildName, const std::string& guildPosition, const std::string& title,
                     const std::string& sixthText, int number);
    // Finds or makes the id's card and sets its guild position or its title.
    void SetGuildTitle(int actorId, const std::string& text);
    void SetTitleText(int actorId, const std::string& text);

    // Per frame: drops the requests that have waited kRequestTimeoutMs or more.
    void DropStaleRequests();
    void SetRequestSender(RequestSender sender) { m_sendRequest = std::move(sender); }
    bool IsRequestPending(int actorId) const;
    size_t PendingRequestCount() const { return m_requests.size(); }
    size_t CardCount() const { return m_cards.size(); }

private:
    struct lcRequest
    {
        int32_t actorId = 0;
        uint32_t since = 0;
    };

    int Refuse(std::string error);

    std::map<int, CActorNameCard> m_cards;
    std::vector<lcRequest> m_requests;
    RequestSender m_sendRequest;
    std::string m_lastError;
};
