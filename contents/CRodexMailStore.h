#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

// The player's letters in their three boxes, as the mail list packets give them, with the
// letter being read and the count of unread letters. The mail windows read it.
class CRodexMailStore
{
public:
    static constexpr int kBoxCount = 3;
    static constexpr int kItemSlots = 5;
    static constexpr size_t kItemRecordSize = 60;
    static constexpr size_t kSenderLength = 24;

    // The message the reading window takes with the answer to a take request: a is 1 for
    // items and 0 for vodo, b the result (0 success).
    static constexpr int kTakeAnswerMsg = 107;
    // The message the compose window takes once the receiver check found a character
    // (the receiver fields below).
    static constexpr int kReceiverMsg = 108;
    // The message the mailbox takes when a further page of one box came in: it lists the
    // box again, leaves its busy state and turns to its next page.
    static constexpr int kNextPageMsg = 109;

    // Type flags of a letter.
    static constexpr uint8_t kVodoAttached = 0x2;
    static constexpr uint8_t kItemsAttached = 0x4;
    static constexpr uint8_t kKnownSender = 0x8;

    struct MailEntry
    {
        int64_t mailId = 0;
        uint8_t read = 0;
        uint8_t typeFlags = 0;
        std::string sender;
        // Seconds since 1970: the time the list arrived plus the seconds left.
        int64_t expiry = 0;
        std::string title;
        std::string body;
        uint8_t itemCount = 0;
        std::array<std::array<uint8_t, kItemRecordSize>, kItemSlots> items{};
        int64_t vodo = 0;
        uint8_t confirmed = 0;
        // 1 when the sender counts as known, 0 when not, -1 for letters of a refreshed box.
        int knownSender = 0;
    };
    // A box's letters by id. Ids order as signed 64-bit values: by the signed high word,
    // then the low word.
    using Box = std::map<int64_t, MailEntry>;

    // The box of a kind 0..2; null for any other kind.
    Box* GetBox(int kind);
    const Box* GetBox(int kind) const;
    // The letter of that id in the box; null when the kind or the id is unknown.
    MailEntry* Find(int kind, int64_t mailId);
    // One letter fewer is unread, never fewer than none. True when none is left unread
    // now, so the notice of waiting mail goes.
    bool LowerUnread();
    // Empties every box and forgets the letter being read.
    void Clear();
    // Drops the letters the server has confirmed deleted from every box.
    void PurgeDeleted();

    int64_t m_currentMailId = 0;
    int64_t m_currentVodo = 0;
    uint8_t m_currentBox = 0;
    int m_unreadCount = 0;
    uint8_t m_listComplete = 0;
    // The letter whose return was asked for last: the request carries only its id's low
    // half, and the answer is matched against the whole id kept here.
    int64_t m_pendingReturnId = 0;
    // The composer's receiver: the name a compose answer gave, and the character the
    // receiver check found (id 0: none yet).
    std::string m_receiverName;
    int m_receiverId = 0;
    int m_receiverJob = 0;
    int m_receiverLevel = 0;

private:
    std::array<Box, kBoxCount> m_boxes;
};

// The one mail store of the program.
extern CRodexMailStore* g_rodexMailStore;
