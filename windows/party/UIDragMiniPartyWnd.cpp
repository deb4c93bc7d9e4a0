#include "windows/party/UIDragMiniPartyWnd.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIPcGage.h"
#include "resource/CBitmapRes.h"

#include <cstdio>

namespace
{

struct DragRowLayout
{
    int iconX, iconY;
};
constexpr DragRowLayout kDragRowDragLayouts[2] = {{2, 4}, {1, 0}};

} // namespace

UIDragMiniPartyWnd::UIDragMiniPartyWnd(const PARTY_MEMBER_INFO& member, int sourceIndex, int mode, int grabX,
                                       int grabY)
    : m_member(member), m_sourceIndex(sourceIndex), m_mode(mode == 1 ? 1 : 0), m_grabX(grabX), m_grabY(grabY)
{
    m_noSnap = true;
}

void UIDragMiniPartyWnd::OnCreate(int /*cx*/, int cy)
{
    if (m_gauge)
        return;
    m_gauge = new UIPcGage;
    m_gauge->Create(62, 5);
    m_gauge->Move(34, cy * 65 / 100);
    AddChild(m_gauge);
}

void UIDragMiniPartyWnd::SetVitals(bool present, int hp, int maxHp, int sp, int maxSp)
{
    if (!m_gauge)
        return;
    if (!present)
    {
        RemoveChild(m_gauge, true);
        m_gauge = nullptr;
        return;
    }
    m_gauge->SetHp(hp, maxHp);
    m_gauge->SetSp(sp, maxSp);
}

void UIDragMiniPartyWnd::OnDraw()
{
    ClearDC(0xFFFFFFFF);
    const DragRowLayout& l = kDragRowDragLayouts[m_mode];
    if (const CBitmapRes* icon = GetUIBitmap(m_member.JobIconPath("mini2")))
        DrawBitmap(l.iconX, l.iconY, icon, 0);
    if (m_member.role == 0)
        if (const CBitmapRes* crown = GetUIBitmap(UIPath("renewalparty\\ico_partyCrown.bmp")))
            DrawBitmap(l.iconX + 5, m_mode == 0 ? 1 : 0, crown, 0);
    char level[32];
    std::snprintf(level, sizeof level, "Lv.%d", m_member.level);
    TextOutA(33, 3, level, 0, 0, 11, 0x493A37, true, false);
    const std::string map = m_member.MapDisplayName();
    char name[160];
    if (map.empty())
        std::snprintf(name, sizeof name, " %s", m_member.name.c_str());
    else
        std::snprintf(name, sizeof name, " %s(%s)", m_member.name.c_str(), map.c_str());
    const char* shown = GetEllipsisText(name, m_width - 67, 0, 11, true);
    TextOutA(36 + GetTextWidth(level, 0, 0, 12, false, false), 3, shown, 0, 0, 11, 0xB07F72, true, false);
    if (m_gauge)
    {
        char value[32];
        std::snprintf(value, sizeof value, "%d/%d", m_gauge->m_curHp, m_gauge->m_maxHp);
        TextOutA(102, m_height / 2, value, 0, 0, 9, 0xCCB4B4, false, false);
        std::snprintf(value, sizeof value, "%d/%d", m_gauge->m_curSp, m_gauge->m_maxSp);
        TextOutA(102, m_height * 735 / 1000, value, 0, 0, 9, 0xCCB4B4, false, false);
        const char* status = m_member.IsPlayer() ? "renewalparty\\icon_party_me.bmp"
                             : m_member.Online() ? "renewalparty\\icon_party_on.bmp"
                                                 : "renewalparty\\icon_party_off.bmp";
        if (const CBitmapRes* mark = GetUIBitmap(UIPath(status)))
            DrawBitmap(m_width * 8 / 10, m_height * 65 / 100, mark, 0);
    }
}
