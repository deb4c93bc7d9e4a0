#include "windows/achievements/UIAchViewWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/pictures/UIAchTV.h"
#include "foundation/lua/CLuaBridge.h"
#include "session/CSessionMgr.h"
#include "windows/achievements/AchievementBook.h"
#include "windows/achievements/UIAchievementWnd.h"
#include "windows/achievements/UICustomGageBar.h"
#include "windows/achievements/UIToolTipBitmapWnd.h"
#include "windows/common/UIWindowPackets.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{

constexpr uint32_t kAchLineDoneColour = 0xC9977D;
constexpr uint32_t kAchLineOpenColour = 0x995736;
constexpr uint32_t kAchLineProgressColour = 0x4189E6;
constexpr int kAchRewardLine = 304;

bool AchHasReward(const ACHIEVE_INFO& info)
{
    return info.rewardItem > 0 || info.rewardTitle > 0 || info.rewardBuff > 0;
}

// Text viewer message 29 with a writable copy of the text.
void AchAddViewerText(UIAchTV* viewer, const std::string& text, int wrap)
{
    std::string copy = text;
    viewer->SendMsg(nullptr, UITextViewer::kAddTextMsg, reinterpret_cast<intptr_t>(copy.data()), wrap);
}

} // namespace

UIAchViewWnd::LineLook UIAchViewWnd::LookOf(int uiType, int line, int counter, int target)
{
    LineLook look;
    if (uiType == 0)
    {
        look.placed = true;
        look.y = 97 + 19 * line;
        look.struck = counter >= 1;
        look.colour = look.struck ? kAchLineDoneColour : kAchLineOpenColour;
    }
    else if (uiType == 1)
    {
        look.placed = true;
        look.y = 105 + 36 * line;
        look.gauge = true;
        look.struck = counter == target;
        look.colour = look.struck    ? kAchLineDoneColour
                      : counter == 0 ? kAchLineOpenColour
                                     : kAchLineProgressColour;
    }
    return look;
}

std::vector<int> UIAchViewWnd::RewardXs(int pageWidth, const std::vector<int>& widths)
{
    std::vector<int> xs;
    int total = 0;
    for (int w : widths)
        total += w;
    const int n = static_cast<int>(widths.size());
    int x = (pageWidth - 8 * n - total + 8) / 2;
    for (int i = 0; i < n; ++i, x += 70)
        xs.push_back(x);
    return xs;
}

std::array<uint8_t, 6> UIAchViewWnd::ClaimRequest(int id)
{
    const auto v = static_cast<uint32_t>(id);
    return {static_cast<uint8_t>(kClaimPacket & 0xFF),
            static_cast<uint8_t>(kClaimPacket >> 8),
            static_cast<uint8_t>(v),
            static_cast<uint8_t>(v >> 8),
            static_cast<uint8_t>(v >> 16),
            static_cast<uint8_t>(v >> 24)};
}

void UIAchViewWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    m_receiveButton = new UIBitmapButton;
    const std::string base = UIPath("achievement_re\\btn_receive");
    const char* states[4] = {"_out.bmp", "_over.bmp", "_press.bmp", "_disable.bmp"};
    for (int i = 0; i < 4; ++i)
        m_receiveButton->SetBitmapName((base + states[i]).c_str(), i, false);
    m_receiveButton->Create(std::max(m_receiveButton->m_bitmapWidth, 1),
                            std::max(m_receiveButton->m_bitmapHeight, 1));
    m_receiveButton->Move(90, 372);
    m_receiveButton->SetId(kReceiveId);
    m_receiveButton->m_redrawParent = true;
    AddChild(m_receiveButton);
    m_receiveButton->SetActive(false);

    m_titleViewer = new UIAchTV;
    m_titleViewer->Create(12, 34, 300, 60, 1);
    m_titleViewer->m_achTextColor = kAchLineDoneColour;
    m_titleViewer->m_achOutlineColor = 0xFFFFFF;
    AddChild(m_titleViewer);
    for (int i = 0; i < kLineCount; ++i)
    {
        auto* viewer = new UIAchTV;
        viewer->Create(28, 99 + 19 * i, 280, 40, 1);
        viewer->SetShow(0);
        AddChild(viewer);
        m_lineViewers[static_cast<size_t>(i)] = viewer;
        auto* gauge = new UICustomGageBar;
        gauge->Create(254, 10, 0, 100);
        gauge->SetColours(0xC78A71, 0xFFFFFF, 0xFFFFFF, 0xDAA896);
        gauge->SetShow(0);
        AddChild(gauge);
        m_lineGauges[static_cast<size_t>(i)] = gauge;
    }
    for (auto& icon : m_rewardIcons)
    {
        icon = new UIToolTipBitmapWnd;
        icon->Create(1, 1);
        icon->SetShow(0);
        AddChild(icon);
    }
}

void UIAchViewWnd::SetEntry(int id, const ACHIEVE_INFO* entry)
{
    m_id = id;
    m_hasEntry = entry != nullptr;
    m_entry = entry ? *entry : ACHIEVE_INFO();
    Refresh();
}

void UIAchViewWnd::Refresh()
{
    if (!m_titleViewer)
        return;
    m_titleViewer->ClearItems();
    for (int i = 0; i < kLineCount; ++i)
    {
        m_lineViewers[static_cast<size_t>(i)]->ClearItems();
        m_lineViewers[static_cast<size_t>(i)]->SetShow(0);
        m_lineGauges[static_cast<size_t>(i)]->SetShow(0);
    }
    for (UIToolTipBitmapWnd* icon : m_rewardIcons)
        icon->SetShow(0);
    m_receiveButton->SetActive(false);
    if (!m_hasEntry || m_id == -1)
    {
        Invalidate();
        return;
    }
    const CSessionMgr::ACHIEVE_STATE s = AchievementBook::State(m_id);
    AchAddViewerText(m_titleViewer, m_entry.detail, 50);
    if (AchHasReward(m_entry) && s.rewarded == 0)
    {
        m_receiveButton->SetActive(true);
        m_receiveButton->m_disabled = s.completed != 1;
    }
    // The page, the session's counters and the tracing list hold ten conditions; more are
    // not shown.
    const int lines = std::min<int>(kLineCount, static_cast<int>(m_entry.resources.size()));
    for (int i = 0; i < lines; ++i)
    {
        const ACHIEVE_RESOURCE& condition = m_entry.resources[static_cast<size_t>(i)];
        UIAchTV* viewer = m_lineViewers[static_cast<size_t>(i)];
        const int counter = s.objectives[static_cast<size_t>(i)];
        const int target = condition.value1;
        viewer->SetShow(1);
        viewer->SetId(condition.value2);
        const LineLook look = LookOf(m_entry.uiType, i, counter, target);
        if (look.gauge)
        {
            char text[512];
            std::snprintf(text, sizeof text, "%s ( %d / %d )", condition.name.c_str(), counter, target);
            AchAddViewerText(viewer, text, 56);
            UICustomGageBar* gauge = m_lineGauges[static_cast<size_t>(i)];
            gauge->SetValues(counter, target);
            gauge->Move(LineLook::x, 123 + 36 * i);
            gauge->SetShow(1);
        }
        else
            AchAddViewerText(viewer, condition.name, 56);
        if (look.placed)
        {
            viewer->Move(look.x, look.y);
            viewer->m_achTextColor = look.colour;
            viewer->m_underlined = look.struck ? 1 : 0;
        }
        viewer->Invalidate();
    }
    if (m_entry.rewardTitle > 0)
    {
        std::string title;
        g_sessionMgr.GetTitleString(&title, m_entry.rewardTitle);
        m_rewardIcons[0]->SetBitmap("reward_title.bmp", title.c_str(), 0);
        m_rewardIcons[0]->SetShow(1);
    }
    if (m_entry.rewardBuff > 0)
    {
        const char* text = nullptr;
        CLuaBridge* lua = g_sessionMgr.m_sessionLua;
        if (lua && lua->IsOpen() && lua->HasFunction("GetStateIconDescript"))
            lua->CallFunc("GetStateIconDescript", "dd>s", m_entry.rewardBuff, 1, &text);
        m_rewardIcons[1]->SetBitmap("reward_buff.bmp", text ? text : "", 0);
        m_rewardIcons[1]->SetShow(1);
    }
    if (m_entry.rewardItem > 0)
    {
        m_rewardIcons[2]->SetBitmap("reward_item.bmp", nullptr, m_entry.rewardItem);
        m_rewardIcons[2]->SetShow(1);
    }
    std::vector<int> widths;
    std::vector<UIToolTipBitmapWnd*> shown;
    for (UIToolTipBitmapWnd* icon : m_rewardIcons)
        if (icon->m_show)
        {
            shown.push_back(icon);
            widths.push_back(icon->m_width);
        }
    const std::vector<int> xs = RewardXs(m_width, widths);
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->Move(xs[i], kAchRewardLine);
    Invalidate();
}

void UIAchViewWnd::OnDraw()
{
    DrawBitmap(0, 0, AchievementBook::Picture("bg_detail.bmp"), 0);
    if (!m_hasEntry || m_id == -1)
        return;
    const CSessionMgr::ACHIEVE_STATE s = AchievementBook::State(m_id);
    if (s.completed == 1)
        DrawBitmap(264, 3, AchievementBook::Picture("detail_stamp.bmp"), 1);
    TextOutA(15, 14, m_entry.title.c_str(), 0, 0, 12, 0xA55239, true, false);
    const int lines = std::min<int>(kLineCount, static_cast<int>(m_entry.resources.size()));
    for (int i = 0; i < lines; ++i)
    {
        if (m_entry.uiType == 0)
            DrawBitmap(20, 103 + 19 * i, AchievementBook::Picture("detail_bullet.bmp"), 1);
        else if (m_entry.uiType == 1)
            DrawBitmap(20, 111 + 36 * i, AchievementBook::Picture("detail_bullet.bmp"), 1);
    }
}

int64_t UIAchViewWnd::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t /*b*/, intptr_t /*c*/,
                              intptr_t /*d*/)
{
    if (msg == 6 && a == kReceiveId)
    {
        if (m_id != -1)
        {
            const std::array<uint8_t, 6> request = ClaimRequest(m_id);
            UIWindowPackets::Send(std::vector<uint8_t>(request.begin(), request.end()));
        }
        return 0;
    }
    if (msg == kShowLinkedMsg && a != -1)
    {
        if (auto* book = dynamic_cast<UIAchievementWnd*>(m_parent))
            book->ShowAchievement(static_cast<int>(a));
        return 0;
    }
    return 0;
}
