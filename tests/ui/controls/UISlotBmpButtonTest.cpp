#include "ui/controls/UISlotBmpButton.h"
#include "app/login/CHARACTER_INFO2.h"
#include "tests/ui/controls/ControlFixture.h"
#include "ui/controls/ControlBitmaps.h"
#include "ui/controls/UIDescriptRace.h"
#include "ui/controls/UIStaticBitmap.h"

#include <gtest/gtest.h>

#include <ctime>
#include <map>

namespace
{

// The character screen's slot buttons over generated character records.
class SlotButtonTest : public ControlFixture
{
protected:
    SlotButtonTest()
    {
        m_savedFind = UISlotBmpButton::s_findCharacter;
        m_savedCount = UISlotBmpButton::s_characterCount;
        UISlotBmpButton::s_findCharacter = [this](int slot) -> const CHARACTER_INFO2*
        {
            const auto it = characters.find(slot);
            return it != characters.end() ? &it->second : nullptr;
        };
        UISlotBmpButton::s_characterCount = [this] { return static_cast<int>(characters.size()); };
    }
    ~SlotButtonTest() override
    {
        UISlotBmpButton::s_findCharacter = m_savedFind;
        UISlotBmpButton::s_characterCount = m_savedCount;
    }
    UISlotBmpButton* MakeSlot(int slotIndex)
    {
        window = Open(1, 0, 0, 400, 300);
        auto* slot = new UISlotBmpButton(slotIndex);
        slot->Create(160, 90);
        slot->SetId(30 + slotIndex);
        window->AddChild(slot);
        return slot;
    }
    // A character record as the character server sends it, read back from its bytes.
    static CHARACTER_INFO2 Record(int slot, int job, uint32_t deleteTime, uint32_t addOns = 0)
    {
        CHARACTER_INFO2 made;
        made.slot = static_cast<uint8_t>(slot);
        made.job = static_cast<int16_t>(job);
        made.deleteTime = deleteTime;
        made.renameCount = addOns;
        uint8_t bytes[CHARACTER_INFO2::kSize] = {};
        made.Write(bytes);
        CHARACTER_INFO2 read;
        read.Read(bytes);
        return read;
    }
    std::vector<std::pair<int, intptr_t>> Told() const
    {
        std::vector<std::pair<int, intptr_t>> told;
        for (const auto& m : window->messages)
            told.emplace_back(m.msg, m.a);
        return told;
    }

    std::map<int, CHARACTER_INFO2> characters;
    ProbeWindow* window = nullptr;

private:
    std::function<const CHARACTER_INFO2*(int)> m_savedFind;
    std::function<int()> m_savedCount;
};

using Messages = std::vector<std::pair<int, intptr_t>>;

} // namespace

TEST_F(SlotButtonTest, TheSelectionFrameRunsEightFramesOfFiveTicksAndWraps)
{
    UISlotBmpButton* slot = MakeSlot(1);
    const std::pair<int, int> frames[] = {{1, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {35, 7}, {39, 7}, {40, 0}, {45, 1}};
    int ticks = 0;
    for (const auto& [at, frame] : frames)
    {
        while (ticks < at)
        {
            slot->OnProcess();
            ++ticks;
        }
        EXPECT_EQ(slot->AnimFrame(), frame) << "after " << at << " ticks";
    }
}

TEST_F(SlotButtonTest, PressesTellTheOwnerEvenWhenDisabledAndTheOwnerMarksTheSlot)
{
    UISlotBmpButton* slot = MakeSlot(1);
    slot->m_disabled = true;
    slot->OnLBtnDown(5, 5);
    EXPECT_EQ(Told(), (Messages{{13, 0}, {6, 31}}));
    EXPECT_EQ(slot->m_selected, 0) << "the slot does not mark itself";
    window->messages.clear();
    slot->m_disabled = false;
    slot->OnLBtnDblClk(5, 5);
    EXPECT_EQ(Told(), (Messages{{13, 0}, {6, 31}, {6, 179}}));
    window->messages.clear();
    slot->OnRBtnDown(5, 5);
    ASSERT_EQ(Told(), (Messages{{6, 31}}));
    EXPECT_EQ(window->messages[0].b, 221);

    slot->SendMsg(nullptr, 13, 7);
    EXPECT_EQ(slot->m_selected, 1);
    slot->SendMsg(nullptr, 426, 5);
    EXPECT_EQ(slot->m_slotKind, 5) << "other kinds are only stored";
}

TEST_F(SlotButtonTest, TheJobIconFollowsTheCharacterOfTheSlot)
{
    UISlotBmpButton* slot = MakeSlot(1);
    ASSERT_NE(slot->m_jobIcon, nullptr);
    EXPECT_EQ(slot->m_jobIcon->m_x, 108);
    EXPECT_EQ(slot->m_jobIcon->m_y, 14);
    characters[3] = Record(3, 4218, 0);
    slot->SetCharIndex(3);
    EXPECT_EQ(slot->m_jobIcon->m_show, 1);
    EXPECT_EQ(slot->m_jobIcon->m_bitmapName, UIPath("UIRenewal\\JobIcon\\mini\\icon_job_4218.bmp"));
    slot->SetCharIndex(4);
    EXPECT_EQ(slot->m_jobIcon->m_show, 0) << "no character in that slot";
    slot->SetCharIndex(3);
    slot->SetCharIndex(-1);
    EXPECT_EQ(slot->m_jobIcon->m_show, 0);
}

TEST_F(SlotButtonTest, DeletionDatesAreBlueAheadAndRedOncePassed)
{
    const auto now = static_cast<uint32_t>(std::time(nullptr));
    struct Case
    {
        uint32_t deleteTime;
        size_t lines;
        uint32_t colour;
    };
    const Case cases[] = {{0, 0, 0}, {now + 86400, 2, 0x0000FF}, {now - 86400, 2, 0xFF0000}};
    for (const Case& c : cases)
    {
        g_windowMgr.Reset();
        characters.clear();
        characters[2] = Record(2, 7, c.deleteTime);
        characters[5] = Record(5, 7, 0); // the account has characters: no balloon
        UISlotBmpButton* slot = MakeSlot(0);
        slot->SetCharIndex(2);
        text.draws.clear();
        slot->OnDraw();
        ASSERT_EQ(text.draws.size(), c.lines) << c.deleteTime;
        for (size_t i = 0; i < c.lines; ++i)
        {
            EXPECT_EQ(text.draws[i].colour, c.colour);
            EXPECT_EQ(text.draws[i].y, i == 0 ? 40 : 52);
            EXPECT_EQ(text.draws[i].height, 11);
        }
    }
}

TEST_F(SlotButtonTest, TheFirstSlotOfAnAccountWithoutCharactersAsksForOne)
{
    UISlotBmpButton* first = MakeSlot(0);
    text.draws.clear();
    first->OnDraw();
    ASSERT_FALSE(text.draws.empty());
    EXPECT_EQ(text.draws[0].y, 34);
    EXPECT_EQ(text.draws[0].colour, 0xFFFFFFu);

    g_windowMgr.Reset();
    UISlotBmpButton* second = MakeSlot(1);
    text.draws.clear();
    second->OnDraw();
    EXPECT_TRUE(text.draws.empty()) << "only the first slot";
}

TEST_F(SlotButtonTest, RacePicturesAskTheCreationWindowAndSkipMissingPreviewFiles)
{
    ProbeWindow* creation = Open(UIDescriptRace::kMakeCharWnd, 0, 0, 400, 300);
    auto* human = new UIDescriptRace(0);
    auto* doram = new UIDescriptRace(1);
    EXPECT_EQ(human->m_selected, 1);
    EXPECT_EQ(doram->m_selected, 0);
    human->Create(300, 160);
    doram->Create(300, 160);
    creation->AddChild(human);
    creation->AddChild(doram);
    doram->OnLBtnDown(4, 4);
    ASSERT_EQ(creation->messages.size(), 1u);
    EXPECT_EQ(creation->messages[0].msg, 6);
    EXPECT_EQ(creation->messages[0].a, 199);
    EXPECT_EQ(doram->m_state, 0) << "no capture, no pressed state";

    doram->SendMsg(nullptr, 13, 1);
    EXPECT_EQ(doram->m_selected, 1);
    // The preview's action, sprite and offset files are missing here: the layers are left
    // out and the motion stays.
    text.draws.clear();
    doram->OnDraw();
    EXPECT_EQ(doram->m_motion, 0);
    ASSERT_GE(text.draws.size(), 2u);
    EXPECT_EQ(text.draws[0].x, 50);
    EXPECT_EQ(text.draws[0].colour, 0x99634Cu);
    EXPECT_EQ(text.draws[1].colour, 0xFFFFFFu);
}
