#include "windows/login/UISelCharForUServerWnd.h"

#include "app/login/CHARACTER_INFO2.h"
#include "app/login/CLoginSession.h"
#include "app/net/CVelConnection.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/common/ControlBitmaps.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UICharInfoBalloonText.h"
#include "windows/login/UIDialogParts.h"
#include "windows/login/UINewSelectCharWnd.h"

#include <algorithm>
#include <string>

namespace
{

int SelCharUServerBox(int msgId, int kind)
{
    return g_windowMgr.ErrorMsg(MsgStr(msgId), kind, 0, 0, 0, nullptr, 280, 120);
}

} // namespace

UISelCharForUServerWnd::UISelCharForUServerWnd() : m_createdAt(platform::Clock::Milliseconds())
{
    m_empty.fill(1);
}

UISelCharForUServerWnd::~UISelCharForUServerWnd()
{
    if (m_balloon)
        g_windowMgr.RemoveWindow(m_balloon);
}

int UISelCharForUServerWnd::BodyPaletteOf(const CHARACTER_INFO2& record)
{
    // The first advanced jobs in their plain clothes have no palette 0 of their own.
    if (record.job >= 4001 && record.job <= 4007 && record.bodyStyle <= 0)
        return std::max<int>(record.clothesColor, 1);
    return record.clothesColor;
}

void UISelCharForUServerWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    const int count = g_loginSession.userServerCharCount;
    m_perRow = count > 12 ? 9 : 6;
    UIDialogParts::AddButton(this, kOk, m_width - 46, m_height - 24, "btn_ok", "OK");
    m_defaultButtonId = kOk;
    const int views = std::min(count, kViews);
    for (int i = 0; i < views; ++i)
    {
        auto* box = new UICheckBox;
        box->Create(10, 10);
        box->SetBitmapsAndLabel(UIPath("checkbox_1.bmp").c_str(), UIPath("checkbox_0.bmp").c_str(), "");
        box->Move(-100, -100);
        AddChild(box);
        m_boxes.push_back(box);
    }
    for (int i = 0; i < views; ++i)
        if (UINewSelectCharWnd::FindRecord(i))
        {
            m_boxes[static_cast<size_t>(i)]->Move(i % m_perRow * 81 + 63, i / m_perRow * 149 + 77);
            m_empty[static_cast<size_t>(i)] = 0;
        }
}

void UISelCharForUServerWnd::OnDraw()
{
    const char* back = m_perRow == 9 ? "login_interface\\selCharForIntergration2.bmp"
                                     : "login_interface\\selCharForIntergration.bmp";
    if (!DrawBitmap(0, 0, GetUIBitmap(UIPath(back)), 0))
        DrawFrameSkin(0, 0, 0, 0);
    if (!UINewSelectCharWnd::s_drawFigure)
        return;
    for (int s = 0; s < kViews; ++s)
    {
        const CHARACTER_INFO2* record = m_empty[static_cast<size_t>(s)] ? nullptr : UINewSelectCharWnd::FindRecord(s);
        if (!record)
            continue;
        UICharFigure figure = UINewSelectCharWnd::FigureOf(*record);
        figure.x = s % m_perRow * 81 + 68;
        figure.y = s / m_perRow * 149 + 191;
        figure.sex = g_sessionMgr.GetSex();
        figure.clothesColor = BodyPaletteOf(*record);
        // Two middle headgears sit higher on these figures.
        if (record->headMid == 181 || record->headMid == 197)
            figure.midHeadgearRaise = 7;
        figure.startTime = m_createdAt;
        UINewSelectCharWnd::s_drawFigure(this, figure);
    }
}

void UISelCharForUServerWnd::OnMouseMove(int x, int y)
{
    ShowCharInfo(x, y, 0xFFFFFF);
    UIFrameWnd::OnMouseMove(x, y);
}

void UISelCharForUServerWnd::ShowCharInfo(int x, int y, uint32_t colour)
{
    if (!m_balloon)
    {
        m_balloon = new UICharInfoBalloonText;
        m_balloon->Create(140, 200);
        g_windowMgr.AddWindow(m_balloon);
    }
    m_balloon->Move(-400, -400);
    m_balloon->SetColorLine("", colour);
    const bool inBand = (y >= 95 && y <= 210) || (y >= 250 && y <= 364);
    const CHARACTER_INFO2* record = nullptr;
    if (26 < x && x < m_width - 26 && inBand)
    {
        const int slot = (y - 95) / 135 * m_perRow + (x - 27) / 81;
        record = slot < kViews ? UINewSelectCharWnd::FindRecord(slot) : nullptr;
    }
    if (!record)
    {
        g_windowMgr.RemoveWindow(m_balloon);
        m_balloon = nullptr;
        return;
    }
    // Label and value in turn: the balloon draws them as two columns.
    const std::string lines[] = {
        "Name", record->name,
        "Job", g_sessionMgr.GetJobName(record->job, -1),
        "Lv. ", std::to_string(record->baseLevel),
        "EXP", std::to_string(static_cast<int32_t>(record->baseExp)),
        "HP", std::to_string(record->hp),
        "SP", std::to_string(record->sp),
        "STR", std::to_string(record->stats[0]),
        "AGI", std::to_string(record->stats[1]),
        "VIT", std::to_string(record->stats[2]),
        "INT", std::to_string(record->stats[3]),
        "DEX", std::to_string(record->stats[4]),
        "LUK", std::to_string(record->stats[5]),
    };
    m_balloon->SetColorLine(lines[0].c_str(), colour);
    for (size_t i = 1; i < std::size(lines); ++i)
        m_balloon->AddColorLine(lines[i].c_str(), colour);
    m_balloon->SetBoxColor(0x88000000);
    const int w = std::max(140, GetTextWidth(record->name, 0, 0, 12, false, false) + 60);
    m_balloon->Resize(w, 200);
    int sx = x + 20, sy = y;
    for (const UIWindow* p = this; p; p = p->m_parent)
        sx += p->m_x, sy += p->m_y;
    sx = std::clamp(sx, -3, g_windowMgr.m_screenWidth - m_balloon->m_width + 3);
    sy = std::clamp(sy, -3, g_windowMgr.m_screenHeight - m_balloon->m_height + 3);
    m_balloon->Move(sx, sy);
}

void UISelCharForUServerWnd::Confirm()
{
    if (SelCharUServerBox(1211, 2) != 182)
        return;
    std::vector<uint32_t> ids;
    for (size_t j = 0; j < m_boxes.size() && ids.size() < kMaxChecked; ++j)
        if (m_boxes[j]->GetCheck())
            if (const CHARACTER_INFO2* record = UINewSelectCharWnd::FindRecord(static_cast<int>(j)))
                ids.push_back(record->charId);
    if (ids.empty())
    {
        SelCharUServerBox(1217, 0);
        return;
    }
    uint8_t packet[46] = {0x8C, 0x02};
    auto put32 = [&packet](size_t at, uint32_t v) {
        for (int k = 0; k < 4; ++k)
            packet[at + static_cast<size_t>(k)] = static_cast<uint8_t>(v >> (8 * k));
    };
    put32(2, g_loginSession.accountId);
    put32(6, static_cast<uint32_t>(ids.size()));
    for (size_t k = 0; k < ids.size(); ++k)
        put32(10 + 4 * k, ids[k]);
    if (CVelConnection* c = InstanceCVelConnection(); c && CVelConnection::GetPacketSize(0x028C) == sizeof packet)
        c->SendPacket(sizeof packet, packet);
    g_windowMgr.RemoveWindow(this);
}

int64_t UISelCharForUServerWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != 6)
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    if (a == kOk)
        Confirm();
    else if (a == kCheck)
    {
        m_checked += b ? 1 : -1;
        if (m_checked > kMaxChecked)
        {
            SelCharUServerBox(1212, 0);
            // Unticking it tells this window again, which brings the count back.
            if (auto* box = dynamic_cast<UICheckBox*>(sender))
                box->SetCheck(0);
        }
    }
    return 0;
}
