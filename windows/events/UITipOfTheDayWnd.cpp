#include "windows/events/UITipOfTheDayWnd.h"

#include "app/CClientConfig.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/text/UITextViewer.h"
#include "foundation/file/CRegistryKey.h"
#include "foundation/text/CTipList.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/registry/Registry.h"
#include "platform/text/Random.h"
#include "resource/CBitmapRes.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

#include <string>

int g_showTipsAtStartup = 1;

namespace UITipOfTheDayParts
{

constexpr int kTipWrapBytes = 38;

} // namespace UITipOfTheDayParts

void UITipOfTheDayWnd::LoadStartupSetting()
{
    CRegistryKey key;
    uint32_t value = 1;
    if (key.Open(platform::kHiveLocalMachine, g_clientConfig.registryKey.c_str()) &&
        key.QueryTyped(kSettingName, platform::kRegDword, &value, sizeof value))
        g_showTipsAtStartup = value != 0 ? 1 : 0;
}

void UITipOfTheDayWnd::StoreStartupSetting(int show)
{
    g_showTipsAtStartup = show;
    CRegistryKey key;
    if (!key.Create(platform::kHiveLocalMachine, g_clientConfig.registryKey.c_str()))
        return;
    const auto v = static_cast<uint32_t>(show);
    const uint8_t bytes[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                              static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
    key.SetValue(kSettingName, platform::kRegDword, bytes, sizeof bytes);
}

void UITipOfTheDayWnd::OnCreate(int cx, int cy)
{
    LoadStartupSetting();
    m_showAtStartup = g_showTipsAtStartup;
    UIDialogParts::AddButton(this, kPrevious, 144, cy - 24, "btn_back", "<");
    UIDialogParts::AddButton(this, kNext, 189, cy - 24, "btn_next", ">");
    UIDialogParts::AddButton(this, kClose, 234, cy - 24, "btn_close", "x")->SetToolTip("/tip");
    m_viewer = new UITextViewer;
    m_viewer->Create(10, 22, cx - 20, cy - 55, 0);
    m_viewer->m_bgColor = 0xFF000000u | SkinColorChip(2, 2);
    AddChild(m_viewer);
    const char* label = MsgStr(176);
    m_startupBox = new UICheckBox;
    m_startupBox->Create(GetTextWidth(label, -1, 0, 12, false, false) + 12, 12);
    m_startupBox->SetBitmapsAndLabel(UIPath("checkbox_1.bmp").c_str(), UIPath("checkbox_0.bmp").c_str(),
                                     label);
    m_startupBox->Move(10, cy - 20);
    m_startupBox->SetCheckNoNotify(m_showAtStartup ? 1 : 0);
    AddChild(m_startupBox);
    m_defaultButtonId = kPrevious;
    const int count = g_tipsOfTheDay.GetCount();
    if (count > 0)
        ShowTip(
            static_cast<int>(static_cast<uint32_t>(platform::Random::Next()) % static_cast<uint32_t>(count)));
}

void UITipOfTheDayWnd::ShowTip(int index)
{
    m_index = index;
    const CTipList::Tip* tip = g_tipsOfTheDay.GetTip(index);
    SendMsg(this, 29, reinterpret_cast<intptr_t>(tip));
}

void UITipOfTheDayWnd::OnDraw()
{
    const int w = m_width, h = m_height;
    const uint32_t chip = SkinColorChip(2, 2);
    DrawTitleBar(true, MsgStr(174), 0);
    const CBitmapRes* left = GetUIBitmap(UIPath("basic_interface\\itemwin_left.bmp"));
    const CBitmapRes* right = GetUIBitmap(UIPath("basic_interface\\itemwin_right.bmp"));
    const int rows = (h - 38 + 7) / 8;
    for (int k = 0; k < rows; ++k)
    {
        if (left)
            DrawBitmap(0, 17 + 8 * k, left, 0);
        if (right)
            DrawBitmap(w - right->GetWidth(), 17 + 8 * k, right, 0);
    }
    FillRect(20, 17, (w - 60) % 32, h - 38, chip);
    FillRect(20, 17 + ((h - 38) / 32) * 32, w - 24, (h - 38) % 32, chip);
    DrawButtonBar(2, w, 1);
    for (int k = 0; k < (h - 38) / 32; ++k)
        DrawItemWinMid(40, 17 + 32 * k);
    FillRect(72, 17, ((w - 40) / 32) * 32 - 32, ((h - 38) / 32) * 32, chip);
    if (!left)
        FillRect(0, 17, w, h - 38, chip);
}

int64_t UITipOfTheDayWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
    {
        const int count = g_tipsOfTheDay.GetCount();
        switch (a)
        {
        case kClose:
            g_windowMgr.DeleteWindow(38);
            break;
        case kShowAtStartup:
            m_showAtStartup = static_cast<int>(b);
            StoreStartupSetting(m_showAtStartup);
            break;
        case kNext:
            if (count > 0)
                ShowTip(m_index + 1 >= count ? 0 : m_index + 1);
            break;
        case kPrevious:
            if (count > 0)
                ShowTip(m_index - 1 < 0 ? count - 1 : m_index - 1);
            break;
        default:
            break;
        }
        return 0;
    }
    case 29:
    {
        if (!m_viewer)
            return 0;
        m_viewer->ClearItems();
        std::string head = MsgStr(175);
        m_viewer->SendMsg(this, UITextViewer::kAddTextMsg, reinterpret_cast<intptr_t>(&head[0]),
                          UITipOfTheDayParts::kTipWrapBytes);
        if (const auto* tip = reinterpret_cast<const CTipList::Tip*>(a))
            for (std::string line : *tip)
                m_viewer->SendMsg(this, UITextViewer::kAddTextMsg, reinterpret_cast<intptr_t>(&line[0]),
                                  UITipOfTheDayParts::kTipWrapBytes);
        Invalidate();
        return 0;
    }
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
