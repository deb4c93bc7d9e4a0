#include "controls/buttons/UISlotBmpButton.h"

#include "app/CModeMgr.h"
#include "app/login/CHARACTER_INFO2.h"
#include "app/login/CLoginMode.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/pictures/UIStaticBitmap.h"
#include "controls/text/TextSplit.h"
#include "foundation/math/CTime32.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "resource/CBitmapRes.h"

#include <cstdio>
#include <string>
#include <vector>

namespace UISlotBmpButtonText
{

constexpr int kFirstCharacterMsg = 2797;
constexpr int kDateMsg = 3104;
constexpr int kTimeMsg = 3349;

CLoginMode* LoginMode()
{
    return dynamic_cast<CLoginMode*>(g_modeMgr.GetCurMode());
}

} // namespace UISlotBmpButtonText

std::function<const CHARACTER_INFO2*(int slot)> UISlotBmpButton::s_findCharacter = [](int slot)
{
    const CLoginMode* mode = UISlotBmpButtonText::LoginMode();
    return mode ? mode->FindCharacterBySlot(slot) : nullptr;
};

std::function<int()> UISlotBmpButton::s_characterCount = []
{
    const CLoginMode* mode = UISlotBmpButtonText::LoginMode();
    return mode ? mode->GetCharacterCount() : 0;
};

const CHARACTER_INFO2* UISlotBmpButton::FindCharacter(int slot)
{
    return s_findCharacter ? s_findCharacter(slot) : nullptr;
}

void UISlotBmpButton::OnCreate(int /*cx*/, int /*cy*/)
{
    const std::string name = UIPath("UIRenewal\\JobIcon\\mini\\icon_job_death.bmp");
    m_jobIcon = new UIStaticBitmap;
    const CBitmapRes* icon = GetUIBitmap(name);
    m_jobIcon->Create(icon ? icon->GetWidth() : 0, icon ? icon->GetHeight() : 0);
    m_jobIcon->SetBitmap(name.c_str());
    m_jobIcon->Move(108, 14);
    AddChild(m_jobIcon);
}

void UISlotBmpButton::SetCharIndex(int index)
{
    m_charIndex = index;
    if (!m_jobIcon)
        return;
    const CHARACTER_INFO2* info = index < 0 ? nullptr : FindCharacter(index);
    if (!info)
    {
        m_jobIcon->SetShow(0);
        return;
    }
    m_jobIcon->SetShow(1);
    char path[256];
    std::snprintf(path, sizeof(path), "%sicon_job_%d.bmp", UIPath("UIRenewal\\JobIcon\\mini\\").c_str(),
                  static_cast<int>(info->job));
    m_jobIcon->SetBitmap(path);
}

void UISlotBmpButton::OnProcess()
{
    ++m_animTick;
    if (AnimFrame() >= kAnimFrames)
        m_animTick = 0;
}

void UISlotBmpButton::OnDraw()
{
    ClearDC(kTransparentKey);
    UIBitmapButton::OnDraw();
    if (!m_disabled && m_selected)
    {
        if (m_slotKind == 0)
            DrawBitmap(0, 0, GetUIBitmap(UIPath("select_character_ver3\\img_slot2_select.bmp")), 0);
        else if (m_slotKind == 1)
        {
            char name[64];
            std::snprintf(name, sizeof(name), "select_character_ver3\\img_slot_select%d.bmp", AnimFrame());
            DrawBitmap(0, 0, GetUIBitmap(UIPath(name)), 0);
        }
    }
    if (m_slotIndex == 0 && s_characterCount && s_characterCount() == 0)
        DrawFirstCharacterBalloon();
    if (m_charIndex >= 0)
        if (const CHARACTER_INFO2* info = FindCharacter(m_charIndex))
            DrawCharacterMarks(*info);
}

void UISlotBmpButton::DrawFirstCharacterBalloon()
{
    DrawBitmap(m_width / 2 - 46, 26, GetUIBitmap(UIPath("select_character_ver3\\balloon.bmp")), 0);
    std::vector<std::string> lines;
    SplitTextByLength(MsgStr(UISlotBmpButtonText::kFirstCharacterMsg), &lines, 20);
    for (size_t i = 0; i < lines.size(); ++i)
        TextOutCentered(33, 34 + 13 * static_cast<int>(i), lines[i].c_str(), 92, 0, 11, 0xFFFFFF, false);
}

void UISlotBmpButton::DrawCharacterMarks(const CHARACTER_INFO2& info)
{
    if (static_cast<int32_t>(info.slotChangeCount) > 0 || static_cast<int32_t>(info.renameCount) > 0)
        DrawBitmap(19, 25, GetUIBitmap(UIPath("Add_Ons.bmp")), 0);
    if (info.deleteTime == 0)
        return;
    CTime32 when(static_cast<int64_t>(static_cast<int32_t>(info.deleteTime)));
    // Red (COLORREF 0x0000FF) while the deletion lies ahead, blue once it may go through.
    const uint32_t colour = when.IsPast() ? 0xFF0000 : 0x0000FF;
    const CTime32Parts parts = when.GetParts();
    const auto n = [](int16_t v) { return std::to_string(v); };
    const std::string date = FormatMsgText(MsgStr(UISlotBmpButtonText::kDateMsg), {n(parts.month), n(parts.day)});
    const std::string time =
        FormatMsgText(MsgStr(UISlotBmpButtonText::kTimeMsg), {n(parts.hour), n(parts.minute), n(parts.second)});
    int y = 40;
    for (const std::string& text : {date, time})
    {
        const int width = GetTextWidth(text.c_str(), 0, 0, 11, false, false);
        TextOutA(79 - width / 2, y, text.c_str(), 0, 0, 11, colour, false, false);
        y += 12;
    }
}

void UISlotBmpButton::Tell(int msg, int a, int b)
{
    if (m_parent)
        m_parent->SendMsg(this, msg, a, b, 0, 0);
}

void UISlotBmpButton::OnLBtnDown(int x, int y)
{
    UIButton::OnLBtnDown(x, y);
    Tell(kSelectMsg, 0, 0);
    Tell(kClickMsg, m_id, 0);
}

void UISlotBmpButton::OnLBtnDblClk(int x, int y)
{
    UIButton::OnLBtnDblClk(x, y);
    Tell(kClickMsg, kDoubleClickValue, 0);
}

void UISlotBmpButton::OnRBtnDown(int /*x*/, int /*y*/)
{
    Tell(kClickMsg, m_id, kRightClickValue);
}

int64_t UISlotBmpButton::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kSelectMsg: m_selected = a != 0 ? 1 : 0; return 0;
    case kSlotKindMsg:
    {
        m_slotKind = static_cast<int32_t>(a);
        const char* kind0[] = {"img_slot2_normal.bmp", "img_slot2_over.bmp", "img_slot2_press.bmp"};
        const char* kind1[] = {"img_slot_normal.bmp", "img_slot_over.bmp", "img_slot_press.bmp"};
        if (m_slotKind == 0 || m_slotKind == 1)
            for (int state = 0; state < 3; ++state)
            {
                const std::string name =
                    UIPath("select_character_ver3\\") + (m_slotKind == 0 ? kind0 : kind1)[state];
                SetBitmapName(name.c_str(), state, false);
            }
        return 0;
    }
    default: return UIBitmapButton::SendMsg(sender, msg, a, b, c, d);
    }
}
