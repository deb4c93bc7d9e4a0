#include "windows/hud/UIItemParamChangeDisplayWnd.h"

#include "data/item/ItemTables.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowMgr.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr int kBodySlots = 8;
constexpr int kAttackMsg = 269, kDefenceMsg = 270;
constexpr int kFallbackX = 280, kFallbackY = 246;
// Sign colours are COLORREF values (red in the lowest byte).
constexpr uint32_t kUpColour = 0x0000FF, kSameColour = 0x505050, kDownColour = 0xFF0000;

// An item's attack and defence: its parameter list counts only when it holds exactly two.
bool ItemParams(int itemId, UIItemParamChangeDisplayWnd::Totals* out)
{
    const ITEM_DESC* desc = GetItemDesc(itemId);
    if (!desc || desc->params.size() != 2)
        return false;
    out->attack = desc->params[0];
    out->defence = desc->params[1];
    return true;
}

int Location(int itemId)
{
    const ITEM_DESC* desc = GetItemDesc(itemId);
    return desc ? desc->equipLocation : 0;
}

} // namespace

UIItemParamChangeDisplayWnd::Totals UIItemParamChangeDisplayWnd::SumWornParams()
{
    Totals sum;
    int counted = 0;
    for (int slot = 0; slot < kBodySlots; ++slot)
    {
        const ITEM_RECORD item = g_sessionMgr.GetEquipItem(static_cast<unsigned>(slot));
        if (item.count != 1)
            continue;
        const int id = item.GetItemId();
        const int mask = Location(id);
        Totals values;
        if ((mask & counted) == 0 && ItemParams(id, &values))
        {
            sum.attack += values.attack;
            sum.defence += values.defence;
        }
        counted |= mask;
    }
    return sum;
}

UIItemParamChangeDisplayWnd::Totals UIItemParamChangeDisplayWnd::FindWornByMask(int location)
{
    Totals found;
    if (location == -1)
        return found;
    for (int slot = 0; slot < kBodySlots; ++slot)
    {
        const ITEM_RECORD item = g_sessionMgr.GetEquipItem(static_cast<unsigned>(slot));
        if (item.count != 1)
            continue;
        const int id = item.GetItemId();
        if ((Location(id) & location) != 0)
        {
            ItemParams(id, &found);
            return found;
        }
    }
    return found;
}

void UIItemParamChangeDisplayWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    SendMsg(this, kMsgRecount);
}

void UIItemParamChangeDisplayWnd::Recount(const char* idText)
{
    const Totals worn = SumWornParams();
    m_wornAttack = worn.attack;
    m_wornDefence = worn.defence;
    if (idText)
    {
        m_candidateId = idText;
        Totals candidate;
        if (ItemParams(std::atoi(idText), &candidate))
        {
            m_candidateAttack = candidate.attack;
            m_candidateDefence = candidate.defence;
        }
    }
    const Totals replaced = FindWornByMask(Location(std::atoi(m_candidateId.c_str())));
    m_replacedAttack = replaced.attack;
    m_replacedDefence = replaced.defence;
    m_newAttack = m_candidateAttack + m_wornAttack - m_replacedAttack;
    m_newDefence = m_candidateDefence + m_wornDefence - m_replacedDefence;
    Invalidate();
}

void UIItemParamChangeDisplayWnd::DrawSign(int x, int before, int after)
{
    if (after > before)
        FillTriangle(x + 4, 11, x, 19, x + 8, 19, kUpColour);
    else if (after < before)
        FillTriangle(x + 4, 19, x, 11, x + 8, 11, kDownColour);
    else
    {
        FillTriangle(x, 13, x + 8, 13, x + 8, 17, kSameColour);
        FillTriangle(x, 13, x + 8, 17, x, 17, kSameColour);
    }
}

void UIItemParamChangeDisplayWnd::OnDraw()
{
    DrawFrameSkin(0, 0, 0, 0);
    auto text = [this](int x, const char* t) { TextOutA(x, 10, t, static_cast<int>(std::strlen(t)), 0, 12, 0, false, false); };
    char number[16];
    auto value = [&](int x, int v) {
        std::snprintf(number, sizeof number, "%d", v);
        text(x, number);
    };
    text(20, MsgStr(kAttackMsg));
    value(70, m_wornAttack);
    DrawSign(90, m_wornAttack, m_newAttack);
    value(110, m_newAttack);
    text(152, MsgStr(kDefenceMsg));
    value(202, m_wornDefence);
    DrawSign(222, m_wornDefence, m_newDefence);
    value(242, m_newDefence);
}

void UIItemParamChangeDisplayWnd::SaveInfo()
{
    if (!m_windowInfo)
        return;
    m_windowInfo->x = m_x;
    m_windowInfo->y = m_y;
    m_windowInfo->width = m_width;
    m_windowInfo->height = m_height;
}

int64_t UIItemParamChangeDisplayWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c,
                                             intptr_t d)
{
    switch (msg)
    {
    case kMsgLayout:
    {
        m_windowInfo = g_windowMgr.LayoutAt(a);
        if (!m_windowInfo)
            return 0;
        UIRectInfo& r = *m_windowInfo;
        const int sw = g_windowMgr.m_screenWidth, sh = g_windowMgr.m_screenHeight;
        if (r.width != kWidth || r.height != kHeight || r.x < 0 || r.y < 0 || r.x + r.width > sw ||
            r.y + r.height > sh)
        {
            r.x = kFallbackX;
            r.y = kFallbackY;
            r.width = kWidth;
            r.height = kHeight;
        }
        Move(r.x, r.y);
        return 0;
    }
    case kMsgCandidate:
        Recount(a ? reinterpret_cast<const char*>(a) : "");
        return 0;
    case kMsgRecount:
        Recount(nullptr);
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
