#pragma once

#include <cstdint>
#include <vector>

// The guide's talk in the renewal NPC dialog, which the chat line "talk 2" turns on (and
// "talk 1" back off): a talk (0x0090) is answered with a line in the bottom bar (0x0BA6)
// and next (0x00B5); next (0x00B9) with a line in the centred box (0x0BA9) and next, then
// with the menu (0x0BA7). The chosen item (0x0BA8) is answered with its line and close
// (0x00B6): the first, in the box, with the guide's picture 200 pixels left of the right
// edge (0x01B3, code 2), which closing the talk (0x0146) takes away again (code 255); the
// second, in the bar, with the picture framed with a title and a close button in the
// middle of the screen (code 3); the third with a farewell. (The picture sits below the
// dialog, so each answer leaves it in sight.) A cancelled menu (0x00B8) ends the talk. Requests for another NPC, or cut
// short, get no answer.
class SampleRenewalTalk
{
public:
    static constexpr const char* kBarLine = "[Guide] This is how I talk now: a bar along the bottom of the screen.";
    static constexpr const char* kBoxLine =
        "[Guide] Or a box in the middle. ^FFCC00More about us^F0F0F0 is on "
        "<URL>our page<INFO>https://velkaris.example/guide</INFO></URL>.";
    static constexpr const char* kMenu = "Show me your picture::Show me a framed picture:Goodbye:";
    static constexpr const char* kAnswers[3] = {"[Guide] Here I am, over on the right, below.",
                                                "[Guide] A picture in a frame: close it when you like.",
                                                "[Guide] Farewell, traveller."};
    static constexpr const char* kPicture = "guide";
    enum Page
    {
        PAGE_NONE,
        PAGE_BAR,
        PAGE_BOX,
        PAGE_MENU,
        PAGE_END,
    };

    explicit SampleRenewalTalk(uint32_t npcId) : m_npcId(npcId) {}

    // The answers to one request of the client (its whole packet).
    std::vector<std::vector<uint8_t>> Answer(const std::vector<uint8_t>& request);
    Page CurrentPage() const { return m_page; }

private:
    std::vector<uint8_t> Line(uint16_t id, const char* text) const;
    std::vector<uint8_t> Npc(uint16_t id) const;

    uint32_t m_npcId;
    Page m_page = PAGE_NONE;
    bool m_pictureShown = false;
};
