#include "windows/trading/UIExchangeWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/text/StringFormat.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "foundation/language/LanguageGlobals.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/text/UIEditCtrl.h"
#include "windows/items/ItemReplayBlocks.h"
#include "windows/login/UIDialogParts.h"
#include "windows/items/UIItemDropCntWnd.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr int kButtonX[3] = {3, 260, 510};
constexpr const char* kButtonNames[3] = {"ok", "exchange", "cancel"};
constexpr int kButtonIds[3] = {UIExchangeWnd::kOkId, UIExchangeWnd::kExchangeId, UIExchangeWnd::kCancelId};
constexpr int kNotNumericMsg = 602, kTooMuchMsg = 2467, kScreenshotMsg = 1832, kScreenshotLabelMsg = 1831,
              kExchangeTitleMsg = 206;
constexpr int kYesAnswer = 182;
constexpr int kDescriptionWindowMsg = 24;
constexpr int kChatFocusMsg = 54;
constexpr int16_t kStateBegin = 20600, kStateEnd = 20601, kStateName = 20602, kStateNumber = 20603,
                  kStateLevel = 20604, kStateFirstFlag = 20605, kStateLastFlag = 20609;

std::string Ui(const char* rest)
{
    return platform::AcpLiteral("유저인터페이스\\") + rest;
}

std::vector<uint8_t> Le32(uint32_t v)
{
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
            static_cast<uint8_t>(v >> 24)};
}

uint32_t ReadLe(const uint8_t* p, size_t n)
{
    uint32_t v = 0;
    for (size_t i = 0; i < n; ++i)
        v |= static_cast<uint32_t>(p[i]) << (8 * i);
    return v;
}

std::string Thousands(int64_t value)
{
    char buf[24];
    return FormatThousands64(value, buf, sizeof buf);
}

// A copy of the field's text with a blank after it, numeric once its commas are gone.
bool ReadNumber(const std::string& text, int64_t* value)
{
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back(' ');
    buffer.push_back('\0');
    if (!CSessionMgr::IsNumericText(buffer.data()))
        return false;
    const char* p = buffer.data();
    while (*p == ' ')
        ++p;
    int64_t v = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        v = std::min<int64_t>(v * 10 + (*p - '0'), INT64_MAX / 20);
    *value = v;
    return true;
}

} // namespace

UIExchangeWnd::UIExchangeWnd() = default;

UIExchangeWnd::~UIExchangeWnd()
{
    if (m_vodoField && g_windowMgr.GetFocusEdit() == m_vodoField)
        g_windowMgr.SetFocusEdit(nullptr);
}

int UIExchangeWnd::GameModeMsg(int msg, intptr_t a, intptr_t b)
{
    CMode* mode = g_modeMgr.GetGameMode();
    return mode ? mode->SendMsg(msg, a, b) : 0;
}

int64_t UIExchangeWnd::VodoToSend(int64_t typed, int64_t alreadyIn, int64_t held)
{
    const int64_t value = std::min(std::clamp<int64_t>(typed, 0, INT32_MAX), std::max<int64_t>(held, 0));
    return std::min(alreadyIn + value, std::max<int64_t>(held, 0));
}

void UIExchangeWnd::OnCreate(int cx, int cy)
{
    SendMsg(this, kMsgRefill);
    m_ownLocked = m_partnerLocked = m_okPressed = m_exchangePressed = m_cancelPressed = 0;
    for (size_t i = 0; i < m_buttons.size(); ++i)
    {
        const std::string base = Ui((std::string("btn_") + kButtonNames[i]).c_str());
        auto* b = new UIBitmapButton;
        UIDialogParts::PlaceButton(this, b, kButtonIds[i], kButtonX[i], cy - 23,
                                   {base + ".bmp", base + "_a.bmp", base + "_b.bmp"}, 44, 20);
        m_buttons[i] = b;
    }
    m_vodoField = new UIEditCtrl;
    m_vodoField->Create(88, 16);
    m_vodoField->Move(145, 330);
    m_vodoField->m_maxLength = 13;
    m_vodoField->SetBackColor(232, 232, 232);
    AddChild(m_vodoField);
    m_vodoField->SetText("0");
    m_lastAccepted = "0";
    m_seenLength = 1;
    g_windowMgr.SetFocusEdit(m_vodoField);
    m_vodoField->SelectAll();
    AddCheckBox(kCheckId, 48, 12, "", 105, cy - 19, m_screenshot != 0, "");
    m_defaultButtonId = kNoDefaultButton;
    LayoutButtons();
    (void)cx;
}

void UIExchangeWnd::LayoutButtons()
{
    const bool shown[3] = {!m_ownLocked, m_ownLocked && m_partnerLocked && !m_exchangePressed, true};
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i])
            m_buttons[i]->Move(kButtonX[i], m_height - 23 + (shown[i] ? 0 : kHiddenOffset));
    Invalidate();
}

void UIExchangeWnd::DropVodoField()
{
    if (m_vodoField)
    {
        g_windowMgr.SetFocusEdit(nullptr);
        m_vodoField->Move(129, 500);
        m_vodoField = nullptr;
        if (UIWindow* chat = g_windowMgr.GetWindow(WID_NEW_CHAT))
            chat->SendMsg(this, kChatFocusMsg);
    }
    Invalidate();
}

void UIExchangeWnd::Refill()
{
    m_ownItems.clear();
    m_partnerItems.clear();
    for (int i = 0; i < kRows; ++i)
    {
        const ITEM_RECORD own = g_sessionMgr.GetExchangeItem(i);
        if (own.count != 0)
            m_ownItems.push_back(own);
        const ITEM_RECORD other = g_sessionMgr.GetExchangeOtherItem(i);
        if (other.count != 0)
            m_partnerItems.push_back(other);
    }
    Invalidate();
}

void UIExchangeWnd::PressOk()
{
    if (m_okPressed)
        return;
    if (m_vodoField)
    {
        int64_t typed = 0;
        if (!ReadNumber(m_vodoField->GetText(), &typed))
        {
            g_windowMgr.ErrorMsg(MsgStr(kNotNumericMsg));
            return;
        }
        const int64_t amount = VodoToSend(typed, g_sessionMgr.m_exchangeMoney, g_playerParams.money);
        GameModeMsg(kModeAddItem, 0, static_cast<intptr_t>(amount));
        DropVodoField();
    }
    GameModeMsg(kModeLock);
    m_okPressed = 1;
}

void UIExchangeWnd::PutBack(const std::string& text, int64_t value)
{
    if (!m_vodoField)
        return;
    m_vodoField->SetText(text.c_str());
    const UIMoneyColors colours = GetMoneyColor(value);
    m_vodoField->m_textColor = colours.colour;
    m_vodoField->m_secondColor = static_cast<int32_t>(colours.second);
    m_seenLength = m_vodoField->GetTextLength();
    m_vodoField->MoveCaretToEnd();
}

void UIExchangeWnd::CheckVodoText()
{
    const std::string text = m_vodoField->GetText();
    int64_t value = 0;
    if (!ReadNumber(text, &value))
    {
        g_windowMgr.ErrorMsg(MsgStr(kNotNumericMsg));
        if (m_vodoField)
        {
            m_vodoField->SetText(m_lastAccepted.c_str());
            m_seenLength = m_vodoField->GetTextLength();
            g_windowMgr.SetFocusEdit(m_vodoField);
        }
        return;
    }
    if (value <= kMaxFieldVodo)
    {
        m_lastAccepted = Thousands(value);
        PutBack(m_lastAccepted, value);
        return;
    }
    const int answer = g_windowMgr.ErrorMsg(MsgStr(kTooMuchMsg), 2);
    if (answer == kYesAnswer)
        PutBack(Thousands(kMaxFieldVodo), kMaxFieldVodo);
    else
        PutBack(m_lastAccepted, value);
}

void UIExchangeWnd::OnProcess()
{
    if (!m_vodoField || m_checking)
        return;
    const int length = m_vodoField->GetTextLength();
    if (length == m_seenLength)
        return;
    // The length is taken before any box: the box's own frames come back here and must
    // find nothing new.
    m_seenLength = length;
    if (length == 0)
        return;
    m_checking = true;
    CheckVodoText();
    m_checking = false;
}

std::string UIExchangeWnd::PartnerLabel() const
{
    if (m_partnerNumber < 1)
        return m_partnerName;
    char level[16];
    std::snprintf(level, sizeof level, "%d", m_partnerLevel);
    if (g_serviceType == 6)
        return m_partnerName + "  Lv" + level;
    std::string code;
    CSessionMgr::MakeDisplayCode(&code, m_partnerNumber);
    return m_partnerName + "  Lv" + level + " (" + code + ")";
}

void UIExchangeWnd::OnDraw()
{
    DrawBitmap(0, 0, GetUIBitmap(UIPath("basic_interface\\titlebar_fix2.bmp")), 0);
    DrawBitmap(0, 17, GetUIBitmap(UIPath("basic_interface\\exchange_bg2.bmp")), 0);
    const char* label = MsgStr(kScreenshotLabelMsg);
    TextOutWithOutline(123, m_height - 20, label, static_cast<int>(std::strlen(label)), 0x0000FF, 0xFFFFFF, 0, 12,
                       true, false);
    const std::string title = FormatMsgText("%s : ", {MsgStr(kExchangeTitleMsg)});
    TextOutA(13, 4, title.c_str(), static_cast<int>(title.size()), 0, 12, 0xFFFFFF, false, false);
    TextOutA(12, 3, title.c_str(), static_cast<int>(title.size()), 0, 12, 0, false, false);
    const std::string partner = PartnerLabel();
    TextOutA(63, 4, partner.c_str(), static_cast<int>(partner.size()), 0, 12, 0xB4B4B4, false, false);
    TextOutA(62, 3, partner.c_str(), static_cast<int>(partner.size()), 0, 12, 0, false, false);
    DrawBitmap(3, m_height - 23, GetUIBitmap(Ui("btn_ok_dis.bmp")), 0);
    DrawBitmap(260, m_height - 23, GetUIBitmap(Ui("btn_exchange_dis.bmp")), 0);
    for (int row = 0; row < kRows; ++row)
    {
        DrawItemWinMid(12, m_rowHeight * row + 20);
        DrawItemWinMid(291, m_rowHeight * row + 20);
    }
    if (m_ownLocked)
        FillRect(4, 21, 272, 310, SkinColorChip(10, 6));
    if (m_partnerLocked)
        FillRect(283, 21, 272, 310, SkinColorChip(10, 6));
    auto drawSide = [this](const std::vector<ITEM_RECORD>& items, int iconX, int nameX) {
        int row = 0;
        for (const ITEM_RECORD& item : items)
        {
            if (row >= kRows)
                break;
            if (CSessionMgr::IsPetEgg(item.GetItemId()) && item.damaged)
                continue;
            const int y = m_rowHeight * row;
            DrawItemIconWithCount(iconX, y + 21, &item, item.identified, false);
            DrawItemNameWrapped(nameX, y + 29, &item, 0, false);
            if (item.grade > 0)
            {
                char name[64];
                std::snprintf(name, sizeof name, "grade_enchant\\grade_icon%d.bmp", item.grade);
                DrawBitmap(iconX, y + 33, GetUIBitmap(UIPath(name)), 1);
            }
            ++row;
        }
    };
    drawSide(m_ownItems, 16, 48);
    drawSide(m_partnerItems, 295, 327);
    auto drawVodo = [this](int64_t amount, int x) {
        const std::string text = Thousands(amount);
        const UIMoneyColors colours = GetMoneyColor(amount);
        const int n = static_cast<int>(text.size());
        TextOutRightAligned(x - 1, 331, text.c_str(), n, 1, 16, colours.colour, false);
        TextOutRightAligned(x, 331, text.c_str(), n, 1, 16, colours.colour, false);
        TextOutRightAligned(x, 332, text.c_str(), n, 1, 16, 0x323232, false);
    };
    drawVodo(g_sessionMgr.m_exchangeMoney, 220);
    drawVodo(g_sessionMgr.m_exchangeOtherMoney, 500);
}

const ITEM_RECORD* UIExchangeWnd::ItemUnder(int x, int y) const
{
    if (!(x > 3 && x < m_width - 3 && y >= 20 && y < m_height - 40))
        return nullptr;
    const size_t row = static_cast<size_t>((y - 17) / kRowHeight);
    const std::vector<ITEM_RECORD>& items = x >= 280 ? m_partnerItems : m_ownItems;
    return row < items.size() ? &items[row] : nullptr;
}

void UIExchangeWnd::OnMouseHover(int x, int y)
{
    const ITEM_RECORD* item = ItemUnder(x, y);
    CMode* mode = g_modeMgr.GetCurMode();
    if (!item || !mode)
        return;
    std::string text = item->GetDisplayName();
    if (item->identified && item->randomOptionCount > 0)
        text = FormatMsgText(MsgStr(2600), {text, std::to_string(item->randomOptionCount)});
    int sx = (x > 279 ? 321 : 42), sy = kRowHeight * ((y - 17) / kRowHeight) + 4;
    int ax = 0, ay = 0;
    GetAbsolutePos(&ax, &ay);
    mode->ShowTransBalloon(text.c_str(), ax + sx, ay + sy, CSessionMgr::GetItemNameColor(*item), 0, true);
}

void UIExchangeWnd::OnRBtnDown(int x, int y)
{
    const ITEM_RECORD* item = ItemUnder(x, y);
    if (!item)
        return;
    ITEM_RECORD copy = *item;
    if (UIWindow* description = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION))
        description->SendMsg(this, kDescriptionWindowMsg, reinterpret_cast<intptr_t>(&copy));
}

void UIExchangeWnd::OnWheel(int /*delta*/)
{
    SendMsg(this, kMsgWheel);
}

void UIExchangeWnd::OnDrop(int /*x*/, int /*y*/, UIDragInfo* /*drag*/)
{
    auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetCurMode());
    if (!mode || m_ownLocked || mode->m_drag.sourceKind != 1)
    {
        GameModeMsg(kModeCancelDrag);
        return;
    }
    if (mode->m_drag.count == 1)
    {
        SendMsg(this, kMsgDropItem);
        return;
    }
    UIWindow* count = g_windowMgr.MakeWindow(WID_ITEM_DROP_CNT);
    g_windowMgr.ShowWindow(WID_ITEM_DROP_CNT, 1);
    if (count)
        count->SendMsg(this, UIItemDropCntWnd::kMsgPurpose, UIItemDropCntWnd::TRADE);
}

std::vector<uint8_t> UIExchangeWnd::GetReplayState()
{
    std::vector<uint8_t> out;
    ItemReplayBlocks::Append(out, kStateBegin);
    ItemReplayBlocks::Append(out, kStateNumber, Le32(static_cast<uint32_t>(m_partnerNumber)));
    const auto level = static_cast<uint16_t>(m_partnerLevel);
    ItemReplayBlocks::Append(out, kStateLevel, {static_cast<uint8_t>(level), static_cast<uint8_t>(level >> 8)});
    ItemReplayBlocks::Append(out, kStateName, std::vector<uint8_t>(m_partnerName.begin(), m_partnerName.end()));
    const int flags[5] = {m_ownLocked, m_partnerLocked, m_okPressed, m_exchangePressed, m_cancelPressed};
    for (int i = 0; i < 5; ++i)
        ItemReplayBlocks::Append(out, static_cast<int16_t>(kStateFirstFlag + i), Le32(static_cast<uint32_t>(flags[i])));
    ItemReplayBlocks::Append(out, kStateEnd);
    return out;
}

bool UIExchangeWnd::RestoreReplayState(const uint8_t* data, size_t size)
{
    std::vector<ItemReplayBlocks::Block> blocks;
    if (!ItemReplayBlocks::Read(data, size, kStateBegin, &blocks))
        return false;
    for (const ItemReplayBlocks::Block& block : blocks)
    {
        const uint8_t* p = data + block.offset;
        const size_t n = block.length;
        switch (block.tag)
        {
        case kStateNumber:
            m_partnerNumber = static_cast<int32_t>(ReadLe(p, std::min<size_t>(n, 4)));
            break;
        case kStateLevel:
            m_partnerLevel = static_cast<int16_t>(ReadLe(p, std::min<size_t>(n, 2)));
            break;
        case kStateName:
        {
            const std::string name(reinterpret_cast<const char*>(p), std::min(n, kMaxNameBytes));
            const std::string cut = name.substr(0, name.find('\0'));
            SendMsg(this, kMsgPartner, reinterpret_cast<intptr_t>(cut.c_str()), m_partnerNumber, m_partnerLevel);
            break;
        }
        case kStateEnd:
            SendMsg(this, kMsgRefill);
            return true;
        default:
            if (block.tag >= kStateFirstFlag && block.tag <= kStateLastFlag)
            {
                const int set = ReadLe(p, std::min<size_t>(n, 4)) != 0 ? 1 : 0;
                switch (block.tag - kStateFirstFlag)
                {
                case 0:
                    m_ownLocked = set;
                    if (set)
                        SendMsg(this, kMsgOwnLock);
                    break;
                case 1:
                    m_partnerLocked = set;
                    if (set)
                        SendMsg(this, kMsgPartnerLock);
                    break;
                case 2: m_okPressed = set; break;
                case 3: m_exchangePressed = set; break;
                default: m_cancelPressed = set; break;
                }
            }
            break;
        }
    }
    return true;
}

int64_t UIExchangeWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgControl:
        switch (a)
        {
        case kOkId:
            PressOk();
            return 0;
        case kCancelId:
            if (!m_cancelPressed)
            {
                GameModeMsg(kModeCancel);
                m_cancelPressed = 1;
            }
            return 0;
        case kCheckId:
            m_screenshot = b != 0 ? 1 : 0;
            return 0;
        case kExchangeId:
            if (m_exchangePressed)
                return 0;
            if (m_screenshot)
                if (CMode* mode = g_modeMgr.GetCurMode())
                {
                    const std::string caption = FormatMsgText(MsgStr(kScreenshotMsg), {m_partnerName});
                    mode->SendMsg(CMode::MSG_TAKE_SCREENSHOT, reinterpret_cast<intptr_t>(caption.c_str()));
                }
            GameModeMsg(kModeCommit);
            m_exchangePressed = 1;
            LayoutButtons();
            return 0;
        default:
            return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
        }
    case kMsgWheel:
        return 0;
    case kMsgRefill:
        Refill();
        return 0;
    case kMsgDropItem:
        if (auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetCurMode()))
        {
            GameModeMsg(kModeAddItem, mode->m_drag.itemNumber, mode->m_drag.count);
            GameModeMsg(kModeCancelDrag);
        }
        return 0;
    case kMsgPartner:
        m_partnerName = a ? reinterpret_cast<const char*>(a) : "";
        m_partnerNumber = static_cast<int32_t>(b);
        m_partnerLevel = static_cast<int16_t>(c);
        Invalidate();
        return 0;
    case kMsgOwnLock:
        m_ownLocked = 1;
        DropVodoField();
        LayoutButtons();
        return 0;
    case kMsgPartnerLock:
        m_partnerLocked = 1;
        if (m_ownLocked)
            DropVodoField();
        LayoutButtons();
        return 0;
    case kMsgRestore:
        RestoreReplayState(reinterpret_cast<const uint8_t*>(a), static_cast<size_t>(b));
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
