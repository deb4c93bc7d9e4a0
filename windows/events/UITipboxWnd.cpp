#include "windows/events/UITipboxWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UIBmpTextButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/lists/UIListBoxID.h"
#include "controls/text/TextSplit.h"
#include "controls/text/UIEditCtrl4.h"
#include "controls/text/UIStaticText.h"
#include "controls/text/UITextViewer.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/time/Clock.h"
#include "resource/CActRes.h"
#include "resource/CBitmapRes.h"
#include "resource/CResMgr.h"
#include "resource/CSprRes.h"
#include "ui/SpriteFirstClip.h"
#include "ui/UIWindowMgr.h"
#include "windows/events/ITipboxSource.h"
#include "windows/events/UITipOfTheDayWnd.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>
#include <string>
#include <utility>

namespace UITipboxParts
{

ITipboxSource* g_tipboxSource = nullptr;

constexpr int kTipboxPathKind = 6;
// The page text viewer's line colour (COLORREF).
constexpr uint32_t kViewerLineColour = 0x38302E;
constexpr int kTipboxDefaultDots = 5;
constexpr uint32_t kTipboxBlinkShowMs = 500;
constexpr uint32_t kTipboxBlinkCycleMs = 1000;

std::string TipboxPath(const char* name)
{
    return UIPath((std::string("tipbox\\") + name).c_str());
}

UIStaticText* TipboxLabel(UIWindow* parent, int w, int h, int x, int y, int height, bool bold,
                          const char* text)
{
    auto* label = new UIStaticText;
    label->Create(w, h);
    label->Move(x, y);
    label->SetFont(0, height, bold, false);
    label->SetTextColor(44, 77, 160);
    label->SetText(text, 0);
    parent->AddChild(label);
    return label;
}

UIBitmapButton* TipboxButton(UIWindow* parent, int id, int x, int y, const char* normal, const char* over,
                             const char* pressed, const char* caption, UIBitmapButton* button = nullptr)
{
    if (!button)
        button = new UIBitmapButton;
    UIDialogParts::PlaceButton(parent, button, id, x, y,
                               {TipboxPath(normal), TipboxPath(over), TipboxPath(pressed)},
                               UIDialogParts::kFallbackButtonWidth, 16);
    button->m_caption = caption;
    return button;
}

} // namespace UITipboxParts

using namespace UITipboxParts;

void UITipboxWnd::SetSource(ITipboxSource* source)
{
    g_tipboxSource = source;
}

std::string UITipboxWnd::CutAtHash(const std::string& text)
{
    return text.substr(0, text.find('#'));
}

void UITipboxWnd::OnCreate(int cx, int /*cy*/)
{
    UITipOfTheDayWnd::LoadStartupSetting();
    m_showAtStartup = g_showTipsAtStartup;

    m_viewer = new UITextViewer;
    m_viewer->Create(250, 70, 226, 245, 0);
    m_viewer->m_bgColor = 0xFF000000u | SkinColorChip(2, 2);
    m_viewer->m_highlightColor = kViewerLineColour;
    m_viewer->m_centerVertically = 1;
    AddChild(m_viewer);
    m_titles[0] = TipboxLabel(this, 220, 18, 254, 50, 13, true, "");
    m_titles[1] = TipboxLabel(this, 220, 18, 254, 70, 13, true, "");
    m_pageNumber = TipboxLabel(this, 150, 20, 426, 320, 12, true, "1");
    m_pageTotal = TipboxLabel(this, 90, 15, 440, 320, 12, false, "/");

    TipboxButton(this, kSearch, 448, 21, "btn_searchbar_normal.bmp", "btn_searchbar_over.bmp",
                 "btn_searchbar_press.bmp", "?");
    const char* label = MsgStr(3939);
    m_startupBox = new UICheckBox;
    m_startupBox->Create(GetTextWidth(label, -1, 0, 12, false, false) + 12, 14);
    m_startupBox->SetBitmapsAndLabel(TipboxPath("checkBox_check.bmp").c_str(),
                                     TipboxPath("checkBox.bmp").c_str(), label);
    m_startupBox->Move(9, 347);
    m_startupBox->SetCheckNoNotify(m_showAtStartup ? 1 : 0);
    m_startupBox->m_id = kShowAtStartup;
    AddChild(m_startupBox);
    // The close button at the bottom carries its caption on the bitmap.
    auto* closeButton = new UIBmpTextButton;
    closeButton->m_text = MsgStr(1299);
    TipboxButton(this, kClose, 415, 341, "btn_close_normal.bmp", "btn_close_over.bmp", "btn_close_press.bmp",
                 closeButton->m_text.c_str(), closeButton);

    m_search = new UIEditCtrl4;
    m_search->Create(193, 15);
    m_search->Move(253, 22);
    m_search->m_maxLength = 150;
    m_search->SetTextColor(0, 0, 0, -1);
    m_search->SetBackColor(255, 255, 255);
    m_search->SetHintText(MsgStr(3253));
    m_search->SetHintMode(1);
    m_search->SetHintColor(0xB1B1B1);
    AddChild(m_search);

    m_previous = TipboxButton(this, kPreviousPage, 415, 319, "bt_arrowL_on.bmp", "bt_arrowL_on.bmp",
                              "bt_arrowL_on.bmp", "<");
    m_previous->SetBitmapName(TipboxPath("bt_arrowL_off.bmp").c_str(), UIBitmapButton::DISABLED, false);
    m_next = TipboxButton(this, kNextPage, 462, 319, "bt_arrowR_on.bmp", "bt_arrowR_on.bmp",
                          "bt_arrowR_on.bmp", ">");
    m_next->SetBitmapName(TipboxPath("bt_arrowR_off.bmp").c_str(), UIBitmapButton::DISABLED, false);
    m_previous->m_disabled = true;
    m_next->m_disabled = !g_tipboxSource || g_tipboxSource->PageCount() <= 1;

    m_results = new UIListBoxID;
    m_results->Create(250, 50, 216, 266, 0);
    m_results->m_bgRed = m_results->m_bgGreen = m_results->m_bgBlue = 240;
    m_results->m_id = kResultList;
    m_results->SetShow(0);
    AddChild(m_results);

    if (UIBitmapButton* close = AddCloseButton("", 0))
        close->Move(cx - 15, 3);
    m_defaultButtonId = kSearch;
    m_lastFrame = m_lastDotStep = platform::Clock::Milliseconds();
    // The box opens at a random tip; a link or packet that asks for one shows it next.
    if (g_tipboxSource)
    {
        g_tipboxSource->PickRandomTip();
        SendMsg(this, 6, kShowSelected);
    }
}

void UITipboxWnd::SetArrow(UIBitmapButton* arrow, bool enabled)
{
    if (arrow)
    {
        arrow->m_disabled = !enabled;
        arrow->Invalidate();
    }
}

void UITipboxWnd::ShowTip(int tipId)
{
    if (g_tipboxSource)
        g_tipboxSource->SelectTip(tipId);
    SendMsg(this, 6, kShowSelected);
}

void UITipboxWnd::SearchTips(const std::string& text)
{
    m_results->ClearItems();
    if (!g_tipboxSource)
        return;
    for (int id : g_tipboxSource->Search(text))
    {
        const std::string title = CutAtHash(g_tipboxSource->TipTitle(id));
        if (!title.empty())
            m_results->AddItem(title.c_str(), id);
    }
    m_results->Invalidate();
}

void UITipboxWnd::UpdatePageNumber()
{
    const int index = g_tipboxSource ? g_tipboxSource->PageIndex() : 0;
    const int count = g_tipboxSource ? g_tipboxSource->PageCount() : 0;
    const std::string number = std::to_string(index < 0 ? 1 : index + 1);
    std::string total = "/";
    total += std::to_string(count);
    m_pageNumber->SetText(number.c_str(), 0);
    m_pageTotal->SetText(total.c_str(), 0);
    const int wn = GetTextWidth(number.c_str(), -1, 0, 12, true, false);
    const int wt = GetTextWidth(total.c_str(), -1, 0, 12, false, false);
    const int x = 426 + (36 - wn - wt) / 2;
    m_pageNumber->Move(x, 320);
    m_pageTotal->Move(x + wn, 320);
}

void UITipboxWnd::RefreshPage()
{
    UpdatePageNumber();
    BuildMarkers();
    m_results->SetShow(0);
    const std::string title = g_tipboxSource ? CutAtHash(g_tipboxSource->CurrentTitle()) : "";
    // The title in lines of at most 30 bytes; two of them show.
    std::vector<std::string> lines;
    SplitTextByLength(title, &lines, 30);
    for (UIStaticText* line : m_titles)
    {
        line->SetText("", 0);
        line->SetShow(0);
    }
    int shown = 0;
    for (const std::string& line : lines)
    {
        if (shown == 2)
            break;
        m_titles[shown]->SetText(line.c_str(), 0);
        m_titles[shown]->SetShow(1);
        ++shown;
    }
    if (shown == 2)
    {
        m_viewer->Move(250, 90);
        m_viewer->Resize(226, 225);
    }
    else
    {
        m_viewer->Move(250, 70);
        m_viewer->Resize(226, 245);
    }
    m_refreshText = true;
}

void UITipboxWnd::BuildMarkers()
{
    m_icons.clear();
    m_dots.clear();
    const uint32_t now = platform::Clock::Milliseconds();
    if (g_tipboxSource)
        for (const TipboxMarker& m : g_tipboxSource->Markers())
        {
            if (m.kind == kTipboxPathKind)
            {
                const int n = m.value > 0.0f ? static_cast<int>(m.value) : kTipboxDefaultDots;
                for (int i = 0; i < n; ++i)
                {
                    PathDot dot;
                    dot.x =
                        static_cast<float>(m.sourceX) + static_cast<float>(i * (m.targetX - m.sourceX)) / n;
                    dot.y =
                        static_cast<float>(m.sourceY) + static_cast<float>(i * (m.targetY - m.sourceY)) / n;
                    m_dots.push_back(dot);
                }
                continue;
            }
            MovingIcon icon;
            icon.moveStart = icon.blinkStart = now;
            icon.kind = m.kind;
            icon.blink = m.param;
            icon.x = static_cast<float>(m.sourceX);
            icon.y = static_cast<float>(m.sourceY);
            icon.sourceX = m.sourceX;
            icon.sourceY = m.sourceY;
            icon.targetX = m.targetX;
            icon.targetY = m.targetY;
            icon.duration = m.value;
            m_icons.push_back(icon);
        }
    m_lastDotStep = now;
}

void UITipboxWnd::AnimateMarkers(uint32_t now)
{
    const float seconds = static_cast<float>(now - m_lastFrame) / 1000.0f;
    for (MovingIcon& icon : m_icons)
    {
        if (icon.blink != 0)
        {
            const uint32_t since = now - icon.blinkStart;
            if (since >= kTipboxBlinkCycleMs)
            {
                icon.visible = false;
                icon.blinkStart = now;
            }
            else if (since >= kTipboxBlinkShowMs)
                icon.visible = true;
        }
        if (icon.sourceX == icon.targetX && icon.sourceY == icon.targetY)
            continue;
        // A travel time of 0 (or less) would never arrive: the icon stands at its target.
        if (icon.duration <= 0.0f)
        {
            icon.x = static_cast<float>(icon.targetX);
            icon.y = static_cast<float>(icon.targetY);
            continue;
        }
        if (static_cast<float>(now - icon.moveStart) / 1000.0f >= icon.duration)
        {
            icon.x = static_cast<float>(icon.sourceX);
            icon.y = static_cast<float>(icon.sourceY);
            icon.moveStart = now;
        }
        icon.x += static_cast<float>(icon.targetX - icon.sourceX) * seconds / icon.duration;
        icon.y += static_cast<float>(icon.targetY - icon.sourceY) * seconds / icon.duration;
    }
}

void UITipboxWnd::OnProcess()
{
    const uint32_t now = platform::Clock::Milliseconds();
    if (m_refreshText)
    {
        m_refreshText = false;
        m_viewer->ClearItems();
        if (g_tipboxSource)
        {
            const int index = g_tipboxSource->PageIndex();
            const std::string text = g_tipboxSource->PageText(index < 0 ? 0 : index);
            // Line by line as the tip writes them; the viewer wraps each at 32 bytes.
            size_t start = 0;
            while (start <= text.size())
            {
                const size_t end = std::min(text.find('\n', start), text.size());
                std::string line = text.substr(start, end - start);
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                m_viewer->SendMsg(this, UITextViewer::kAddTextMsg, reinterpret_cast<intptr_t>(line.data()),
                                  32);
                start = end + 1;
            }
        }
        Invalidate();
    }
    if (now - m_lastDotStep >= kDotStepMs && !m_dots.empty())
    {
        m_lastDotStep = now;
        bool lit = false;
        for (PathDot& dot : m_dots)
            if (!dot.lit)
            {
                dot.lit = lit = true;
                break;
            }
        if (!lit)
            for (PathDot& dot : m_dots)
                dot.lit = false;
    }
    AnimateMarkers(now);
    m_lastFrame = now;
    // The box is drawn again only when its markers look different: an icon moved by a
    // whole pixel or blinked, or a dot lit or went out.
    std::vector<int> look = MarkerLook();
    if (look != m_drawnMarkers)
    {
        m_drawnMarkers = std::move(look);
        Invalidate();
    }
}

std::vector<int> UITipboxWnd::MarkerLook() const
{
    std::vector<int> look;
    look.reserve(m_icons.size() * 3 + m_dots.size());
    for (const MovingIcon& icon : m_icons)
    {
        look.push_back(icon.visible ? icon.kind : -1);
        look.push_back(icon.visible ? static_cast<int>(icon.x) : 0);
        look.push_back(icon.visible ? static_cast<int>(icon.y) : 0);
    }
    for (const PathDot& dot : m_dots)
        look.push_back(dot.lit ? 1 : 0);
    return look;
}

void UITipboxWnd::DrawMarkers()
{
    for (const MovingIcon& icon : m_icons)
        if (icon.visible)
            if (const CBitmapRes* b =
                    GetUIBitmap(TipboxPath(("ico_effect" + std::to_string(icon.kind) + ".bmp").c_str())))
                DrawBitmap(static_cast<int>(icon.x), static_cast<int>(icon.y), b, 0);
    const CBitmapRes* dot = GetUIBitmap(TipboxPath("ico_effect6.bmp"));
    for (const PathDot& d : m_dots)
    {
        if (!d.lit)
            continue;
        if (dot)
            DrawBitmap(static_cast<int>(d.x), static_cast<int>(d.y), dot, 0);
        else
            FillRect(static_cast<int>(d.x), static_cast<int>(d.y), 4, 4, 0x2060F0);
    }
}

void UITipboxWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    DrawTitleBar(true, MsgStr(3238), 0);
    if (const CBitmapRes* bg = GetUIBitmap(TipboxPath("TipboxBG.bmp")))
        DrawBitmap(0, 17, bg, 0);
    else
        DrawFrameSkin(0, 17, m_width, m_height - 17);
    const auto picture = [this](const char* name)
    {
        if (const CBitmapRes* b = GetUIBitmap(TipboxPath(name)))
            DrawBitmap(1, 17, b, 0);
    };
    if (m_results->m_show)
        picture(g_tipboxSource && g_tipboxSource->HasSearchResults() ? "img_loading.bmp"
                                                                     : "img_NoSearchResults.bmp");
    else
    {
        const TipboxPicture p = g_tipboxSource ? g_tipboxSource->Picture() : TipboxPicture{};
        if (p.kind == 2)
            picture("img_noImage.bmp");
        else if (p.kind == 0)
        {
            if (const CBitmapRes* b = GetUIBitmap(p.path))
            {
                const int w = p.width > 0 ? p.width : b->GetWidth();
                const int h = p.height > 0 ? p.height : b->GetHeight();
                // At its own size the part cut off at the panel's left and top edges is
                // left out; a scaled picture is drawn whole into its rectangle.
                if (w == b->GetWidth() && h == b->GetHeight())
                    DrawBitmapPart(p.x, p.y, b, 0, false, p.clipX, p.clipY, w - p.clipX, h - p.clipY);
                else
                    DrawBitmapScaled(p.x, p.y, w, h, b, 0);
            }
        }
        else if (p.kind == 1)
        {
            CResMgr* res = CResMgr::GetInstance();
            const auto* spr =
                res ? dynamic_cast<const CSprRes*>(res->Get((p.path + ".spr").c_str())) : nullptr;
            const auto* act =
                res ? dynamic_cast<const CActRes*>(res->Get((p.path + ".act").c_str())) : nullptr;
            UISpriteQuad quad;
            if (spr && act && (quad.image = FirstClipImage(*spr, *act, 0, 0, &quad.clip)))
            {
                quad.x = p.x;
                quad.y = p.y;
                quad.argb = GetAlphaColor();
                quad.palette = spr->m_pal.data();
                DrawSpriteQuad(quad);
            }
        }
        DrawMarkers();
    }
    if (const CBitmapRes* b = GetUIBitmap(TipboxPath("bg_tipbox.bmp")))
        DrawBitmap(241, 17, b, 0);
    if (const CBitmapRes* b = GetUIBitmap(TipboxPath("btnbar_bottom.bmp")))
        DrawBitmap(0, 337, b, 0);
}

void UITipboxWnd::Step(int delta)
{
    if (!g_tipboxSource)
        return;
    const int index = g_tipboxSource->PageIndex();
    if (delta > 0)
    {
        g_tipboxSource->SetPageIndex(index < 0 ? 1 : index + 1);
        SetArrow(m_next, !g_tipboxSource->IsLastPage());
        SetArrow(m_previous, true);
    }
    else
    {
        g_tipboxSource->SetPageIndex(index < 0 ? -1 : index - 1);
        SetArrow(m_next, true);
        if (index <= 1)
            SetArrow(m_previous, false);
    }
    RefreshPage();
}

int64_t UITipboxWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != 6)
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    switch (a)
    {
    case kResultList:
        m_previous->SetActive(true);
        m_next->SetActive(true);
        if (g_tipboxSource)
            g_tipboxSource->SelectTip(static_cast<int>(b));
        [[fallthrough]];
    case kShowSelected:
        if (g_tipboxSource)
            g_tipboxSource->SetPageIndex(0);
        SetArrow(m_next, g_tipboxSource && !g_tipboxSource->IsLastPage());
        SetArrow(m_previous, false);
        RefreshPage();
        return 0;
    case kClose:
        g_windowMgr.DeleteWindow(315);
        return 0;
    case kShowAtStartup:
        m_showAtStartup = static_cast<int>(b);
        UITipOfTheDayWnd::StoreStartupSetting(m_showAtStartup);
        return 0;
    case kNextPage:
        Step(1);
        return 0;
    case kPreviousPage:
        Step(-1);
        return 0;
    case kSearch:
    {
        const std::string text = m_search->GetText();
        if (text.empty())
            return 0;
        m_results->SetShow(1);
        m_results->ClearItems();
        m_viewer->ClearItems();
        for (UIStaticText* line : m_titles)
            line->SetText("", 0);
        m_pageNumber->SetText("", 0);
        m_pageTotal->SetText("", 0);
        m_previous->SetActive(false);
        m_next->SetActive(false);
        m_search->SetText("");
        m_icons.clear();
        m_dots.clear();
        SearchTips(text);
        Invalidate();
        return 0;
    }
    default:
        return 0;
    }
}
