#include "windows/styling/UISecondCostumeWnd.h"

#include "actor/CPc.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/lists/UIComboBoxDefWnd.h"
#include "controls/lists/UIListBoxNavi.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"
#include "world/FuncDrawWNDChar.h"

namespace
{

constexpr const char* kDressRoomTitle = "Dress Room";
constexpr int kCategoryTexts[UISecondCostumeWnd::kCategoryCount] = {2763, 2764, 2765, 2766};

// The look flag of the player's own actor, 0 without a game world or player.
int DressRoomLookFlag()
{
    const auto* mode = dynamic_cast<const CGameMode*>(g_modeMgr.GetGameMode());
    const CWorld* world = mode ? mode->GetWorld() : nullptr;
    const auto* pc = world ? dynamic_cast<const CPc*>(world->GetPlayer()) : nullptr;
    return pc ? pc->GetLookFlag() : 0;
}

UIBitmapButton* DressRoomArrow(UIWindow* parent, const char* bitmap, int x, int y, int id)
{
    auto* b = new UIBitmapButton;
    const std::string name = UIPath(bitmap);
    const bool loaded = b->SetBitmapName(name.c_str(), UIBitmapButton::NORMAL, true);
    b->SetBitmapName(name.c_str(), UIBitmapButton::OVER, false);
    b->SetBitmapName(name.c_str(), UIBitmapButton::PRESSED, false);
    b->Create(loaded ? b->m_bitmapWidth : 13, loaded ? b->m_bitmapHeight : 13);
    b->Move(x, y);
    b->m_id = id;
    parent->AddChild(b);
    return b;
}

} // namespace

UISecondCostumeWnd::UISecondCostumeWnd() : m_startTime(platform::Clock::Milliseconds()) {}

UISecondCostumeWnd::~UISecondCostumeWnd() = default;

void UISecondCostumeWnd::LoadChoices()
{
    const int sex = g_sessionMgr.GetSex();
    const int job = g_sessionMgr.GetMountedJob();
    for (auto& list : m_choices)
        list.clear();
    CLuaBridge* lua = g_sessionMgr.m_sessionLua;
    if (lua && lua->IsOpen())
        for (int category = 0; category < kCategoryCount; ++category)
        {
            auto& list = m_choices[static_cast<size_t>(category)];
            for (int i = 1; i <= kMaxChoices; ++i)
            {
                const char* name = nullptr;
                int id = 0;
                bool called = false;
                switch (category)
                {
                case HAIR_COLOUR:
                    called = lua->CallFunc("_get_DressHeadPaletteList", "dd>sd", sex, i, &name, &id);
                    break;
                case HAIR_STYLE:
                    called = lua->CallFunc("_get_Headstylelist", "dd>sd", sex, i, &name, &id);
                    break;
                case CLOTHES_COLOUR:
                    called = lua->CallFunc("_get_DressBodyPaletteList", "dd>sd", sex, i, &name, &id);
                    break;
                default:
                    called = lua->CallFunc("_get_dresslist", "ddd>sd", sex, job, i, &name, &id);
                    break;
                }
                if (!called || !name)
                    break;
                list.push_back({name, id});
            }
        }
    // Each list starts at the look the character wears now, or at its first entry.
    const int current[kCategoryCount] = {g_sessionMgr.m_headPalette, g_sessionMgr.m_headStyle,
                                         g_sessionMgr.m_bodyPalette, g_playerLook.bodyStyle};
    for (size_t category = 0; category < m_choices.size(); ++category)
    {
        m_selections[category] = 0;
        const auto& list = m_choices[category];
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].id == current[category])
            {
                m_selections[category] = static_cast<int>(i);
                break;
            }
    }
}

void UISecondCostumeWnd::OnCreate(int cx, int /*cy*/)
{
    LoadChoices();
    AddCloseButton("Close", cx);

    m_list = new UIListBoxNavi;
    m_list->Create(4, 40, cx - 212, 160, 0);
    m_list->m_highlightColor = 0xD2D2D2;
    m_list->m_id = kChoiceList;
    AddChild(m_list);
    FillList();

    m_categoryBox = new UIComboBoxDefWnd;
    m_categoryBox->m_listHeight = 67;
    m_categoryBox->m_edgeRed = m_categoryBox->m_edgeGreen = m_categoryBox->m_edgeBlue = 100;
    m_categoryBox->m_fillRed = m_categoryBox->m_fillGreen = m_categoryBox->m_fillBlue = 232;
    m_categoryBox->Create(cx - 212, 18);
    m_categoryBox->Move(4, 20);
    AddChild(m_categoryBox);
    for (int text : kCategoryTexts)
        m_categoryBox->AddItem(MsgStr(text), 0);
    m_categoryBox->SetCurSel(m_category);

    DressRoomArrow(this, "scroll1left.bmp", cx - 202, 110, kTurnLeft);
    DressRoomArrow(this, "scroll1right.bmp", cx - 19, 110, kTurnRight);
}

void UISecondCostumeWnd::FillList()
{
    if (!m_list)
        return;
    m_list->ClearItems();
    for (const Choice& choice : m_choices[static_cast<size_t>(m_category)])
        m_list->AddItem(choice.name.c_str());
    m_list->m_selected = m_selections[static_cast<size_t>(m_category)];
    m_list->Invalidate();
    Invalidate();
}

int UISecondCostumeWnd::ChosenId(int category) const
{
    const auto& list = m_choices[static_cast<size_t>(category)];
    const int at = m_selections[static_cast<size_t>(category)];
    return at >= 0 && static_cast<size_t>(at) < list.size() ? list[static_cast<size_t>(at)].id : 0;
}

UISecondCostumeWnd::Preview UISecondCostumeWnd::GetPreview() const
{
    Preview p;
    p.sex = g_sessionMgr.GetSex();
    p.job = g_sessionMgr.GetMountedJob();
    p.clothesStyle = ChosenId(CLOTHES_STYLE);
    p.hairStyle = ChosenId(HAIR_STYLE);
    p.headgear = g_playerLook.headgear;
    p.garment = g_sessionMgr.m_robeId;
    p.lookFlag = DressRoomLookFlag();
    p.clothesColour = ChosenId(CLOTHES_COLOUR);
    p.hairColour = ChosenId(HAIR_COLOUR);
    p.direction = m_direction;
    return p;
}

void UISecondCostumeWnd::OnDraw()
{
    const int titleHeight = DrawTitleBar(true, kDressRoomTitle, m_width);
    DrawBody(17, m_width, nullptr);
    if (const CBitmapRes* back = GetUIBitmap(UIPath("basic_interface\\dressroomback.bmp")))
        DrawBitmap(m_width - 204, titleHeight + 3, back, 1);
    const Preview p = GetPreview();
    FuncDrawWNDChar(this, m_width - 104, m_height - 35, p.sex, p.job, p.job, p.clothesStyle, p.hairStyle,
                    p.headgear[0], p.headgear[1], p.headgear[2], p.garment, p.lookFlag, 0, p.clothesColour,
                    p.hairColour, p.direction, 0, m_startTime)
        .Draw(false);
}

int64_t UISecondCostumeWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case UIComboBoxDefWnd::kChoiceMsg:
        if (a >= 0 && a < kCategoryCount)
        {
            m_category = static_cast<int>(a);
            FillList();
        }
        return 0;
    case 6:
        switch (a)
        {
        case kCloseButtonId:
            g_windowMgr.DeleteWindow(kWindowId);
            return 0;
        case kTurnRight:
            m_direction = (m_direction + 7) % 8;
            Invalidate();
            return 0;
        case kTurnLeft:
            m_direction = (m_direction + 1) % 8;
            Invalidate();
            return 0;
        case kChoiceList:
            if (m_list && m_list->m_selected != -1)
            {
                m_selections[static_cast<size_t>(m_category)] = m_list->m_selected;
                Invalidate();
            }
            return 0;
        default:
            break;
        }
        break;
    default:
        break;
    }
    UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    return 0;
}
