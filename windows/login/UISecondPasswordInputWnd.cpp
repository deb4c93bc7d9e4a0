#include "windows/login/UISecondPasswordInputWnd.h"

#include "app/CClientConfig.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/login/CLoginSession.h"
#include "app/login/CSecondPwdRandom.h"
#include "app/net/CVelConnection.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/text/UIStaticText.h"
#include "foundation/crypto/SecureWipe.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/time/Clock.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

#include <cstring>
#include <string>

namespace UISecondPasswordParts
{

constexpr uint32_t kKeypadWhite = 0xFFFFFF;
constexpr int kKeypadRowY[3] = {91, 130, 168};
constexpr int kKeypadQuitMsg = 2;
constexpr int kKeypadYes = 182;

std::array<uint8_t, 10> KeypadShuffle(uint32_t seed)
{
    if (!g_clientConfig.keypadConstants)
    {
        std::array<uint8_t, 10> inOrder{};
        for (uint8_t d = 0; d < 10; ++d)
            inOrder[d] = d;
        return inOrder;
    }
    return CSecondPwdRandom::ShuffleDigits(seed, g_clientConfig.keypadMultiplier,
                                           g_clientConfig.keypadAddend);
}

} // namespace UISecondPasswordParts

using namespace UISecondPasswordParts;

void UISecondPasswordInputWnd::SlotPlace(int slot, int* x, int* y)
{
    if (slot == 9)
    {
        *x = 219, *y = 258;
        return;
    }
    *x = 219 + 60 * (slot % 3);
    *y = 78 + 60 * (slot / 3);
}

void UISecondPasswordInputWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    BuildKeypad(g_loginSession.secondPasswordSeed);
    SetEditMode(IsEditWindow() ? 1 : 0);
}

void UISecondPasswordInputWnd::BuildKeypad(uint32_t seed)
{
    DeleteChildren();
    m_rowYs = {kKeypadRowY[0], kKeypadRowY[1], kKeypadRowY[2]};
    m_arrangement = KeypadShuffle(seed);

    struct LargeRow
    {
        const char* names[4];
        int id, x, y;
        const char* caption;
    };
    static const LargeRow kLarge[5] = {
        {{"btn_big_ok", "btn_big_ok_a", "btn_big_ok_b", "btn_big_ok_b"}, kOk, 414, 192, "OK"},
        {{"btn_big_change", "btn_big_change_a", "btn_big_change_b", "btn_big_change_c"},
         kChange,
         414,
         220,
         "Change"},
        {{"btn_big_unused", "btn_big_unused", "btn_big_unused", "btn_big_unused"}, 0, 414, 248, ""},
        {{"btn_big_next", "btn_big_next_a", "btn_big_next_b", "btn_big_next_b"}, kNext, 414, 192, "Next"},
        {{"btn_big_cancel", "btn_big_cancel_a", "btn_big_cancel_b", "btn_big_cancel_b"},
         kCancel,
         414,
         276,
         "Cancel"},
    };
    for (size_t i = 0; i < 5; ++i)
    {
        const LargeRow& r = kLarge[i];
        auto* button = new UIBitmapButton;
        UIDialogParts::PlaceButton(this, button, r.id, r.x, r.y,
                                   {UIPath((std::string(r.names[0]) + ".bmp").c_str()),
                                    UIPath((std::string(r.names[1]) + ".bmp").c_str()),
                                    UIPath((std::string(r.names[2]) + ".bmp").c_str())},
                                   100, 24);
        button->SetBitmapName(UIPath((std::string(r.names[3]) + ".bmp").c_str()).c_str(),
                              UIBitmapButton::DISABLED, false);
        button->m_caption = r.caption;
        m_large[i] = button;
    }
    m_large[LARGE_UNUSED]->SetShow(0);

    for (int s = 0; s < 10; ++s)
    {
        const int d = m_arrangement[static_cast<size_t>(s)];
        const std::string base = "basic_interface\\" + std::to_string(d);
        auto* button = new UIBitmapButton;
        int x = 0, y = 0;
        SlotPlace(s, &x, &y);
        UIDialogParts::PlaceButton(this, button, kFirstDigit + d, x, y,
                                   {UIPath((base + "-a.bmp").c_str()), UIPath((base + "-b.bmp").c_str()),
                                    UIPath((base + "-c.bmp").c_str())},
                                   56, 56);
        button->m_caption = std::to_string(d);
        m_digits[static_cast<size_t>(s)] = button;
    }
    m_reset = new UIBitmapButton;
    UIDialogParts::PlaceButton(this, m_reset, kReset, 279, 258,
                               {UIPath("basic_interface\\reset-a.bmp"),
                                UIPath("basic_interface\\reset-b.bmp"),
                                UIPath("basic_interface\\reset-c.bmp")},
                               116, 56);
    m_reset->m_caption = "Reset";

    const int state = g_loginSession.secondPasswordMode;
    ShowOk(state == 2);
    if (state == 4 || state == 5)
    {
        m_large[LARGE_CHANGE]->m_disabled = true;
        m_large[LARGE_UNUSED]->m_disabled = true;
    }
    const auto hint = [this](int w, int y, int msgId)
    {
        auto* text = new UIStaticText;
        text->Create(w, 15);
        text->Move(200, y);
        text->SetText(MsgStr(msgId), 0);
        AddChild(text);
        return text;
    };
    m_hint = hint(300, 30, 1905);
    hint(320, 50, 1906);
}

void UISecondPasswordInputWnd::SetEditMode(int flag)
{
    m_editFlag = flag;
    if (flag == 0 && m_hint)
        m_hint->SetText(MsgStr(2566), 0);
    // The new code comes first while setting one.
    if (flag != 0)
        SetStep(STEP_NEW);
    Invalidate();
}

int UISecondPasswordInputWnd::GetKeyPosition(int digit) const
{
    for (int s = 0; s < 10; ++s)
        if (m_arrangement[static_cast<size_t>(s)] == digit)
            return s;
    return -1;
}

void UISecondPasswordInputWnd::ShuffleKeys(uint32_t seed)
{
    const std::array<uint8_t, 10> places = KeypadShuffle(seed);
    for (int s = 0; s < 10; ++s)
    {
        int x = 0, y = 0;
        SlotPlace(places[static_cast<size_t>(s)], &x, &y);
        if (UIBitmapButton* b = m_digits[static_cast<size_t>(s)])
            b->Move(x, y);
    }
    Invalidate();
}

void UISecondPasswordInputWnd::ShowOk(bool ok)
{
    if (m_large[LARGE_OK])
        m_large[LARGE_OK]->SetShow(ok ? 1 : 0);
    if (m_large[LARGE_NEXT])
        m_large[LARGE_NEXT]->SetShow(ok ? 0 : 1);
}

void UISecondPasswordInputWnd::DisableAll()
{
    for (UIBitmapButton* b : m_digits)
        if (b)
            b->m_disabled = true;
    for (UIBitmapButton* b : m_large)
        if (b)
            b->m_disabled = true;
    if (m_reset)
        m_reset->m_disabled = true;
    Invalidate();
}

void UISecondPasswordInputWnd::Refuse(int msgId)
{
    g_windowMgr.ErrorMsg(MsgStr(msgId), 0, 0, 0, 0, nullptr, 280, 120);
}

void UISecondPasswordInputWnd::PressDigit(int digit)
{
    const int slot = GetKeyPosition(digit);
    if (slot < 0)
        return;
    if (RowLength(RowOfStep()) >= m_codeLength)
    {
        Refuse(1887);
        return;
    }
    Append(static_cast<char>('0' + slot), m_codeLength);
    Invalidate();
}

void UISecondPasswordInputWnd::SendCode(uint16_t id)
{
    // id, account number, then the rows the request carries, four slot characters each.
    uint8_t packet[14] = {static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8)};
    const uint32_t account = g_loginSession.secondPasswordValue;
    for (int i = 0; i < 4; ++i)
        packet[2 + i] = static_cast<uint8_t>(account >> (8 * i));
    size_t size = 6;
    const auto put = [&](int row)
    {
        std::memcpy(packet + size, Row(row), 4);
        size += 4;
    };
    if (id == 0x08B8)
        put(0);
    else if (id == 0x08BE)
    {
        put(0);
        put(2);
    }
    else
        put(2);
    if (CVelConnection* connection = InstanceCVelConnection())
        connection->SendPacket(static_cast<int>(size), packet);
    SecureWipe(packet, sizeof packet);
    ClearRows(0);
    DisableAll();
}

void UISecondPasswordInputWnd::Advance()
{
    switch (m_step)
    {
    case STEP_ENTER:
        if (RowLength(0) == m_codeLength)
        {
            SendCode(0x08B8);
            return;
        }
        Refuse(1887);
        ClearRows(0);
        SetStep(STEP_ENTER);
        ShowOk(false);
        break;
    case STEP_CURRENT:
        if (RowLength(0) == m_codeLength)
        {
            SetStep(STEP_NEW);
            ClearRows(1);
            break;
        }
        Refuse(1887);
        SetStep(STEP_CURRENT);
        ClearRows(0);
        break;
    case STEP_NEW:
        if (RowLength(1) == m_codeLength)
        {
            SetStep(STEP_REPEAT);
            ClearRows(2);
            ShowOk(true);
            break;
        }
        Refuse(1887);
        SetStep(STEP_NEW);
        ClearRows(1);
        break;
    case STEP_REPEAT:
        if (RowLength(2) != m_codeLength)
        {
            Refuse(1887);
            SetStep(STEP_REPEAT);
            ClearRows(2);
            break;
        }
        if (RowsMatch(1, 2))
        {
            SendCode(IsEditWindow() ? 0x08BA : 0x08BE);
            return;
        }
        Refuse(1016);
        SetStep(STEP_NEW);
        ClearRows(1);
        ShowOk(false);
        break;
    default:
        break;
    }
    Invalidate();
}

void UISecondPasswordInputWnd::Change()
{
    m_changeRequested = 1;
    SetStep(STEP_CURRENT);
    ClearRows(0);
    ShowOk(false);
    if (m_large[LARGE_CHANGE])
        m_large[LARGE_CHANGE]->m_disabled = true;
    if (m_large[LARGE_UNUSED])
        m_large[LARGE_UNUSED]->m_disabled = true;
    Invalidate();
}

void UISecondPasswordInputWnd::Reset()
{
    ClearRows(0);
    if (m_step == STEP_ENTER)
    {
        SetStep(STEP_ENTER);
        ShowOk(true);
    }
    else if (m_editFlag)
    {
        SetStep(STEP_NEW);
        ShowOk(true);
    }
    else
    {
        SetStep(STEP_CURRENT);
        ShowOk(false);
    }
    ShuffleKeys(platform::Clock::Milliseconds());
}

void UISecondPasswordInputWnd::Cancel()
{
    if (g_windowMgr.ErrorMsg(MsgStr(17), 2, 0, 0, 0, nullptr, 280, 120) != kKeypadYes)
        return;
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SendMsg(kKeypadQuitMsg);
    g_windowMgr.RemoveWindow(this);
}

int64_t UISecondPasswordInputWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c,
                                          intptr_t d)
{
    if (msg == 6)
    {
        if (a >= kFirstDigit && a < kFirstDigit + 10)
            PressDigit(static_cast<int>(a - kFirstDigit));
        else if (a == kOk || a == kOkAlias || a == kNext)
            Advance();
        else if (a == kChange)
            Change();
        else if (a == kReset)
            Reset();
        else if (a == kCancel)
            Cancel();
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}

void UISecondPasswordInputWnd::OnDraw()
{
    const int bar = DrawTitleBar(true, MsgStr(1899), 0);
    DrawBody(bar, 540, UIPath("basic_interface\\2ndpassword_bg.bmp").c_str());
    DrawButtonBar(2, m_width, 1);
    const bool edit = m_editFlag != 0;
    const uint32_t rowOne = edit ? 0xE6E6E6 : 0xFAC8AA;
    TextOutBold(414, 76, MsgStr(1012), edit ? 0xF0F0F0 : 0xE6E6E6, edit ? 0xE6E6E6 : 0x000000, -1, 0, 12);
    FillRect(414, 89, 100, 16, rowOne);
    FillRect(415, 90, 98, 14, kKeypadWhite);
    const bool later = edit || m_changeRequested;
    const uint32_t labelA = later ? 0xE6E6E6 : 0xF0F0F0, labelB = later ? 0x000000 : 0xE6E6E6;
    const uint32_t box = later ? 0xFAE6C8 : 0xE6E6E6;
    TextOutBold(414, 112, MsgStr(1013), labelA, labelB, -1, 0, 12);
    TextOutBold(414, 152, MsgStr(1014), labelA, labelB, -1, 0, 12);
    FillRect(414, 127, 100, 16, box);
    FillRect(414, 166, 100, 16, box);
    if (edit || m_step >= STEP_NEW)
        FillRect(415, 128, 98, 14, kKeypadWhite);
    if (m_step == STEP_REPEAT)
        FillRect(415, 167, 98, 14, kKeypadWhite);
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < RowLength(row); ++i)
            TextOutA(416 + 5 * i, m_rowYs[static_cast<size_t>(row)], "*", 1, 0, 12, 0x000000, false, false);
}
