#pragma once

#include "platform/system/TestAccess.h"
#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class UIBitmapButton;
class UIBmpTextButton;
class UISlotBmpButton;
class UIStaticText;
struct CHARACTER_INFO2;

// What a character figure is drawn from: the window, the figure's origin in it and the
// character's looks and pose, with the window's creation time as the animation clock.
struct UICharFigure
{
    int x = 0, y = 0;
    int sex = 0;
    int job = 0, job2 = 0;
    int bodyStyle = 0;
    int hairStyle = 0;
    int headBottom = 0, headTop = 0, headMid = 0;
    int robe = 0;
    int clothesColor = 0;
    int hairColor = 0;
    int action = 0;
    int frame = 0;
    uint32_t startTime = 0;
    // Pixels the middle headgear is drawn higher than the head places it.
    int midHeadgearRaise = 0;
};

// The character selection window (277): the account's slots fifteen to a page in three
// rows of five, each with its figure and name, the information panel of the selected
// character, the pages, and the start, deletion and close buttons. Records come from the
// login mode by slot; the selection is kept in "CURSLOT" and in the shared record's slot
// byte, so selections beyond slot 255 (which that byte cannot hold) are refused.
class UINewSelectCharWnd : public UIFrameWnd
{
    template <class> friend struct ::TestAccess;

public:
    static constexpr int kPerPage = 15;
    static constexpr int kMaxSlot = 255;
    enum Control
    {
        kStart = 179,
        kClose = 180,
        kCreate = 198,
        kSlot = 199,
        kDelete = 206,
        kPageLeft = 311,
        kPageRight = 312,
        kReserve = 402,
        kCancelReserve = 403,
        kRename = 346,
        kRenamed = 347,
        kMarkMoveSource = 427,
        kMoveHere = 428,
    };
    // The entries of the slot menu, as the login mode adds them.
    enum MenuEntry
    {
        kMenuMarkMoveSource = 45,
        kMenuMoveHere = 46,
        kMenuRename = 47,
    };

    // Draws a figure; the world's character drawing fills it at start-up.
    static std::function<void(UIWindow* window, const UICharFigure& figure)> s_drawFigure;
    // Where the records come from: by default the current login mode's (its record of a
    // slot, and the highest slot in use). The window writes the account's sex and the
    // normalised hair style back into them.
    static std::function<CHARACTER_INFO2*(int slot)> s_findRecord;
    static std::function<int()> s_highestSlot;
    // Adds an entry to the slot menu (a new menu unless keep); true while the menu holds
    // an entry. By default the current login mode's.
    static std::function<bool(int entry, bool keep)> s_addMenuEntry;

    UINewSelectCharWnd();
    ~UINewSelectCharWnd() override;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnProcess() override;
    void OnLBtnDown(int /*x*/, int /*y*/) override {}
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    void RefreshSelection();
    void SaveCurrentSlot();
    // True for the jobs only the other sex may hold (sex 0 female, otherwise male).
    static bool IsJobOfOtherSex(int job, int sex);
    // The login mode's record of a slot (or the test's, through s_findRecord); null
    // when the slot holds none.
    static CHARACTER_INFO2* FindRecord(int slot);
    // A record's looks as a figure in its first pose; the caller places it.
    static UICharFigure FigureOf(const CHARACTER_INFO2& record);

    int Page() const { return m_page; }
    int Index() const { return m_index; }
    int Pages() const { return m_pages; }
    int SlotEntries() const { return m_entries; }
    int TotalSlots() const { return m_totalSlots; }
    int SelectedSlot() const { return m_page * kPerPage + m_index; }
    UISlotBmpButton* SlotButton(int i) const { return m_slots[static_cast<size_t>(i)]; }
    bool IsCreatable(int slot) const;
    int MoveSource() const { return m_moveSource; }

private:
    const CHARACTER_INFO2* Record(int slot) const;
    bool IsEmpty(int slot) const;
    int EffectiveSex(const CHARACTER_INFO2& record) const;
    void SelectIndex(int index);
    void ChangePage(int page);
    void FillNames();
    void Navigate(int key);
    void SetPageButtons();
    // The job icon, marks and deletion date of each slot button of the page.
    void SetSlotCharacters();
    // The delete button of a selected character waiting for deletion: shown and enabled
    // once its time has passed.
    void ShowDeleteOnceDue();
    void Start();
    void Close();
    void Delete();
    // Shows the server's reason when it keeps the character from being started or
    // deleted; true then.
    static bool RefuseBlocked(const CHARACTER_INFO2& record);
    void SendCharPacket(uint16_t id, uint32_t charId);
    void ShowSlotMenu();
    void MoveCharacter();
    void OpenRename();

    std::vector<UISlotBmpButton*> m_slots;
    std::vector<UIStaticText*> m_names;
    std::vector<UIStaticText*> m_info;
    UIBmpTextButton* m_start = nullptr;
    UIBmpTextButton* m_reserve = nullptr;
    UIBmpTextButton* m_cancel = nullptr;
    UIBmpTextButton* m_delete = nullptr;
    UIBitmapButton* m_left = nullptr;
    UIBitmapButton* m_right = nullptr;
    UIStaticText* m_pageLabel = nullptr;
    std::vector<int> m_poseActions;
    uint32_t m_createdAt = 0;
    bool m_busy = false;
    int m_moveSource = -1;
    int m_page = 0;
    int m_index = 0;
    int m_pages = 0;
    int m_entries = 0;
    int m_totalSlots = 0;
};
