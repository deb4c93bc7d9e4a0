// The window census: the client on the sample data against the local servers, logged in
// at the keyboard as the sample run is, opens on the map every window id the window
// factory makes, one after another, as the window manager makes it for a player, and
// closes it again. Each window is kept as a picture (window_census/ in the build folder,
// named by its id) and a line of the census: where it stood, and what was missing on the
// way: a message without its text ("NO MSG"), a box (every resource that fails to load
// shows one, a button's or an icon's picture among them), a game message box, a text
// drawn in a script other than the sample's English (Latin letters), Korean bytes drawn
// as Latin-1 letters among them, a tab strip that runs past its window's edge, a button
// whose window writes its caption over a picture that carries one of its own, a button
// or tab that shows neither a text nor a symbol (a plain panel is none). The census
// names every id of the factory's table; an id that is not opened says why. What the
// login and the map show before the census begins, and the way out after it, are checked
// the same.
//
// Run by its own test entry (window_census), not by tools_tests.
#include "tests/tools/SampleClientRun.h"
#include "tools/localserver/LocalServers.h"
#include "tools/sampledata/SampleCaptions.h"
#include "tools/sampledata/SampleData.h"

#include "3dlib/CDCBitmap.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UIBmpRadioBtn.h"
#include "controls/buttons/UIBmpTextButton.h"
#include "controls/buttons/UIButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/buttons/UINoneVisibleButton.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/lists/UITabControl.h"
#include "controls/text/UIStaticText.h"
#include "entry/ClientServices.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "platform/font/NDeviceContext.h"
#include "platform/gfx/NMemoryPresentTarget.h"
#include "platform/gfx/NPngFile.h"
#include "platform/text/CodePage.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/tools/NDeviceContextAccess.h"
#include "ui/InterfaceStyle.h"
#include "ui/UIWindowIdTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cxxabi.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <typeinfo>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{

namespace fs = std::filesystem;

constexpr const char* kCensusFolderVar = "VELKARIS_WINDOW_CENSUS_FOLDER";
constexpr const char* kCensusShotsVar = "VELKARIS_WINDOW_CENSUS_SHOTS";
constexpr const char* kCensusSignInVar = "VELKARIS_WINDOW_CENSUS_SIGN_IN";

// Frames on the map before the census begins, so that the windows the map opens by
// itself are up.
constexpr int kSettleFrames = 30;

// The interface's own windows, which lie beside each other and never over one another:
// the status panel, the chat, the shortcut bar and its quick slots, the menu icons and
// the quest display.
constexpr int kInterfaceWindows[] = {WID_BASIC_INFO, WID_NEW_CHAT, WID_SHORT_CUT, WID_QUIK_SLOT, WID_MENU_ICON,
                                     WID_QUEST_DISPLAY};

// Ids the census does not open, each with the reason a player sees for it.
const std::map<int, std::string>& NotOpened()
{
    static const std::map<int, std::string> reasons = {
        {2, "a login screen (the account-server list), met on the way in"},
        {3, "a login screen (the login window), met on the way in"},
        {4, "a login screen (character making of the old look), met on the way in"},
        {6, "a login screen (the waiting notice), met on the way in"},
        {20, "a login screen (the first notice), met on the way in"},
        {7, "the loading bar, shown while a map loads"},
    };
    return reasons;
}

// The interface's windows a window the player opens may not cover: the status panel, the
// shortcut bar, its quick slots and the menu icons.
constexpr int kUncovered[] = {WID_BASIC_INFO, WID_SHORT_CUT, WID_QUIK_SLOT, WID_MENU_ICON};

// Ids that may stand over those, each with the reason.
const std::map<int, std::string>& MayCoverTheInterface()
{
    static const std::map<int, std::string> reasons = {
        {WID_CANDIDATE, "the input method's candidates stand by the text being typed"},
        {WID_COMPOSITION, "the input method's composition stands at the caret"},
        {WID_SUB_CHAT_MINI, "the chat's small button stands where the chat puts it"},
        {WID_BUTTONS_OF_BASIC, "the status panel's own buttons"},
        {WID_EDITCTRL, "a field opened at the mouse"},
        {WID_TRANS_MENU, "a menu its button places"},
        {WID_ITEM_COLLECTION_COMPARISON, "the worn item's description, placed beside the one it is compared with"},
        {WID_QUIL_NEW_DIALOG, "the newer look's talk band, as wide as the screen"},
    };
    return reasons;
}

// Where on the screen (W x H) a window of w x h covers none of the rectangles: the place
// nearest to (x0, y0) among those in line with where it stands or against an edge of the
// screen or of a rectangle (any clear place slides up and left against one of them, so
// none is missed); false when there is none.
bool CensusClearPlace(const std::vector<std::array<int, 4>>& covered, int W, int H, int x0, int y0, int w, int h,
                      int& cx, int& cy)
{
    std::vector<int> xs = {0, x0, W - w}, ys = {0, y0, H - h};
    for (const std::array<int, 4>& b : covered)
    {
        xs.insert(xs.end(), {b[0] + b[2], b[0] - w});
        ys.insert(ys.end(), {b[1] + b[3], b[1] - h});
    }
    bool found = false;
    long long best = 0;
    for (const int y : ys)
        for (const int x : xs)
        {
            const auto over = [&](const std::array<int, 4>& b) {
                return x < b[0] + b[2] && b[0] < x + w && y < b[1] + b[3] && b[1] < y + h;
            };
            if (x < 0 || y < 0 || x + w > W || y + h > H || std::any_of(covered.begin(), covered.end(), over))
                continue;
            const long long d = 1LL * (x - x0) * (x - x0) + 1LL * (y - y0) * (y - y0);
            if (!found || d < best)
                found = true, best = d, cx = x, cy = y;
        }
    return found;
}

// A window the census opened that lies over one of the interface's windows though it
// would fit clear of them all: the player loses sight of the status panel, a shortcut or
// the menu. Named with what it covers and where it would fit.
std::string CensusCoversTheInterface(const UIWindow& window, int id)
{
    if (MayCoverTheInterface().count(id))
        return {};
    std::vector<std::array<int, 4>> covered;
    std::string over;
    for (const int other : kUncovered)
        if (const UIWindow* o = g_windowMgr.GetWindow(other);
            o && o != &window && o->m_show && o->m_width > 0 && o->m_height > 0)
        {
            covered.push_back({o->m_x, o->m_y, o->m_width, o->m_height});
            if (window.m_x < o->m_x + o->m_width && o->m_x < window.m_x + window.m_width &&
                window.m_y < o->m_y + o->m_height && o->m_y < window.m_y + window.m_height)
            {
                const UIWindowIdRow* row = UIWindowIdTable::Find(other);
                over += std::string(over.empty() ? "" : ", ") + (row ? row->name : "?");
            }
        }
    int cx = 0, cy = 0;
    if (over.empty() || !CensusClearPlace(covered, g_windowMgr.m_screenWidth, g_windowMgr.m_screenHeight, window.m_x,
                                          window.m_y, window.m_width, window.m_height, cx, cy))
        return {};
    return " lies over " + over + " though it fits clear at " + std::to_string(cx) + "," + std::to_string(cy) + ";";
}

// Ids the factory makes nothing for on the sample map, with the reason a player sees.
const std::map<int, std::string>& NotMade()
{
    static const std::map<int, std::string> reasons = {
        {40, "the cart window opens only while the character has a cart; the sample character has none"},
        {69, "the messenger's tab is made by the messenger window, not on its own"},
        {88, "the pet window opens only with a pet; the sample character has none"},
        {113, "the homunculus window opens only with a homunculus; the sample character has none"},
        {125, "the mercenary window opens only with a mercenary; the sample character has none"},
        {137, "the memorial dungeon window opens only while a dungeon is reserved"},
        {158, "an id of the second factory without a window class"},
        {165, "an id of the second factory without a window class"},
        {166, "an id of the second factory without a window class"},
        {167, "an id of the second factory without a window class"},
        {183, "an id of the second factory without a window class"},
        {191, "an id of the second factory without a window class"},
    };
    return reasons;
}

// A letter of a script other than the Latin one the sample's English is written in:
// Greek to Ethiopic, the Indic and South-East Asian scripts, the East Asian ones (kana,
// Hangul, CJK) and their half-width forms. Digits, punctuation (the East Asian ones too)
// and symbols (arrows, bullets) belong to no language and pass.
bool CensusOtherScript(char16_t c)
{
    return (c >= 0x0370 && c <= 0x1DFF && !(c >= 0x1D00 && c <= 0x1DBF)) || (c >= 0x2E80 && c <= 0x2FFF) ||
           (c >= 0x3040 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF66 && c <= 0xFFDC);
}

// Korean text in the client's code page drawn through a single-byte one: each syllable's
// two bytes (lead 0xB0..0xC8, trail 0xA1..0xFE) come out as two Latin-1 letters or signs,
// "\u00C3\u00D6" and the like, which the script check alone takes for Latin.
bool CensusHangulBytes(std::u16string_view text)
{
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] >= 0xB0 && text[i] <= 0xC8 && text[i + 1] >= 0xA1 && text[i + 1] <= 0xFE)
            return true;
    return false;
}

// A shown text that carries a C escape as its two characters (a backslash and an n, or
// a backslash, a space and an n once a line break fell between them) or a format's field that nothing filled ("%d", "%s",
// "%1s"): the player reads the program's own notation. A percent sign before a space, a
// digit's end or the text's end ("50%", "100 % sure") is no field.
bool CensusLiteralEscape(std::u16string_view text)
{
    // A file's path on a drive ("Z:\\tmp\\...") has its backslashes by right.
    if (text.find(u":\\") != std::u16string_view::npos)
        return false;
    for (size_t i = 0; i + 1 < text.size(); ++i)
    {
        const char16_t next = text[i + 1] == u' ' && i + 2 < text.size() ? text[i + 2] : text[i + 1];
        if (text[i] == u'\\' && (next == u'n' || next == u't' || next == u'r' || next == u'"' || next == u'\\'))
            return true;
        if (text[i] == u'%')
        {
            size_t j = i + 1;
            while (j < text.size() && ((text[j] >= u'0' && text[j] <= u'9') || text[j] == u'-' || text[j] == u'.'))
                ++j;
            if (j < text.size() && std::u16string_view(u"dsuxfcil").find(text[j]) != std::u16string_view::npos &&
                (j + 1 == text.size() || !((text[j + 1] >= u'a' && text[j + 1] <= u'z') || (text[j + 1] >= u'A' && text[j + 1] <= u'Z'))))
                return true;
        }
    }
    return false;
}

// A text whose cell runs past the left or right edge of the canvas it is drawn into
// (a control's own face): its first or last letters are lost. A pixel of slack each way
// for the cell's side bearings; texts of spaces only lose nothing.
bool CensusTextCut(const platform::NDeviceContext::WatchedText& seen)
{
    if (seen.targetWidth <= 0 || seen.size.cx <= 0 || seen.text.find_first_not_of(u' ') == std::u16string_view::npos)
        return false;
    return seen.x < -1 || seen.x + seen.size.cx > seen.targetWidth + 1;
}

std::string CensusUtf8(std::u16string_view text)
{
    std::string out;
    for (const char16_t c : text)
    {
        if (c < 0x80)
            out += static_cast<char>(c);
        else if (c < 0x800)
        {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        else
        {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string CensusRead(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A part of the last frame as a PNG of its own, clipped to the frame.
void CensusSaveCrop(const std::string& path, int x, int y, int w, int h)
{
    const platform::NMemoryPresentTarget* screen = HeadlessFrame();
    if (!screen)
        return;
    const int fw = screen->FrameWidth(), fh = screen->FrameHeight();
    x = std::clamp(x, 0, fw - 1);
    y = std::clamp(y, 0, fh - 1);
    w = std::clamp(w, 1, fw - x);
    h = std::clamp(h, 1, fh - y);
    std::vector<uint32_t> part;
    for (int row = y; row < y + h; ++row)
        part.insert(part.end(), screen->Frame().begin() + row * fw + x, screen->Frame().begin() + row * fw + x + w);
    platform::NPngFile::Save(path, part, w, h);
}

// The controls of the window, one a line, indented by depth: class, place in the window,
// size, shown or hidden, and the caption or text a player reads; for the log beside the
// window's picture.
std::string CensusControls(const UIWindow& window)
{
    std::ostringstream out;
    const std::function<void(const UIWindow&, int, int, int)> walk = [&](const UIWindow& w, int x, int y, int depth) {
        for (const UIWindow* child : w.m_children)
        {
            if (!child)
                continue;
            const int cx = x + child->m_x, cy = y + child->m_y;
            int status = 0;
            char* name = abi::__cxa_demangle(typeid(*child).name(), nullptr, nullptr, &status);
            out << std::string(static_cast<size_t>(depth) * 2, ' ') << (status == 0 && name ? name : typeid(*child).name())
                << " id " << child->m_id << " at " << cx << "," << cy << " " << child->m_width << "x" << child->m_height
                << (child->m_show ? "" : " hidden");
            std::free(name);
            if (const auto* text = dynamic_cast<const UIStaticText*>(child))
                out << " \"" << platform::CodePage::ToUtf8(text->m_shownText, 949) << "\"";
            if (const auto* button = dynamic_cast<const UIButton*>(child); button && !button->m_caption.empty())
                out << " caption \"" << platform::CodePage::ToUtf8(button->m_caption, 949) << "\"";
            if (const auto* button = dynamic_cast<const UIBmpTextButton*>(child); button && !button->m_text.empty())
                out << " text \"" << platform::CodePage::ToUtf8(button->m_text, 949) << "\"";
            if (const auto* button = dynamic_cast<const UIBitmapButton*>(child); button && !button->m_bitmapNames[0].empty())
                out << " picture " << platform::CodePage::ToUtf8(button->m_bitmapNames[0], 949);
            out << "\n";
            walk(*child, cx, cy, depth + 1);
        }
    };
    walk(window, 0, 0, 0);
    return out.str();
}

// Tab strips of the window (its children's too) that run past the window's edges: their
// last tabs are cut and a player cannot read or pick them. Each is named with its place
// in the window and the captions of its tabs.
std::string CensusCutTabStrips(const UIWindow& window)
{
    std::string problems;
    struct Walk
    {
        const UIWindow& top;
        std::string& problems;
        void Over(const UIWindow& w, int x, int y)
        {
            for (const UIWindow* child : w.m_children)
            {
                if (!child || !child->m_show)
                    continue;
                const int cx = x + child->m_x, cy = y + child->m_y;
                // A child parked outside (a rename field, a hidden page) is no tab strip a
                // player meets.
                if (const auto* tabs = dynamic_cast<const UITabControl*>(child);
                    tabs && tabs->GetTabCount() > 0 &&
                    (cx < 0 || cy < 0 || cx + tabs->m_width > top.m_width || cy + tabs->m_height > top.m_height))
                {
                    std::string names;
                    for (const std::string& name : tabs->m_tabNames)
                        names += (names.empty() ? "" : ", ") + name;
                    problems += " tab strip at " + std::to_string(cx) + "," + std::to_string(cy) + " " +
                                std::to_string(tabs->m_width) + "x" + std::to_string(tabs->m_height) +
                                " runs past the window's edge (" + names + ");";
                }
                Over(*child, cx, cy);
            }
        }
    } walk{window, problems};
    walk.Over(window, 0, 0);
    return problems;
}

// Two neighbouring pixels of a face that stand apart: a drawn pixel beside the
// transparent key, or two colours further apart than a panel's shades.
bool CensusContrast(uint32_t a, uint32_t b)
{
    const bool clearA = a == UIWindow::kTransparentKey, clearB = b == UIWindow::kTransparentKey;
    if (clearA || clearB)
        return clearA != clearB;
    int d = 0;
    for (int shift : {0, 8, 16})
        d += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    return d >= 60;
}

// Whether a face (w x h ARGB pixels, row after row) shows a text or a symbol: pixels
// inside its rim that stand apart from a neighbour, not counting the straight lines that
// run across it (a panel's edges and title strip, a gradient's steps do not stand apart).
// A plain panel, in any shade, has none.
bool CensusFaceHasInk(const std::vector<uint32_t>& px, int w, int h)
{
    const int rim = std::min(w, h) >= 14 ? 3 : 2;
    const int x0 = rim, x1 = w - rim - 1, y0 = rim, y1 = h - rim - 1;
    if (x1 <= x0 || y1 <= y0)
        return false;
    std::vector<char> mark(static_cast<size_t>(w) * h, 0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
        {
            const uint32_t p = px[static_cast<size_t>(y) * w + x];
            mark[static_cast<size_t>(y) * w + x] = CensusContrast(p, px[static_cast<size_t>(y) * w + x + 1]) ||
                                                   CensusContrast(p, px[static_cast<size_t>(y + 1) * w + x]);
        }
    // A line across most of the face is an edge, not ink; a face too small for a rim of
    // lines inside its edge has none.
    std::vector<char> line(mark);
    const bool roomy = x1 - x0 >= 12 && y1 - y0 >= 12;
    for (int y = y0; y < y1 && roomy; ++y)
    {
        int n = 0;
        for (int x = x0; x < x1; ++x)
            n += mark[static_cast<size_t>(y) * w + x];
        if (n * 5 >= (x1 - x0) * 4)
            for (int x = x0; x < x1; ++x)
                line[static_cast<size_t>(y) * w + x] = 0;
    }
    for (int x = x0; x < x1 && roomy; ++x)
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            n += mark[static_cast<size_t>(y) * w + x];
        if (n * 5 >= (y1 - y0) * 4)
            for (int y = y0; y < y1; ++y)
                line[static_cast<size_t>(y) * w + x] = 0;
    }
    if (std::count(line.begin(), line.end(), 1) < 4)
        return false;
    // A lone dot (a small filled square on the face) is no symbol either: the pixels that
    // differ from the face's own colour fill a rectangle of at most 4 x 4.
    std::map<uint32_t, int> colours;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            ++colours[px[static_cast<size_t>(y) * w + x]];
    const uint32_t face = std::max_element(colours.begin(), colours.end(), [](const auto& a, const auto& b) {
                              return a.second < b.second;
                          })->first;
    // Only round the ink that is left: the pixels beside its marks.
    int markLeft = w, markRight = -1, markTop = h, markBottom = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (line[static_cast<size_t>(y) * w + x])
            {
                markLeft = std::min(markLeft, x), markRight = std::max(markRight, x + 1);
                markTop = std::min(markTop, y), markBottom = std::max(markBottom, y + 1);
            }
    int left = w, right = -1, top = h, bottom = -1, off = 0;
    for (int y = markTop; y <= markBottom; ++y)
        for (int x = markLeft; x <= markRight; ++x)
            if (CensusContrast(px[static_cast<size_t>(y) * w + x], face))
            {
                ++off;
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
            }
    const int boxW = right - left + 1, boxH = bottom - top + 1;
    return !(off > 0 && off == boxW * boxH && boxW >= 2 && boxH >= 2 && boxW <= 4 && boxH <= 4);
}

// The face of a control as its own canvas holds it; empty without one.
std::vector<uint32_t> CensusCanvas(const UIWindow& control)
{
    const CDCBitmap* canvas = control.m_surface;
    if (!canvas || !canvas->bits || static_cast<int>(canvas->width) < control.m_width ||
        static_cast<int>(canvas->height) < control.m_height)
        return {};
    std::vector<uint32_t> face;
    for (int y = 0; y < control.m_height; ++y)
        face.insert(face.end(), canvas->bits + static_cast<size_t>(y) * canvas->width,
                    canvas->bits + static_cast<size_t>(y) * canvas->width + control.m_width);
    return face;
}

// What the last frame shows at a screen rectangle.
std::vector<uint32_t> CensusShown(int x, int y, int w, int h)
{
    const platform::NMemoryPresentTarget* screen = HeadlessFrame();
    std::vector<uint32_t> shown;
    if (!screen || x < 0 || y < 0 || x + w > screen->FrameWidth() || y + h > screen->FrameHeight())
        return shown;
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col)
            shown.push_back(screen->Frame()[static_cast<size_t>(row) * screen->FrameWidth() + col] | 0xFF000000u);
    return shown;
}

// Buttons and tabs of the window (its children's too) that show neither a text nor a
// symbol in any of their states: a player cannot tell what they do. A button is drawn in
// its normal, hover and pressed states; one whose canvas stays clear in all of them
// (a hot spot over its window's own picture, a picture drawn by the renderer), or that
// has a picture of its own on top, is judged by what the screen shows where it stands. A tab of a tab strip needs its name.
std::string CensusInklessButtons(const UIWindow& window)
{
    std::string problems;
    struct Walk
    {
        const UIWindow& top;
        std::string& problems;
        void Over(UIWindow& w, int x, int y)
        {
            for (UIWindow* child : w.m_children)
            {
                if (!child || !child->m_show)
                    continue;
                const int cx = x + child->m_x, cy = y + child->m_y;
                // Controls smaller than 10 pixels (a banner's page dots) carry no word.
                const bool inside = cx >= 0 && cy >= 0 && cx + child->m_width <= top.m_width &&
                                    cy + child->m_height <= top.m_height && child->m_width >= 10 &&
                                    child->m_height >= 10;
                const std::string where = std::to_string(cx) + "," + std::to_string(cy) + " " +
                                          std::to_string(child->m_width) + "x" + std::to_string(child->m_height);
                // A disabled button (an empty row of a list) is not one a player presses, nor
                // an invisible hot spot whose command a shown button of its window gives. The
                // picture tabs are radio buttons.
                auto* button = dynamic_cast<UIButton*>(child);
                auto* pictureTab = dynamic_cast<UIBmpRadioBtn*>(child);
                // A check box without a label shows its meaning by its picture alone (a tick
                // when checked).
                auto* check = dynamic_cast<UICheckBox*>(child);
                const bool pressable = (button && !button->m_disabled && !SpareHotSpot(*button)) ||
                                       (pictureTab && !pictureTab->m_disabled) ||
                                       (check && !check->m_inactive && !check->m_hidden && check->m_label.empty());
                // A check box of the window itself with no label, its meaning only in its
                // tooltip (the boxes of a list's rows have the row's words beside them),
                // has only its picture to say what it does: in either state, the empty box
                // included.
                const bool everyState =
                    check && &w == &top && check->m_label.empty() && !check->m_toolTip.empty();
                if (pressable && inside && !Inked(*child, everyState))
                {
                    const auto* pictured = dynamic_cast<const UIBitmapButton*>(button);
                    const std::string picture =
                        pictured     ? platform::CodePage::ToUtf8(pictured->m_bitmapNames[0], 949)
                        : pictureTab ? platform::CodePage::ToUtf8(pictureTab->m_stateBitmaps[0], 949)
                        : check      ? platform::CodePage::ToUtf8(check->m_checkedName, 949)
                                     : std::string();
                    problems += " button at " + where + " (id " + std::to_string(child->m_id) +
                                (picture.empty() ? std::string() : ", " + picture) + ") shows no text or symbol;";
                }
                if (const auto* tabs = dynamic_cast<const UITabControl*>(child); tabs && inside)
                    for (size_t i = 0; i < tabs->m_tabNames.size(); ++i)
                        if (tabs->m_tabNames[i].find_first_not_of(' ') == std::string::npos)
                            problems += " tab " + std::to_string(i) + " of the strip at " + where + " has no name;";
                Over(*child, cx, cy);
            }
        }
        bool SpareHotSpot(const UIButton& button) const
        {
            if (!dynamic_cast<const UINoneVisibleButton*>(&button))
                return false;
            bool given = false;
            const std::function<void(const UIWindow&)> look = [&](const UIWindow& w) {
                for (const UIWindow* c : w.m_children)
                    if (c && c->m_show)
                    {
                        given = given || (c != &button && c->m_id == button.m_id && dynamic_cast<const UIButton*>(c) &&
                                          !dynamic_cast<const UINoneVisibleButton*>(c));
                        look(*c);
                    }
            };
            look(top);
            return given;
        }
        // Whether the control shows a text or a symbol in one of its three states (a check
        // box with everyState: in both its states, unticked and ticked).
        bool Inked(UIWindow& button, bool everyState = false)
        {
            const int saved = button.m_state;
            bool ink = false, drawn = false;
            for (int state = 0; state < (everyState ? 2 : 3) && (everyState || !ink); ++state)
            {
                button.m_state = state;
                button.ClearDC(UIWindow::kTransparentKey);
                button.OnDraw();
                const std::vector<uint32_t> face = CensusCanvas(button);
                drawn = drawn || std::any_of(face.begin(), face.end(),
                                             [](uint32_t p) { return p != UIWindow::kTransparentKey; });
                const bool inked = CensusFaceHasInk(face, button.m_width, button.m_height);
                ink = everyState ? (state == 0 || ink) && inked : inked;
            }
            button.m_state = saved;
            button.ClearDC(UIWindow::kTransparentKey);
            button.OnDraw();
            button.Invalidate();
            // What the screen shows there counts for a clear face and for a button with a
            // picture of its own on top (the hair styles' pictures over their frames).
            const bool covered = std::any_of(button.m_children.begin(), button.m_children.end(),
                                             [](const UIWindow* c) { return c && c->m_show; });
            if (!ink && (!drawn || covered))
            {
                int sx = 0, sy = 0;
                button.GetAbsolutePos(&sx, &sy);
                ink = CensusFaceHasInk(CensusShown(sx, sy, button.m_width, button.m_height), button.m_width,
                                       button.m_height);
            }
            return ink;
        }
    } walk{window, problems};
    walk.Over(const_cast<UIWindow&>(window), 0, 0);
    return problems;
}

// Scroll bars of the window (its children's too) with something to scroll that draw
// nothing where they stand: no track, arrow or thumb, so the list beside them looks as if
// it could not scroll (a bar with nothing to scroll draws nothing by right). Each is named
// with its place and its class.
std::string CensusBlankScrollBars(const UIWindow& window)
{
    std::string problems;
    const std::function<void(UIWindow&, int, int)> walk = [&](UIWindow& w, int x, int y) {
        for (UIWindow* child : w.m_children)
        {
            if (!child || !child->m_show)
                continue;
            const int cx = x + child->m_x, cy = y + child->m_y;
            if (const auto* bar = dynamic_cast<UIScrollBar*>(child); bar && bar->m_maxPos != 0 && child->m_width >= 5 && child->m_height >= 5 && cx >= 0 &&
                cy >= 0 && cx + child->m_width <= window.m_width && cy + child->m_height <= window.m_height)
            {
                child->ClearDC(UIWindow::kTransparentKey);
                child->OnDraw();
                const std::vector<uint32_t> face = CensusCanvas(*child);
                child->Invalidate();
                if (!face.empty() &&
                    std::all_of(face.begin(), face.end(), [](uint32_t p) { return p == UIWindow::kTransparentKey; }))
                {
                    int status = 0;
                    char* name = abi::__cxa_demangle(typeid(*child).name(), nullptr, nullptr, &status);
                    problems += " scroll bar at " + std::to_string(cx) + "," + std::to_string(cy) + " " +
                                std::to_string(child->m_width) + "x" + std::to_string(child->m_height) + " (" +
                                (status == 0 && name ? name : "?") + ") draws nothing;";
                    std::free(name);
                }
            }
            walk(*child, cx, cy);
        }
    };
    walk(const_cast<UIWindow&>(window), 0, 0);
    return problems;
}

// Picture buttons of the window (its children's too) whose window writes a caption over a
// picture that carries one of its own: the two words stand over each other. Each is named
// with its place, the window's caption and the picture's.
std::string CensusCaptionsTwice(const UIWindow& window)
{
    std::string problems;
    const auto checkButton = [&](const std::string& caption, const auto& pictures, int x, int y) {
        if (caption.empty())
            return;
        for (const std::string& picture : pictures)
            if (const std::string own = SampleCaptions::CaptionOf("data\\texture\\" + picture); !own.empty())
            {
                problems += " button at " + std::to_string(x) + "," + std::to_string(y) + " writes \"" + caption +
                            "\" over its picture's own \"" + own + "\";";
                return;
            }
    };
    struct Walk
    {
        const decltype(checkButton)& check;
        void Over(const UIWindow& w, int x, int y)
        {
            for (const UIWindow* child : w.m_children)
            {
                if (!child || !child->m_show)
                    continue;
                const int cx = x + child->m_x, cy = y + child->m_y;
                if (const auto* button = dynamic_cast<const UIBmpTextButton*>(child))
                    check(button->m_text, button->m_bitmapNames, cx, cy);
                else if (const auto* radio = dynamic_cast<const UIBmpRadioBtn*>(child))
                    check(radio->m_caption, radio->m_stateBitmaps, cx, cy);
                Over(*child, cx, cy);
            }
        }
    } walk{checkButton};
    walk.Over(window, 0, 0);
    return problems;
}

// The census as the client's frames walk it: one window per few frames.
class CensusWalk
{
public:
    CensusWalk(std::string folder, std::string shots) : m_folder(std::move(folder)), m_shots(std::move(shots))
    {
        for (int i = 0; i < UIWindowIdTable::Count(); ++i)
            m_ids.push_back(UIWindowIdTable::Rows()[i].id);
    }

    void Start() { Note("client starts"); }

    // Every text any window draws; one in another script, one with a literal escape or a
    // format's unfilled field, and one that runs past the edge of what it is drawn into
    // are kept for the window open.
    void SeeText(const platform::NDeviceContext::WatchedText& seen)
    {
        const std::u16string_view text = seen.text;
        if (std::any_of(text.begin(), text.end(), CensusOtherScript) || CensusHangulBytes(text))
            m_otherScript.insert("text in another script: \"" + CensusUtf8(text) + "\"");
        if (CensusLiteralEscape(text))
            m_otherScript.insert("text with a literal escape or an unfilled field: \"" + CensusUtf8(text) + "\"");
        if (CensusTextCut(seen))
            m_otherScript.insert("text cut by its box (" + std::to_string(seen.size.cx) + " pixels at " +
                                 std::to_string(seen.x) + " in " + std::to_string(seen.targetWidth) + "): \"" +
                                 CensusUtf8(text) + "\"");
    }

    // The texts of those kinds since the last window, as the census's words.
    std::string OtherScriptProblems()
    {
        std::string problems;
        for (const std::string& text : m_otherScript)
            problems += " " + text + ";";
        m_otherScript.clear();
        return problems;
    }

    // The line of what the login and the map (before) or the way out (after) showed: its
    // texts and the boxes since the last window.
    void NoteOutside(const char* what, std::string problems = {})
    {
        problems += OtherScriptProblems();
        const std::string boxes = CensusRead(m_folder + "/boxes.txt");
        if (boxes.size() > m_boxesOutside)
        {
            std::string shown = boxes.substr(m_boxesOutside);
            std::replace(shown.begin(), shown.end(), '\n', ';');
            problems += " box: " + shown;
        }
        m_boxesOutside = boxes.size();
        std::ofstream(m_folder + "/census.txt", std::ios::app)
            << what << ":" << (problems.empty() ? " whole" : " MISSING:" + problems) << "\n";
    }

    // One frame of the game mode; true once every id is done.
    bool Frame()
    {
        // A game message box opened by a window runs frames of its own: it is noted for
        // the window and answered with Enter.
        if (g_windowMgr.IsModalLoopRunning())
        {
            m_problems += " a message box;";
            SampleRunPress(platform::VK_RETURN);
            return false;
        }
        if (++m_frames < kSettleFrames)
            return false;
        if (m_frames == kSettleFrames)
        {
            Note("census begins");
            NoteOutside("login and map");
        }
        if (Looks())
            return false;
        // A window is made in one frame and drawn by the window manager in the next, so
        // it is kept and closed in the frame after that, and the next one made then.
        if (m_pending >= 0)
        {
            Close(m_pending);
            m_pending = -1;
            return false;
        }
        // An id the census does not open, the factory does not make, or that stands on
        // the map already needs no frame of its own: its line is written at once.
        while (m_next < m_ids.size())
        {
            const int id = m_ids[m_next++];
            Open(id);
            if (m_line == "opened")
            {
                m_pending = id;
                return false;
            }
            Close(id);
        }
        Note("census ends");
        std::ofstream(m_folder + "/escapes.txt") << m_escapes.str();
        m_boxesOutside = CensusRead(m_folder + "/boxes.txt").size();
        return true;
    }

    // Before the windows, the interface in both looks: the newer one the map starts in,
    // then the classic one as the graphic settings switch it, and back. True while the
    // looks take their frames.
    bool Looks()
    {
        constexpr int kLookFrames = 10;
        const int frame = m_frames - kSettleFrames;
        if (frame == 0)
        {
            NoteLook("new look");
            m_newLook = InterfaceStyle::IsNew();
            InterfaceStyle::Set(0);
            g_windowMgr.ApplyInterfaceStyle();
        }
        else if (frame == kLookFrames)
        {
            NoteLook("classic look");
            InterfaceStyle::Set(m_newLook ? 1 : 0);
            g_windowMgr.ApplyInterfaceStyle();
        }
        else if (frame == 2 * kLookFrames - 1)
            NoteLook("new look again");
        // An even count of frames: the walk after it keeps the rhythm of its two frames a
        // window.
        return frame < 2 * kLookFrames;
    }

    // The line of the interface's own windows in a look: the whole screen kept as a
    // picture; no two of them over each other (the status panel's SP hidden under a
    // shortcut bar), and their buttons, tabs and texts checked as a window's are.
    void NoteLook(const char* look)
    {
        CensusSaveCrop(m_shots + "/" + std::string(look) + ".png", 0, 0, 4096, 4096);
        std::string problems;
        // Back in the look the map started in, the interface's windows stand where they
        // stood before the other look moved them.
        const bool first = m_placesBefore.empty();
        for (const int id : kInterfaceWindows)
            if (const UIWindow* w = g_windowMgr.GetWindow(id); w && std::string(look) != "classic look")
            {
                const std::pair<int, int> place{w->m_x, w->m_y};
                if (first)
                    m_placesBefore[id] = place;
                else if (m_placesBefore.count(id) && m_placesBefore[id] != place)
                {
                    const UIWindowIdRow* row = UIWindowIdTable::Find(id);
                    problems += std::string(" ") + (row ? row->name : "?") + " stands at " + std::to_string(place.first) +
                                "," + std::to_string(place.second) + ", not back at " +
                                std::to_string(m_placesBefore[id].first) + "," +
                                std::to_string(m_placesBefore[id].second) + ";";
                }
            }
        std::vector<const UIWindow*> shown;
        for (const int id : kInterfaceWindows)
            if (const UIWindow* w = g_windowMgr.GetWindow(id); w && w->m_show && w->m_width > 0 && w->m_height > 0)
            {
                for (const UIWindow* other : shown)
                    if (w->m_x < other->m_x + other->m_width && other->m_x < w->m_x + w->m_width &&
                        w->m_y < other->m_y + other->m_height && other->m_y < w->m_y + w->m_height)
                    {
                        const UIWindowIdRow* a = UIWindowIdTable::Find(id);
                        const UIWindowIdRow* b = UIWindowIdTable::Find(other->m_id);
                        problems += std::string(" ") + (a ? a->name : "?") + " at " + std::to_string(w->m_x) + "," +
                                    std::to_string(w->m_y) + " " + std::to_string(w->m_width) + "x" +
                                    std::to_string(w->m_height) + " lies over " + (b ? b->name : "?") + " at " +
                                    std::to_string(other->m_x) + "," + std::to_string(other->m_y) + " " +
                                    std::to_string(other->m_width) + "x" + std::to_string(other->m_height) + ";";
                    }
                shown.push_back(w);
                problems += CensusCutTabStrips(*w);
                problems += CensusInklessButtons(*w);
            }
        m_problems.clear();
        NoteOutside(look, problems);
    }

private:
    // A step of the run with the seconds since the process began, for the log.
    void Note(const char* what)
    {
        static const auto start = std::chrono::steady_clock::now();
        std::ofstream(m_folder + "/steps.txt", std::ios::app)
            << what << " at " << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count()
            << " s\n";
    }

    void Open(int id)
    {
        m_problems.clear();
        m_otherScript.clear();
        m_boxesBefore = CensusRead(m_folder + "/boxes.txt").size();
        m_missingBefore = MsgStringsAskedWithoutText();
        const auto reason = NotOpened().find(id);
        if (reason != NotOpened().end())
        {
            m_line = "not opened: " + reason->second;
            return;
        }
        // Windows the map opened by itself stay: they are kept as they stand.
        m_wasOpen = g_windowMgr.GetWindow(id) != nullptr;
        if (m_wasOpen)
        {
            m_line = "open on the map";
            return;
        }
        const auto notMade = NotMade().find(id);
        m_line = g_windowMgr.MakeWindow(id) ? "opened"
                 : notMade != NotMade().end() ? "not made: " + notMade->second
                                              : "not made by the factory";
    }

    void Close(int id)
    {
        const UIWindow* w = g_windowMgr.GetWindow(id);
        if (w && w->m_show && w->m_width > 0 && w->m_height > 0)
        {
            m_line += " at " + std::to_string(w->m_x) + "," + std::to_string(w->m_y) + " " +
                      std::to_string(w->m_width) + "x" + std::to_string(w->m_height);
            CensusSaveCrop(m_shots + "/window_" + std::to_string(id) + ".png", w->m_x, w->m_y, w->m_width,
                           w->m_height);
            std::ofstream(m_shots + "/controls_" + std::to_string(id) + ".txt") << CensusControls(*w);
            m_problems += CensusCutTabStrips(*w);
            m_problems += CensusCaptionsTwice(*w);
            m_problems += CensusInklessButtons(*w);
            m_problems += CensusBlankScrollBars(*w);
            if (!m_wasOpen)
                m_problems += CensusCoversTheInterface(*w, id);
        }
        else if (m_line == "opened")
            m_line += ", not shown";
        // What the window asked for that was missing.
        const std::vector<int> missing = MsgStringsAskedWithoutText();
        for (const int msg : missing)
            if (std::find(m_missingBefore.begin(), m_missingBefore.end(), msg) == m_missingBefore.end())
                m_problems += " message " + std::to_string(msg) + " had no text;";
        const std::string boxes = CensusRead(m_folder + "/boxes.txt");
        if (boxes.size() > m_boxesBefore)
        {
            std::string shown = boxes.substr(m_boxesBefore);
            std::replace(shown.begin(), shown.end(), '\n', ';');
            m_problems += " box: " + shown;
        }
        m_problems += OtherScriptProblems();
        const UIWindowIdRow* row = UIWindowIdTable::Find(id);
        std::ofstream(m_folder + "/census.txt", std::ios::app)
            << id << " " << (row ? row->name : "?") << ": " << m_line << (m_problems.empty() ? "" : " | MISSING:")
            << m_problems << "\n";
        if (!m_wasOpen && NotOpened().count(id) == 0)
        {
            m_escapes << id << " " << (row ? row->name : "?") << ": " << EscapeOn(id) << "\n";
            g_windowMgr.DeleteWindow(id);
        }
        m_wasOpen = false;
    }

    // What Escape does to a window the census opened, the newest one: "closes" when the
    // window went, "stays" (a system window, which Escape leaves to open the game menu,
    // or one that keeps itself).
    std::string EscapeOn(int id)
    {
        if (!g_windowMgr.GetWindow(id))
            return "not open";
        const bool system = g_windowMgr.IsSystemWindow(id);
        const bool menuBefore = g_windowMgr.GetWindow(WID_ESC_OPTION) != nullptr;
        g_windowMgr.OnVirtualKey(platform::VK_ESCAPE, true);
        if (!menuBefore && g_windowMgr.GetWindow(WID_ESC_OPTION) && id != WID_ESC_OPTION)
            g_windowMgr.DeleteWindow(WID_ESC_OPTION);
        if (!g_windowMgr.GetWindow(id))
            return "closes";
        return system ? "stays (system window)" : "stays";
    }

public:
    std::string Escapes() const { return m_escapes.str(); }

private:
    std::ostringstream m_escapes;
    std::map<int, std::pair<int, int>> m_placesBefore;
    std::string m_folder, m_shots;
    std::vector<int> m_ids;
    size_t m_next = 0;
    int m_pending = -1;
    int m_frames = 0;
    bool m_newLook = true;
    size_t m_boxesBefore = 0;
    size_t m_boxesOutside = 0;
    std::vector<int> m_missingBefore;
    std::string m_line, m_problems;
    std::set<std::string> m_otherScript;
    bool m_wasOpen = false;
};

// The child: the client in the sample folder, logged in at the keyboard; on the map the
// census walks every window id, then the client quits.
[[noreturn]] void CensusClient(const std::string& folder, const std::string& shots, const std::string& signIn)
{
    static CensusWalk* walk = new CensusWalk(folder, shots);
    walk->Start();
    SampleClientRun::RunClient(
        folder, signIn, nullptr, [](CGameMode&) { return walk->Frame(); },
        []
        {
            TestAccess<platform::NDeviceContext>::SetTextWatch(
                [](const platform::NDeviceContext::WatchedText& seen) { walk->SeeText(seen); });
        },
        [] { walk->NoteOutside("way out"); });
}

// The census's test of a drawn text: letters of other scripts are caught, the sample's
// Latin letters, digits, punctuation and the symbols windows draw are not.
TEST(WindowCensusScript, LettersOfOtherScriptsAreCaughtLatinTextAndSymbolsPass)
{
    for (const char16_t c : {u'\uBA54', u'\u1100', u'\u3131', u'\u30A2', u'\u4E00', u'\u0416', u'\u03A9', u'\u0E01', u'\uFFA1'})
        EXPECT_TRUE(CensusOtherScript(c)) << static_cast<int>(c);
    for (const char16_t c : {u'A', u'z', u'7', u'%', u'\u00E9', u'\u0161', u'\u2026', u'\u25B6', u'\u25CF', u'\u3000'})
        EXPECT_FALSE(CensusOtherScript(c)) << static_cast<int>(c);
    EXPECT_EQ(CensusUtf8(u"Ok \uBA54"), "Ok \xEB\xA9\x94");
}

// Korean bytes drawn as Latin-1 letters are caught too; Latin words with an accented
// letter, degrees and prices are not.
TEST(WindowCensusScript, KoreanBytesDrawnAsLatinLettersAreCaught)
{
    const struct
    {
        std::u16string text;
        bool caught;
    } cases[] = {
        {u"\u00C3\u00D6\u00C0\u00FB \u00B0\u00E6\u00B7\u00CE", true}, // two syllables' bytes
        {u"Route \u00B0\u00A1", true},
        {u"Caf\u00E9 na\u00EFve \u00C5se", false},
        {u"20\u00B0C, 5 \u00BD price", false},
        {u"Best route", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CensusHangulBytes(c.text), c.caught) << CensusUtf8(c.text);
}

// A backslash escape or an unfilled format field in a shown text is caught, also with a
// line break's space between the backslash and its letter; percentages, prices and plain
// sentences pass.
TEST(WindowCensusText, LiteralEscapesAndUnfilledFieldsAreCaught)
{
    const struct
    {
        std::u16string text;
        bool caught;
    } cases[] = {
        {u"Day 1 attendance\\nClick here!", true},
        {u"Day 1 attendance\\ nClick here!", true},
        {u"Tab\\there", true},
        {u"Level %d", true},
        {u"%s joined the party", true},
        {u"Vodo: %1s", true},
        {u"Weight 50%", false},
        {u"100 % sure", false},
        {u"5,000 -> 4,500 Z", false},
        {u"Attack 12 - 14", false},
        {u"Day 1 attendance", false},
        {u"Z:\\tmp\\notes\\picture.png", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CensusLiteralEscape(c.text), c.caught) << CensusUtf8(c.text);
}

// A text is cut when its cell runs past its canvas's left or right edge by more than a
// pixel; one that fits, or only its spaces past the edge, is not.
TEST(WindowCensusText, ATextPastItsCanvasEdgeIsCut)
{
    using Seen = platform::NDeviceContext::WatchedText;
    EXPECT_TRUE(CensusTextCut(Seen{u"Publ", 2, 0, {40, 12}, 30, 14}));
    EXPECT_TRUE(CensusTextCut(Seen{u"Equip", -4, 0, {30, 12}, 60, 14}));
    EXPECT_FALSE(CensusTextCut(Seen{u"Public", 2, 0, {28, 12}, 30, 14}));
    EXPECT_FALSE(CensusTextCut(Seen{u"Public", 2, 0, {29, 12}, 30, 14}));
    EXPECT_FALSE(CensusTextCut(Seen{u"   ", 2, 0, {40, 12}, 30, 14}));
    EXPECT_FALSE(CensusTextCut(Seen{u"Off", 2, 0, {20, 12}, 0, 0}));
}

// The nearest place clear of the interface's windows is found, and none where the
// window cannot fit beside them.
TEST(WindowCensusPlace, TheNearestClearPlaceIsFoundAndNoneWhereTheWindowCannotFit)
{
    const std::vector<std::array<int, 4>> bars = {{0, 0, 240, 60}, {0, 70, 290, 70}};
    int x = -1, y = -1;
    ASSERT_TRUE(CensusClearPlace(bars, 1024, 768, 0, 120, 280, 270, x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 140);
    ASSERT_TRUE(CensusClearPlace(bars, 1024, 768, 200, 30, 100, 100, x, y));
    EXPECT_EQ(x, 290);
    EXPECT_EQ(y, 30);
    EXPECT_FALSE(CensusClearPlace(bars, 1024, 768, 0, 0, 1000, 700, x, y));
}

// The census's test of a button face: a plain panel in a rim, a title strip, a gradient
// or a lone dot has no ink; a caption's strokes, a mark on a clear face or a swatch inset in the panel
// have.
TEST(WindowCensusInk, APlainPanelHasNoInkATextOrSymbolHas)
{
    constexpr int w = 40, h = 44;
    const auto panel = [] {
        std::vector<uint32_t> px(w * h, 0xFFD0DCE8u);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (x < 2 || y < 2 || x >= w - 2 || y >= h - 2 || y < 18)
                    px[y * w + x] = 0xFF506880u;
        return px;
    };
    EXPECT_FALSE(CensusFaceHasInk(panel(), w, h));
    std::vector<uint32_t> gradient(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            gradient[y * w + x] = 0xFF203040u + static_cast<uint32_t>(x + y) * 0x010101u;
    EXPECT_FALSE(CensusFaceHasInk(gradient, w, h));
    EXPECT_FALSE(CensusFaceHasInk(std::vector<uint32_t>(w * h, UIWindow::kTransparentKey), w, h));
    std::vector<uint32_t> caption = panel();
    for (int x = 10; x < 14; ++x)
        for (int y = 24; y < 34; ++y)
            caption[y * w + x] = 0xFF202830u;
    EXPECT_TRUE(CensusFaceHasInk(caption, w, h));
    std::vector<uint32_t> mark(w * h, UIWindow::kTransparentKey);
    for (int i = 8; i < 30; ++i)
        mark[i * w + i] = 0xFF000000u;
    EXPECT_TRUE(CensusFaceHasInk(mark, w, h));
    std::vector<uint32_t> dot = panel();
    for (int y = 28; y < 32; ++y)
        for (int x = 18; x < 22; ++x)
            dot[y * w + x] = 0xFF305080u;
    EXPECT_FALSE(CensusFaceHasInk(dot, w, h));
    std::vector<uint32_t> swatch = panel();
    for (int y = 24; y < 36; ++y)
        for (int x = 12; x < 28; ++x)
            swatch[y * w + x] = 0xFFB83820u;
    EXPECT_TRUE(CensusFaceHasInk(swatch, w, h));
}

TEST(WindowCensusChild, RunsTheClientWhenTheCensusStartsIt)
{
    const char* folder = std::getenv(kCensusFolderVar);
    const char* shots = std::getenv(kCensusShotsVar);
    const char* signIn = std::getenv(kCensusSignInVar);
    if (!folder || !shots || !signIn)
        GTEST_SKIP() << "started by the window census only";
    CensusClient(folder, shots, signIn);
}

TEST(WindowCensus, EveryWindowOpensOnTheSampleMapWithItsTextsAndPictures)
{
    ScopedTempFolder folder;
    std::ostringstream err;
    ASSERT_TRUE(SampleData::Write(folder.Path(), err)) << err.str();
    LocalServers servers;
    ASSERT_TRUE(servers.Listening());
    ASSERT_TRUE(folder.Write("sclientinfo.xml", servers.ClientInfo()));
    // The pictures stay beside the test program for the log.
    const fs::path shots = fs::read_symlink("/proc/self/exe").parent_path() / "window_census";
    std::error_code ec;
    fs::remove_all(shots, ec);
    fs::create_directories(shots);

    // The client runs in a fresh process, as the sample run's does.
    ChildProcess client;
    ChildProcess::Setup setup;
    setup.name = "the census's client";
    setup.environment = {{kCensusFolderVar, folder.Path()},
                         {kCensusShotsVar, shots.string()},
                         {kCensusSignInVar, servers.SignInAddress()}};
    ASSERT_TRUE(client.ExecTests("WindowCensusChild.*", setup));
    servers.Start();
    // Within the time limit of the test's own entry.
    const bool ended = client.Wait(600);
    client.Kill();
    const std::string census = CensusRead(folder / "census.txt");
    std::cout << CensusRead(folder / "steps.txt");
    std::ofstream(shots / "census.txt") << census;
    const std::string escapes = CensusRead(folder / "escapes.txt");
    std::ofstream(shots / "escapes.txt") << escapes;
    ASSERT_TRUE(ended) << "the client did not end; the census so far:\n" << census;
    EXPECT_TRUE(client.ExitedWith(0)) << "the client ended by " << client.Ending();
    // The login, the map and the way out show no text in another script either.
    for (const char* outside : {"\nlogin and map: ", "\nnew look: ", "\nclassic look: ", "\nnew look again: ", "\nway out: "})
    {
        const size_t at = ("\n" + census).find(outside);
        ASSERT_NE(at, std::string::npos) << outside + 1 << "is not in the census";
        const std::string line = census.substr(at, census.find('\n', at) - at);
        EXPECT_EQ(line.find("MISSING"), std::string::npos) << line;
    }
    // Every id of the factory's table has its line, and no line names anything missing.
    for (int i = 0; i < UIWindowIdTable::Count(); ++i)
    {
        const UIWindowIdRow& row = UIWindowIdTable::Rows()[i];
        const std::string key = "\n" + std::to_string(row.id) + " " + row.name + ": ";
        const size_t at = ("\n" + census).find(key);
        if (at == std::string::npos)
        {
            ADD_FAILURE() << "window " << row.id << " (" << row.name << ") is not in the census";
            continue;
        }
        const std::string line = census.substr(at, census.find('\n', at) - at);
        const std::string picture = (shots / ("window_" + std::to_string(row.id) + ".png")).string();
        EXPECT_EQ(line.find("MISSING"), std::string::npos) << line << "\npicture: " << picture;
        // A window the factory does not make has the reason why.
        EXPECT_EQ(line.find("not made by the factory"), std::string::npos) << line;
    }
    // Escape closes every window the census opened, the newest one, but the system windows
    // (the bars and panels of the interface, the shops, the refining window), which it
    // leaves for the game menu.
    std::istringstream escapeLines(escapes);
    int escapesSeen = 0;
    for (std::string line; std::getline(escapeLines, line); ++escapesSeen)
        EXPECT_TRUE(line.ends_with(": closes") || line.ends_with(": not open") ||
                    line.ends_with(": stays (system window)"))
            << line;
    EXPECT_GT(escapesSeen, 200);
    // The census's own log, for the screenshots it names.
    std::cout << "window census: " << UIWindowIdTable::Count() << " ids, pictures in " << shots.string() << "\n";
}

} // namespace
