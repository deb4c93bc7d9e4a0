#include "windows/hud/UIMonsterInfoWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/CMouse.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/SkillSessionValues.h"
#include "resource/CActRes.h"
#include "resource/CResMgr.h"
#include "resource/CSprRes.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"
#include "windows/replay/UIPlayBarParts.h"

#include <algorithm>
#include <cstring>

namespace UIMonsterInfoWndText
{

void Line(UIWindow* w, int x, int y, const std::string& text, uint32_t colour = 0x000000)
{
    w->TextOutA(x, y, text.c_str(), static_cast<int>(text.size()), 0, 12, colour, false, false);
}

} // namespace UIMonsterInfoWndText

int16_t UIMonsterInfoWnd::Field16(size_t at) const
{
    return static_cast<int16_t>(m_record[at] | (m_record[at + 1] << 8));
}

int32_t UIMonsterInfoWnd::Field32(size_t at) const
{
    return static_cast<int32_t>(static_cast<uint32_t>(m_record[at]) | (static_cast<uint32_t>(m_record[at + 1]) << 8) |
                                (static_cast<uint32_t>(m_record[at + 2]) << 16) |
                                (static_cast<uint32_t>(m_record[at + 3]) << 24));
}

std::string UIMonsterInfoWnd::SizeText() const
{
    const int size = Field16(6);
    return size >= 0 && size <= 2 ? MsgStr(3907 + size) : "";
}

std::string UIMonsterInfoWnd::RaceText() const
{
    const int race = Field16(14);
    return race >= 0 && race <= 9 ? MsgStr(3887 + race) : "";
}

std::string UIMonsterInfoWnd::ElementText() const
{
    const int element = Field16(18) % 20;
    return element >= 0 && element <= 9 ? MsgStr(3897 + element) : "";
}

std::string UIMonsterInfoWnd::CutAtHash(const std::string& name)
{
    return name.substr(0, name.find('#'));
}

std::string UIMonsterInfoWnd::ActorName() const
{
    std::string name;
    if (const auto* game = dynamic_cast<const CGameMode*>(g_modeMgr.GetGameMode()))
        game->GetNameCardName(name, m_actorId);
    return CutAtHash(name);
}

void UIMonsterInfoWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    UIPlayBarParts::AddBaseButton(this, 179, m_width - 46, m_height - 24, "btn_ok", "OK");
    m_defaultButtonId = 179;
    m_actorId = g_skillSession.lastSkill93Target;
}

bool UIMonsterInfoWnd::DrawPicture()
{
    const int job = Field16(2);
    std::string sprName, actName;
    g_sessionMgr.GetMonsterSprName(&sprName, job);
    g_sessionMgr.GetMonsterActName(&actName, job);
    CResMgr* res = CResMgr::GetInstance();
    if (sprName.empty() || actName.empty() || !res)
        return false;
    const auto* sprite = dynamic_cast<const CSprRes*>(res->GetStr(sprName));
    const auto* action = dynamic_cast<const CActRes*>(res->GetStr(actName));
    return DrawSpriteInBox(sprite, action, 2, 19, 116, 152, 1, true, nullptr);
}

void UIMonsterInfoWnd::OnDraw()
{
    using UIMonsterInfoWndText::Line;
    ClearDC(SkinColorChip(2, 2));
    DrawBody(DrawTitleBar(false, "", 0), 0, nullptr);
    DrawButtonBar(2, 0, 1);
    const uint32_t frame = SkinColorChip(22, 2);
    const uint32_t fill = SkinColorChip(2, 2);
    Line(this, 17, 3, MsgStr(406), 0xFFFFFF);
    Line(this, 16, 2, MsgStr(406));
    Line(this, 120, 30, MsgStr(407));
    std::string shown;
    GetEllipsisTextEx(shown, 95, ActorName().c_str(), 0, 12, false);
    Line(this, 160, 30, shown);
    Line(this, 120, 50, MsgStr(408));
    Line(this, 160, 50, std::to_string(Field16(4)));
    Line(this, 120, 70, MsgStr(409));
    Line(this, 160, 70, std::to_string(Field32(8)));
    Line(this, 120, 90, MsgStr(3910));
    Line(this, 160, 90, std::to_string(Field16(12)));
    Line(this, 260, 30, MsgStr(410));
    Line(this, 300, 30, SizeText());
    Line(this, 260, 50, MsgStr(411));
    Line(this, 300, 50, RaceText());
    Line(this, 260, 90, MsgStr(412));
    Line(this, 300, 90, std::to_string(Field16(16)));
    Line(this, 260, 70, MsgStr(413));
    Line(this, 300, 70, ElementText());
    for (int element = 1; element <= 9; ++element)
    {
        const int column = (element - 1) / 3, row = (element - 1) % 3;
        DrawValueBox(120 + 80 * column, 110 + 18 * row, MsgStr(3897 + element), ElementValue(element), frame, fill);
    }
    DrawPicture();
}

void UIMonsterInfoWnd::OnMouseHover(int x, int y)
{
    if (x <= 160 || x >= 260 || y <= 30 || y > 41)
        return;
    const std::string name = ActorName();
    CMode* mode = g_modeMgr.GetCurMode();
    if (!mode || GetTextWidth(name.c_str(), static_cast<int>(name.size()), 0, 12, false, false) < 96)
        return;
    mode->ShowTransBalloon(name.c_str(), g_mouse.GetX(), g_mouse.GetY(), 0xFFFFFFFF, 0, true);
}

int64_t UIMonsterInfoWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgRecord:
        // Only the bytes the packet has are taken; the rest of the record stays 0.
        if (a)
        {
            m_record.fill(0);
            const size_t n = b > 0 ? std::min(static_cast<size_t>(b), kRecordSize) : 0;
            std::memcpy(m_record.data(), reinterpret_cast<const uint8_t*>(a), n);
        }
        Invalidate();
        return 0;
    case 6:
        if (a == 179)
            g_windowMgr.RemoveWindow(this);
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
