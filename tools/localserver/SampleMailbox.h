#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The demo player's letters as the local map server keeps them: a welcome from the guide,
// a gift of vodo, a letter that takes no reply, a notice and a letter that came back. It
// answers the mailbox's requests: opening (0x0AC0: the letters newer than the ids it
// names, in one last part of 0x0AC2), a refresh (0x0AC1: the general box again, 0x0A7D),
// reading (0x09EA: the letter with its body, 0x0B63), deleting (0x09F5: 0x09F6), taking the
// vodo (0x09F1: 0x09F2, with the money it adds), writing (0x0A08: allowed, 0x0A12) and
// returning (0x0B98: 0x0B99).
class SampleMailbox
{
public:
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
    };

    SampleMailbox();

    // The answers to one request of the mailbox; empty for any other packet. Vodo taken
    // out of a letter is added to *money (the caller then sends the money).
    std::vector<std::vector<uint8_t>> Answer(const std::vector<uint8_t>& request, int64_t* money);
    const std::vector<Letter>& Letters() const { return m_letters; }

private:
    Letter* Find(int box, int64_t id);

    std::vector<Letter> m_letters;
};
