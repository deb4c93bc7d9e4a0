#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The demo player's letters as the local map server keeps them: a welcome from the guide,
// a gift of vodo, a letter that takes no reply, a notice and a letter that came back. It
// answers the mailbox's requests: opening (0x0AC0: the letters newer than the ids it
// names, in one last part of 0x0AC2), a refresh (0x0AC1: the general box again, 0x0A7D),
// reading (0x09EA: the letter with its body, 0x0B63), deleting (0x09F5: 0x09F6), taking the
// vodo (0x09F1: 0x09F2, with the money it adds) and the items (0x09F3: 0x09F4, the items
// then kept for the caller to hand over), writing (0x0A08: allowed, 0x0A12), checking a
// receiver (0x0B97: the character of a known name, 0x0A51), sending (0x0A6E: 0x09ED) and
// returning (0x0B98: 0x0B99). The count of letters goes with the list and with every
// answer that changes it, as the player's timed status 824.
class SampleMailbox
{
public:
    // One item attached to a letter.
    struct Item
    {
        uint32_t item = 0;
        uint8_t type = 0;
        uint16_t amount = 0;
        uint8_t refine = 0;
        uint8_t grade = 0;
    };
    // A character letters may be written to.
    struct Receiver
    {
        const char* name;
        int32_t charId;
        uint16_t job;
        uint16_t level;
    };
    static constexpr Receiver kReceivers[3] = {
        {"Orwen", 150001, 7, 42}, {"Tessaly", 150002, 4046, 88}, {"Guide", 150003, 0, 99}};
    static constexpr uint16_t kMailCountStatus = 824;
    struct Letter
    {
        int box = 0;
        int64_t id = 0;
        uint8_t read = 0;
        uint8_t flags = 0;
        std::string sender;
        std::string title;
        std::string body;
        int64_t vodo = 0;
        uint32_t secondsLeft = 0;
        std::vector<Item> items;
    };

    SampleMailbox();

    // The answers to one request of the mailbox; empty for any other packet. Vodo taken
    // out of a letter is added to *money (the caller then sends the money).
    std::vector<std::vector<uint8_t>> Answer(const std::vector<uint8_t>& request, int64_t* money);
    const std::vector<Letter>& Letters() const { return m_letters; }
    // The items the last take request moved out of a letter; the caller puts them into
    // the player's bag.
    std::vector<Item> TakeTakenItems();
    // 0x0983: the number of letters held, as the player's endless timed status 824.
    std::vector<uint8_t> CountPacket(uint32_t accountId) const;
    // Whether an answer to this request changes the number of letters or shows it.
    static bool ShowsCount(const std::vector<uint8_t>& request);

private:
    Letter* Find(int box, int64_t id);

    std::vector<Letter> m_letters;
    std::vector<Item> m_taken;
};
