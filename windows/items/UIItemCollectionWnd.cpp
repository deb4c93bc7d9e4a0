#include "windows/items/UIItemCollectionWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBasicButton.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UISpriteButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/common/UIItemMoveInfo.h"
#include "controls/gauges/UIResizer.h"
#include "controls/text/UITextViewer.h"
#include "data/item/ItemTables.h"
#include "foundation/file/CFile.h"
#include "foundation/language/BookFilePath.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/ClientText.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/battle/UIMemorialDunWnd.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace UIItemCollectionParts
{
constexpr int kCardMinHeight = 175;
constexpr int kOptionLineHeight = 15;
constexpr int kOptionGroupPad = 14;
constexpr int kCardRowBox = 29;
constexpr int kAway = -1000;
constexpr uint32_t kCollectionRed = 0x0000FF;
constexpr int kMakerCardA = 254, kMakerCardB = 255;
// Location masks whose items can be previewed on the character.
constexpr int kPreviewLocations[] = {0x1,   0x4,   0x100,  0x101,  0x200,  0x201,  0x300,  0x301,
                                     0x400, 0x800, 0xC00,  0x1000, 0x1400, 0x1800, 0x1C00, 0x2000};

std::string Interface(const char* rest)
{
    return UIPath(rest);
}

bool IsIntegerConversion(char c)
{
    return c == 'd' || c == 'i' || c == 'u' || c == 'x' || c == 'X' || c == 'o';
}

bool SameItem(const ITEM_RECORD& a, const ITEM_RECORD& b)
{
    return a.itemIdText == b.itemIdText && a.refineLevel == b.refineLevel && a.cards == b.cards;
}

} // namespace UIItemCollectionParts

using namespace UIItemCollectionParts;

UIItemCollectionWnd::UIItemCollectionWnd(int kind) : m_kind(kind) {}

UIItemCollectionWnd::~UIItemCollectionWnd()
{
    g_windowMgr.DeleteWindow(WID_ROUND_BOX_TOOLTIP);
    // The comparison has no close button of its own: it goes with the description.
    if (m_kind == WID_ITEM_COLLECTION)
        g_windowMgr.DeleteWindow(WID_ITEM_COLLECTION_COMPARISON);
}

std::string UIItemCollectionWnd::FormatOptionText(const char* format, int value, int parameter)
{
    if (!format)
        return std::string();
    const std::string text = format;
    std::string out;
    const int args[2] = {value, parameter};
    int used = 0;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '%')
        {
            out += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%')
        {
            out += '%';
            ++i;
            continue;
        }
        // One conversion: flags, width and precision, then an integer conversion letter
        // (short length letters allowed). Anything else leaves the whole text as it is.
        size_t j = i + 1;
        while (j < text.size() && std::strchr("-+ 0#", text[j]))
            ++j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9' && j - i < 6)
            ++j;
        if (j < text.size() && text[j] == '.')
            for (++j; j < text.size() && text[j] >= '0' && text[j] <= '9' && j - i < 9;)
                ++j;
        while (j < text.size() && text[j] == 'h')
            ++j;
        if (j >= text.size() || !IsIntegerConversion(text[j]) || used >= 2)
            return text;
        std::string spec = text.substr(i, j - i);
        spec.erase(std::remove(spec.begin(), spec.end(), 'h'), spec.end());
        spec += text[j];
        char piece[64];
        std::snprintf(piece, sizeof piece, spec.c_str(), args[used++]);
        out += piece;
        i = j;
    }
    return out;
}

std::string UIItemCollectionWnd::ExpiryLine(const ITEM_RECORD& item, const std::string& dateTag)
{
    if (item.rentalTime == 0)
        return std::string();
    // A rental counted in hours (a package box's item) shows the days and hours it lasts.
    if (item.rental)
        return FormatMsgText(MsgStr(3974),
                             {std::to_string(item.rentalTime / 24), std::to_string(item.rentalTime % 24)});
    const std::string date =
        UIMemorialDunWnd::FormatLocalTime(static_cast<uint32_t>(item.rentalTime), MsgStr(1260));
    return FormatMsgText(MsgStr(1255), {dateTag + date});
}

const char* UIItemCollectionWnd::IntimacyWord(int value)
{
    switch (value)
    {
    case 1: return MsgStr(672);
    case 2: return MsgStr(673);
    case 3: return MsgStr(669);
    case 4: return MsgStr(674);
    case 5: return MsgStr(675);
    default: return MsgStr(2866);
    }
}

void UIItemCollectionWnd::OnCreate(int cx, int cy)
{
    m_viewer = new UITextViewer;
    m_viewer->Create(91, 31, cx - 98, cy - 40, 0);
    const uint32_t chip = SkinColorChip(2, 2);
    m_viewer->m_bgRed = static_cast<int>(chip & 0xFF);
    m_viewer->m_bgGreen = static_cast<int>((chip >> 8) & 0xFF);
    m_viewer->m_bgBlue = static_cast<int>((chip >> 16) & 0xFF);
    // The viewer paints its text area in its own background colour: the window's.
    m_viewer->m_bgColor = 0xFF000000u | chip;
    AddChild(m_viewer);
    m_closeButton = AddCloseButton("ESC", cx);

    m_viewButton = new UIBitmapButton;
    UIDialogParts::PlaceButton(this, m_viewButton, kViewId, 6, 6,
                               {Interface("btn_view.bmp"), Interface("btn_view_a.bmp"), Interface("btn_view_b.bmp")},
                               20, 14);

    for (int i = 0; i < 2; ++i)
    {
        auto* b = new UISpriteButton;
        const std::string sprite = "book\\" + platform::AcpLiteral("책읽기");
        b->SetSprite((sprite + ".spr").c_str());
        b->SetActName((sprite + ".act").c_str());
        const int w = std::max(16, b->GetSpriteWidth(0, 0)), h = std::max(16, b->GetSpriteHeight(0, 0));
        b->Create(w, h);
        b->m_id = i == 0 ? kReadId : kAutoReadId;
        b->SetToolTip(MsgStr(i == 0 ? 1294 : 1295));
        b->Move(-100, -100);
        AddChild(b);
        m_bookButtons[i] = b;
    }

    m_grip = new UIResizer;
    m_grip->Create(16, 16);
    m_grip->SetResizeMode(UIResizer::BOTTOM_RIGHT);
    m_grip->SetBitmap(
        Interface(m_kind == 234 ? "basic_interface\\btn_comparison_resize.bmp" : "btn_resize.bmp").c_str());
    m_grip->Move(cx - 17, cy - 17);
    AddChild(m_grip);

    m_moveButton = new UIItemMoveInfo;
    m_moveButton->SetText(MsgStr(2796), 0, 0, 12, false, false);
    m_moveButton->m_id = kMoveInfoId;
    m_moveButton->Move(kAway, kAway);
    AddChild(m_moveButton);
}

void UIItemCollectionWnd::PlaceMoveButton(bool shown)
{
    if (!m_moveButton || !m_viewer)
        return;
    const int noCards = m_cardRow ? 0 : 1;
    if (shown)
        m_moveButton->Move(m_viewer->m_x, m_viewer->m_y + m_viewer->m_height + 29 * noCards - 29);
    else
        m_moveButton->Move(kAway, kAway);
}

bool UIItemCollectionWnd::IsMoveRestricted() const
{
    return GetItemMoveInfo(m_item.GetItemId())->flags[0];
}

void UIItemCollectionWnd::FitHeight(int h)
{
    const int noCards = m_cardRow ? 0 : 1;
    h = std::max(h, (m_cardRow ? kCardMinHeight : kHeight) + m_optionHeight);
    h = std::min(h, kMaxHeight);
    if (h == m_height)
        return;
    const bool restricted = IsMoveRestricted();
    const int moveHeight = m_moveButton ? m_moveButton->m_height : 0;
    if (restricted)
    {
        Resize(m_width, h + moveHeight + 3);
        if (m_moveButton)
        {
            m_moveButton->m_itemId = m_item.GetItemId();
            m_moveButton->m_item = m_item;
        }
    }
    else
        Resize(m_width, h);
    if (m_viewer)
        m_viewer->Resize(m_width - 98, h + 29 * noCards - m_optionHeight - 69);
    if (m_grip)
        m_grip->Move(m_width - 17, 29 * noCards + m_height - m_optionHeight - 46);
    PlaceMoveButton(restricted);
    if (m_viewer)
        m_viewer->SendMsg(this, 7);
}

void UIItemCollectionWnd::PlaceViewButton(bool refresh)
{
    if (!m_viewButton)
        return;
    if (refresh)
        m_viewButton->Move(6, -100);
    else
        m_viewButton->Move(6, IsCardItem(m_item.GetItemId()) ? 6 : -94);
}

void UIItemCollectionWnd::PlaceBookButtons(bool animate)
{
    const int id = m_item.GetItemId();
    const ITEM_RECORD held = g_sessionMgr.FindInventoryItemById(id, false);
    const bool book = IsBookItem(id);
    for (int i = 0; i < 2; ++i)
    {
        UISpriteButton* b = m_bookButtons[i];
        if (!b)
            continue;
        if (held.index != 0 && held.count > 0)
            b->Move(6 + i * b->m_width, book ? 6 : -94);
        else
            b->Move(-100, -100);
    }
    if (animate)
        m_animTime = held.index != 0 && held.count > 0 && book ? platform::Clock::Milliseconds() : 0;
}

void UIItemCollectionWnd::ShowItem(const ITEM_RECORD& item, bool refresh, bool noComparison)
{
    if (!refresh && SameItem(item, m_item) && m_item.itemIdText.size() > 0)
    {
        g_windowMgr.DeleteWindow(m_kind);
        return;
    }
    m_petLevel = -1;
    m_item = item;
    m_optionGroups.clear();
    m_optionHeight = 0;
    CLuaBridge* lua = g_sessionMgr.m_sessionLua;
    if (m_item.identified)
        for (int i = 0; i < std::min(m_item.randomOptionCount, ITEM_RECORD::kRandomOptions); ++i)
        {
            const ITEM_RECORD::RandomOption& o = m_item.randomOptions[static_cast<size_t>(i)];
            if (o.id == 0)
                continue;
            std::vector<std::string> lines;
            if (o.id == ITEM_RECORD::s_placeholderOptionId)
                lines.push_back(MsgStr(kOptionPlaceholderMsg));
            else
            {
                const char* format = nullptr;
                if (lua && lua->IsOpen() && lua->CallFunc("GetVarOptionName", "d>s", static_cast<int>(o.id), &format) &&
                    format)
                    SplitTextToLines(FormatOptionText(format, o.value, o.parameter), 254, &lines);
            }
            if (lines.empty())
                continue;
            m_optionHeight += static_cast<int>(lines.size()) * kOptionLineHeight + kOptionGroupPad;
            m_optionGroups[i] = std::move(lines);
        }
    const int id = m_item.GetItemId();
    m_cardRow = m_item.identified && !m_item.IsReservedIdRange() && m_item.IsEquipType() ? 1 : 0;
    m_optionCount = m_item.randomOptionCount;
    bool fitted = false;
    if (m_cardRow && m_height != kCardRowHeight)
    {
        FitHeight(m_optionHeight + 149);
        fitted = true;
    }
    else if (!m_cardRow && m_height != kHeight)
    {
        FitHeight(m_optionHeight + kHeight);
        fitted = true;
    }
    if (fitted)
        ClampToScreen();

    const ITEM_DESC* desc = GetItemDesc(id);
    const char* resource = m_item.identified ? desc->identifiedResourceName : desc->unidentifiedResourceName;
    m_picture = resource && *resource ? Interface((std::string("collection\\") + resource + ".bmp").c_str()) : "";
    PlaceViewButton(refresh);
    PlaceBookButtons(true);

    if (m_viewer)
    {
        m_viewer->ClearItems();
        // In multi-language mode the texts carry the language's charset tag in front.
        const std::string tag = g_multiLanguage && g_language ? g_language->GetCharsetTag(true) : "";
        const bool narrow = g_serviceType == 6 && !g_multiLanguage;
        const int wrap = narrow ? 24 : 26;
        auto add = [this](const std::string& line, int wrapValue) {
            std::string copy = line;
            m_viewer->SendMsg(this, UITextViewer::kAddTextMsg, reinterpret_cast<intptr_t>(copy.data()), wrapValue);
        };
        const std::string expiry = ExpiryLine(m_item, tag);
        if (!expiry.empty())
            add(expiry, narrow ? 24 : 32);
        for (const char* line : m_item.identified ? desc->identifiedDescription : desc->unidentifiedDescription)
            if (line)
                add(tag + line, wrap);
        if (CSessionMgr::IsPetEgg(id))
            add(tag + FormatMsgText(MsgStr(2865), {IntimacyWord(item.cards[2])}), wrap);
    }
    Invalidate();
    g_windowMgr.BringToTop(this);

    if (refresh)
        if (UIWindow* param = g_windowMgr.GetWindow(WID_ITEM_PARAM_CHANGE_DISPLAY))
            param->SendMsg(this, 64, reinterpret_cast<intptr_t>(m_item.itemIdText.c_str()), m_item.identified);

    if (m_kind == WID_ITEM_COLLECTION)
    {
        CSessionMgr::SlotDescriptor where;
        where.unused = m_item.typeCode;
        where.index = m_item.index;
        where.location = item.locationBits;
        ITEM_RECORD* worn = g_sessionMgr.m_itemCompare ? g_sessionMgr.FindEquipItemByLocation(where) : nullptr;
        if (worn && !noComparison && UIWindowFactory::HasCreator(WID_ITEM_COLLECTION_COMPARISON))
        {
            if (UIWindow* comparison = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION_COMPARISON))
                comparison->SendMsg(this, kMsgShow, reinterpret_cast<intptr_t>(worn), 1);
        }
        else if (g_windowMgr.GetWindow(WID_ITEM_COLLECTION_COMPARISON))
            g_windowMgr.DeleteWindow(WID_ITEM_COLLECTION_COMPARISON);
    }

    const int lines = m_viewer ? m_viewer->LineCount() : 0;
    const int grow = 18 * lines - 72;
    const bool restricted = IsMoveRestricted();
    const int moveHeight = m_moveButton ? m_moveButton->m_height : 0;
    if (lines > 4)
        FitHeight(restricted && m_height != kHeight ? m_height + grow - moveHeight - 3 : m_height + grow);
    else if (restricted)
    {
        if (m_height == kHeight)
        {
            Resize(m_width, 123 + moveHeight);
            if (m_moveButton)
            {
                m_moveButton->m_itemId = id;
                m_moveButton->m_item = m_item;
            }
            if (m_grip)
                m_grip->Move(m_grip->m_x, m_grip->m_y + moveHeight + 3);
        }
        else
            FitHeight(m_height + grow);
    }
    // The restriction link shows below the text for a restricted item whatever sizing
    // step ran (a short description grows the window for it without placing it), and goes
    // away for any other item, also when the height stayed.
    PlaceMoveButton(restricted);

    if (m_previewButton)
    {
        RemoveChild(m_previewButton, true);
        m_previewButton = nullptr;
    }
    const int mask = item.locationBits;
    const bool previewable = std::find(std::begin(kPreviewLocations), std::end(kPreviewLocations), mask) !=
                             std::end(kPreviewLocations);
    if (previewable && m_item.identified)
    {
        bool effectHat = false;
        if (lua && lua->IsOpen())
            lua->CallFunc("IsEffectHatItem", "d>b", id, &effectHat);
        if (!effectHat)
        {
            m_previewButton = new UIBasicButton;
            m_previewButton->Create(80, 18);
            m_previewButton->SetText(80, MsgStr(2922));
            m_previewButton->m_id = kPreviewId;
            m_previewButton->Move(9, 117);
            AddChild(m_previewButton);
            if (m_height < 172)
                Resize(m_width, 172);
        }
    }
}

void UIItemCollectionWnd::SetCollectionPet(const Entry& entry)
{
    m_petLevel = static_cast<int16_t>(entry.level);
    m_petHunger = static_cast<int16_t>(entry.hunger);
    m_petIntimacy = static_cast<int16_t>(entry.intimacy);
    m_petAccessory = static_cast<int16_t>(entry.accessory);
    m_petRenamed = entry.renamed;
    m_petName = entry.name;
}

void UIItemCollectionWnd::ShowPetEgg()
{
    std::vector<std::string> lines;
    if (m_petLevel != -1)
    {
        char hunger[64] = {};
        char intimacy[64] = {};
        CSessionMgr::GetHungerName(m_petHunger, hunger);
        CSessionMgr::GetIntimacyName(m_petIntimacy, intimacy);
        lines.push_back(m_petName);
        lines.push_back(platform::AcpLiteral(m_petRenamed ? "이름 변경됨" : "이름 변경되지않음"));
        lines.push_back(platform::AcpLiteral("레벨 : ") + std::to_string(m_petLevel));
        lines.push_back(platform::AcpLiteral("만복도 : ") + hunger);
        lines.push_back(platform::AcpLiteral("친밀도 : ") + intimacy);
        lines.push_back(platform::AcpLiteral(m_petAccessory ? "악세사리 : 장착됨" : "악세사리 : 장착안됨"));
    }
    const ITEM_DESC* desc = GetItemDesc(m_item.GetItemId());
    for (const char* line : m_item.identified ? desc->identifiedDescription : desc->unidentifiedDescription)
        if (line)
            lines.emplace_back(line);
    PlaceViewButton(false);
    PlaceBookButtons(false);
    if (m_viewer)
    {
        m_viewer->ClearItems();
        for (std::string& line : lines)
            m_viewer->SendMsg(this, UITextViewer::kAddTextMsg, reinterpret_cast<intptr_t>(line.data()), 26);
    }
    Invalidate();
    g_windowMgr.BringToTop(this);
}

void UIItemCollectionWnd::OnProcess()
{
    if (m_animTime == 0)
        return;
    const uint32_t now = platform::Clock::Milliseconds();
    if (now - m_animTime >= 100)
    {
        m_animTime = now;
        if (m_bookButtons[1])
            m_bookButtons[1]->Invalidate();
    }
}

void UIItemCollectionWnd::DrawOptionGroups(int top)
{
    const char* prefix =
        m_kind == 234 ? "basic_interface\\sysbox_comparison_" : "sysbox_";
    const std::string boxPrefix = Interface(prefix);
    const std::string placeholder = MsgStr(kOptionPlaceholderMsg);
    int y = top;
    for (const auto& [index, lines] : m_optionGroups)
    {
        (void)index;
        const int boxHeight = static_cast<int>(lines.size()) * kOptionLineHeight + kOptionGroupPad;
        DrawSkinFrame(boxPrefix.c_str(), 0, y, m_width, boxHeight, 0);
        int ly = y + 8;
        for (const std::string& line : lines)
        {
            if (line == placeholder)
            {
                TextOutCentered(0, ly, line.c_str(), m_width, 0, 12, kCollectionRed, false);
                break;
            }
            TextOutA(12, ly, line.c_str(), static_cast<int>(line.size()), 0, 12, 0, false, false);
            ly += kOptionLineHeight;
        }
        y += boxHeight;
    }
}

void UIItemCollectionWnd::DrawCardRow(int top)
{
    if (m_item.cards[0] == kMakerCardA || m_item.cards[0] == kMakerCardB)
        return;
    DrawSkinFrame(Interface(m_kind == 234 ? "basic_interface\\sysbox_comparison_" : "sysbox_").c_str(), 0, top,
                  m_width, kCardRowBox, 0);
    const int slots = GetItemDesc(m_item.GetItemId())->slotCount;
    const bool comparison = m_kind == 234;
    for (int i = 0; i < ITEM_RECORD::kCardSlots; ++i)
    {
        const int x = 4 + 25 * i, y = top + 2;
        const int card = m_item.cards[static_cast<size_t>(i)];
        if (card > 0)
        {
            const std::string id = std::to_string(card);
            ITEM_RECORD cardItem;
            cardItem.SetItemId(card);
            const ITEM_DESC* desc = GetItemDesc(card);
            DrawItemIconByName(x, y, desc->identifiedResourceName ? desc->identifiedResourceName : id.c_str(), true);
        }
        else if (i < slots)
            DrawBitmap(x, y,
                       GetUIBitmap(Interface(comparison ? "basic_interface\\comparison_empty_card_slot.bmp"
                                                        : "empty_card_slot.bmp")),
                       1);
        else
            DrawBitmap(x, y,
                       GetUIBitmap(Interface(comparison ? "basic_interface\\comparison_disable_card_slot.bmp"
                                                        : "disable_card_slot.bmp")),
                       1);
    }
}

void UIItemCollectionWnd::OnDraw()
{
    ClearDC(0xFFFFFFFF);
    int h = m_height;
    if (m_item.identified && m_optionCount > 0)
        h -= m_optionHeight;
    const int c = m_cardRow ? h - kCardRowBox : h;
    std::string prefix, background;
    if (IsComparisonLook())
    {
        prefix = Interface("basic_interface\\sysbox_comparison_");
        background = Interface("basic_interface\\collection_Comparison_bg.bmp");
    }
    else if (m_item.grade > 0)
    {
        char name[64];
        std::snprintf(name, sizeof name, "sysbox_g%d_", static_cast<int>(m_item.grade));
        prefix = Interface(name);
        std::snprintf(name, sizeof name, "basic_interface\\collection_bg_g%d.bmp", static_cast<int>(m_item.grade));
        background = Interface(name);
    }
    else
    {
        prefix = Interface("sysbox_");
        background = Interface("basic_interface\\collection_bg.bmp");
    }
    DrawSkinFrame(prefix.c_str(), 0, 0, m_width, c, 0);
    DrawBitmap(0, 0, GetUIBitmap(background), 1);
    if (!m_picture.empty())
        DrawBitmap(10, 11, GetUIBitmap(m_picture), 0);
    if (!m_item.itemIdText.empty())
        DrawItemNameWrapped(90, 10, &m_item, m_item.identified ? 0 : 0x808080, false);
    if (m_cardRow)
    {
        DrawOptionGroups(c);
        DrawCardRow(c + m_optionHeight);
    }
    if (m_moveButton && m_viewer && !IsMoveRestricted())
        m_moveButton->Move(kAway, kAway);
}

int UIItemCollectionWnd::GetCardSlotAt(int x, int y, int* balloonX, int* balloonY)
{
    if (y <= m_height - 26)
        return -1;
    int slots = GetItemDesc(m_item.GetItemId())->slotCount;
    if (m_item.identified && m_item.IsEquipType() && !m_item.IsReservedIdRange() && !m_item.IsNamedItem())
        slots = ITEM_RECORD::kCardSlots;
    for (int i = 0; i < std::min(slots, ITEM_RECORD::kCardSlots); ++i)
        if (25 * i < x - 3 && x - 3 < 25 * i + 25 && m_item.cards[static_cast<size_t>(i)] != 0)
        {
            int ax = 0, ay = 0;
            GetAbsolutePos(&ax, &ay);
            *balloonX = ax + (x - 3) / 25 * 25 + 4;
            *balloonY = ay + m_height - 50;
            return i;
        }
    return -1;
}

void UIItemCollectionWnd::OnMouseHover(int x, int y)
{
    if (!m_cardRow)
        return;
    int bx = 0, by = 0;
    const int slot = GetCardSlotAt(x, y, &bx, &by);
    CMode* mode = g_modeMgr.GetCurMode();
    if (slot < 0 || !mode)
        return;
    ITEM_RECORD card;
    card.typeCode = 6;
    card.identified = true;
    card.SetItemId(m_item.cards[static_cast<size_t>(slot)]);
    const int slots = GetItemDesc(m_item.GetItemId())->slotCount;
    const uint32_t colour = slot < slots ? 0xFFFFFF : m_item.GetEnchantColor();
    mode->ShowTransBalloon(card.GetDisplayName().c_str(), bx, by, colour, 0, true);
}

void UIItemCollectionWnd::OnRBtnDown(int x, int y)
{
    OpenCardWindow(x, y, true);
}

void UIItemCollectionWnd::OpenCardWindow(int x, int y, bool compare)
{
    int bx = 0, by = 0;
    const int slot = GetCardSlotAt(x, y, &bx, &by);
    if (slot < 0)
        return;
    const int slots = GetItemDesc(m_item.GetItemId())->slotCount;
    ITEM_RECORD card;
    card.typeCode = 6;
    card.identified = true;
    card.SetItemId(m_item.cards[static_cast<size_t>(slot)]);
    if (UIWindow* cardWindow = g_windowMgr.MakeWindow(WID_COMBINED_CARD_ITEM_COLLECTION))
        cardWindow->SendMsg(this, kMsgShow, reinterpret_cast<intptr_t>(&card), slot >= slots ? 1 : 0);
    if (!compare || !g_windowMgr.GetWindow(WID_COMBINED_CARD_ITEM_COLLECTION))
        return;
    const auto* compared = dynamic_cast<UIItemCollectionWnd*>(g_windowMgr.GetWindow(WID_ITEM_COLLECTION_COMPARISON));
    if (!compared)
        return;
    const int other = compared->Item().cards[static_cast<size_t>(slot)];
    if (other == 0 || other == kMakerCardA || other == kMakerCardB)
        return;
    ITEM_RECORD otherCard;
    otherCard.typeCode = 6;
    otherCard.identified = true;
    otherCard.SetItemId(other);
    if (UIWindow* cardComparison = g_windowMgr.MakeWindow(WID_COMBINED_CARD_ITEM_COLLECTION_COMPARISON))
        cardComparison->SendMsg(this, kMsgShow, reinterpret_cast<intptr_t>(&otherCard), 1);
}

void UIItemCollectionWnd::PlaceBeside(int ownerId)
{
    if (const UIWindow* owner = g_windowMgr.GetWindow(ownerId))
        UIFrameWnd::Move(owner->m_x - m_width, owner->m_y);
}

void UIItemCollectionWnd::CopyDragTo(int partnerId)
{
    if (UIWindow* partner = g_windowMgr.GetWindow(partnerId))
        partner->StoreOrigin();
}

void UIItemCollectionWnd::OnLBtnDown(int x, int y)
{
    if (x > 60 && y <= 16)
    {
        UIFrameWnd::OnLBtnDown(x, y);
        CopyDragTo(m_kind == WID_ITEM_COLLECTION ? WID_ITEM_COLLECTION_COMPARISON
                                                 : WID_COMBINED_CARD_ITEM_COLLECTION_COMPARISON);
    }
}

void UIItemCollectionWnd::OnLBtnUp(int x, int y)
{
    UIFrameWnd::OnLBtnUp(x, y);
    CopyDragTo(m_kind == WID_ITEM_COLLECTION ? WID_ITEM_COLLECTION_COMPARISON
                                             : WID_COMBINED_CARD_ITEM_COLLECTION_COMPARISON);
}

void UIItemCollectionWnd::Move(int x, int y)
{
    UIFrameWnd::Move(x, y);
    // The comparison does not move on its own: its place message puts it beside this one.
    if (m_kind == WID_ITEM_COLLECTION)
        if (UIWindow* comparison = g_windowMgr.GetWindow(WID_ITEM_COLLECTION_COMPARISON))
            comparison->SendMsg(this, kMsgLayout, 0);
}

void UIItemCollectionWnd::SaveInfo()
{
    if (!m_windowInfo)
        return;
    m_windowInfo->x = m_x;
    m_windowInfo->y = m_y;
    m_windowInfo->width = m_width;
    m_windowInfo->height = m_height;
}

int64_t UIItemCollectionWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgShow:
        if (a != 0)
            ShowItem(*reinterpret_cast<const ITEM_RECORD*>(a), b != 0, d != 0);
        return 0;
    case kMsgPetEgg:
        ShowPetEgg();
        return 0;
    case kMsgResize:
        if (a == UIResizer::BOTTOM_RIGHT)
            FitHeight(static_cast<int>(c));
        return 0;
    case kMsgLayout:
    {
        m_windowInfo = g_windowMgr.LayoutAt(a);
        if (!m_windowInfo)
            return 0;
        UIRectInfo& r = *m_windowInfo;
        const int sw = g_windowMgr.ScaleX(640), sh = g_windowMgr.ScaleY(480);
        if (r.width == kWidth && r.height == kHeight && r.x >= 0 && r.x <= sw - kWidth && r.y >= 0 &&
            r.y <= sh - kHeight)
            Move(r.x, r.y);
        else
        {
            r.x = 280;
            r.y = m_kind == WID_COMBINED_CARD_ITEM_COLLECTION ? 278 : 126;
            r.width = kWidth;
            r.height = kHeight;
            Move((sw - 640) / 2 + r.x, r.y * sw / 640);
        }
        return 0;
    }
    case kMsgControl:
        switch (a)
        {
        case kCloseButtonId:
            g_windowMgr.DeleteWindow(m_kind);
            return 0;
        case kViewId:
            if (UIWindow* illust = g_windowMgr.MakeWindow(WID_CARD_ITEM_ILLUST))
                illust->SendMsg(this, 62, reinterpret_cast<intptr_t>(m_item.itemIdText.c_str()), m_item.identified);
            return 0;
        case kReadId:
        case kAutoReadId:
        {
            // Looked for under the data folder, archives first, where the book window
            // reads it.
            CFile book;
            if (book.Open(BookFilePath(m_item.itemIdText).c_str(), CFile::kModeRead, true, false))
            {
                book.Close();
                if (UIWindow* bookWindow = g_windowMgr.MakeWindow(WID_BOOK))
                    bookWindow->SendMsg(this, 94, reinterpret_cast<intptr_t>(m_item.itemIdText.c_str()), a);
            }
            else
            {
                g_windowMgr.SendMsg(3);
                g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(ClientText::Get(ClientText::NoBook)), kCollectionRed);
            }
            return 0;
        }
        case kPreviewId:
            if (UIWindow* preview = g_windowMgr.MakeWindow(WID_PREVIEW_EQUIP))
                preview->SendMsg(this, 23, reinterpret_cast<intptr_t>(&m_item));
            return 0;
        default:
            return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
        }
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
