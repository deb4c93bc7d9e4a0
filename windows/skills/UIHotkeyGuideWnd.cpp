#include "windows/skills/UIHotkeyGuideWnd.h"

#include "3dlib/FaceSymbol.h"
#include "controls/buttons/UIBasicButton.h"
#include "controls/buttons/UIBmpTextButton.h"
#include "controls/common/ControlBitmaps.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "resource/CBitmapRes.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"

#include <cstdio>

namespace UIHotkeyGuideWndParts
{

constexpr int kHotkeySettingsWindow = 156;
constexpr int kTabChangedMsg = 22;
constexpr int kHotkeyTab = 1;
// Colours RRGGBB; the text calls take them with their outer bytes exchanged.
constexpr uint32_t kGuideLabelColour = 0x25262B;
constexpr uint32_t kEntryColour = 0x3951A5;
constexpr uint32_t kHotkeyCaptionColour = 0x242C5B;
constexpr int kPressed = 2;

struct StandardKey
{
    const char* label; // UTF-8
    int code;
    int x;
    // The word shown for a symbol label where the face cannot draw the symbol.
    const char* standIn = nullptr;
};
struct KeyRow
{
    int y;
    std::vector<StandardKey> keys;
};

// The keys of one cap of 36 x 36 with the label centred, by picture row.
const std::vector<KeyRow>& StandardRows()
{
    static const std::vector<KeyRow> rows = {
        {46,
         {{"Esc", 0x1B, 21},
          {"F1", 0x70, 83},
          {"F2", 0x71, 122},
          {"F3", 0x72, 161},
          {"F4", 0x73, 200},
          {"F5", 0x74, 267},
          {"F6", 0x75, 306},
          {"F7", 0x76, 345},
          {"F8", 0x77, 384},
          {"F9", 0x78, 450},
          {"F10", 0x79, 489},
          {"F11", 0x7A, 528},
          {"F12", 0x7B, 567},
          {"PrtSc", 0x2C, 624},
          {"Scroll", 0x91, 663},
          {"Pause", 0x13, 702}}},
        {93, {{"`", 0xC0, 21},    {"1", 0x31, 60},       {"2", 0x32, 99},     {"3", 0x33, 138},
              {"4", 0x34, 177},   {"5", 0x35, 216},      {"6", 0x36, 255},    {"7", 0x37, 294},
              {"8", 0x38, 333},   {"9", 0x39, 372},      {"0", 0x30, 411},    {"-", 0xBD, 450},
              {"=", 0xBB, 489},   {"Insert", 0x2D, 624}, {"Home", 0x24, 663}, {"PgUp", 0x21, 702},
              {"Num", 0x90, 759}, {"/", 0x6F, 798},      {"*", 0x6A, 837},    {"-", 0x6D, 876}}},
        {132,
         {{"Q", 0x51, 79},
          {"W", 0x57, 118},
          {"E", 0x45, 157},
          {"R", 0x52, 196},
          {"T", 0x54, 235},
          {"Y", 0x59, 274},
          {"U", 0x55, 313},
          {"I", 0x49, 352},
          {"O", 0x4F, 391},
          {"P", 0x50, 430},
          {"[", 0xDB, 469},
          {"]", 0xDD, 508},
          {"Delete", 0x2E, 624},
          {"End", 0x23, 663},
          {"PgDn", 0x22, 702},
          {"7", 0x67, 759},
          {"8", 0x68, 798},
          {"9", 0x69, 837}}},
        {171,
         {{"A", 0x41, 99},
          {"S", 0x53, 138},
          {"D", 0x44, 177},
          {"F", 0x46, 216},
          {"G", 0x47, 255},
          {"H", 0x48, 294},
          {"J", 0x4A, 333},
          {"K", 0x4B, 372},
          {"L", 0x4C, 411},
          {";", 0xBA, 450},
          {"'", 0xDE, 489},
          {"4", 0x64, 759},
          {"5", 0x65, 798},
          {"6", 0x66, 837}}},
        {210,
         {{"Z", 0x5A, 118},
          {"X", 0x58, 157},
          {"C", 0x43, 196},
          {"V", 0x56, 235},
          {"B", 0x42, 274},
          {"N", 0x4E, 313},
          {"M", 0x4D, 352},
          {",", 0xBC, 391},
          {".", 0xBE, 430},
          {"/", 0xBF, 469},
          {"\xE2\x86\x91", 0x26, 663, "Up"},
          {"1", 0x61, 759},
          {"2", 0x62, 798},
          {"3", 0x63, 837}}},
        {249,
         {{"\xE2\x96\xA4", 0x5D, 508, "Menu"},
          {"\xE2\x86\x90", 0x25, 624, "Left"},
          {"\xE2\x86\x93", 0x28, 663, "Down"},
          {"\xE2\x86\x92", 0x27, 702, "Right"},
          {"0", 0x60, 759},
          {"Del", 0x6E, 837}}},
    };
    return rows;
}

struct WideKey
{
    int code;
    const char* label; // UTF-8; null: message 3147
    SKeyCap first;
    SKeyCap second;
    const char* standIn = nullptr; // as for the standard keys
};

constexpr SKeyCap Cap(int x, int y, int align, int width, int inset, int height)
{
    return SKeyCap{true,
                   x,
                   y,
                   static_cast<uint8_t>(align),
                   static_cast<uint8_t>(width),
                   static_cast<uint8_t>(inset),
                   static_cast<uint8_t>(height)};
}

const WideKey kWideKeys[] = {
    {0x08, "\xE2\x86\x90", Cap(528, 93, 0, 75, 15, 36), {}, "Back"},
    {0x09, "Tab", Cap(21, 132, 0, 55, 15, 36), {}},
    {0x0D, "Enter", Cap(528, 171, 2, 75, 20, 36), Cap(876, 210, 6, 36, 0, 75)},
    {0x10, "Shift", Cap(21, 210, 0, 94, 15, 36), Cap(508, 210, 2, 95, 20, 36)},
    {0x11, "Ctrl", Cap(21, 249, 0, 55, 15, 36), {}},
    {0x12, "Alt", Cap(118, 249, 6, 49, 0, 36), {}},
    {0x14, "Caps", Cap(21, 171, 0, 75, 15, 36), {}},
    {0x19, nullptr, Cap(547, 249, 6, 56, 0, 36), {}},
    {0x20, "Space", Cap(170, 249, 6, 246, 0, 36), {}},
    {0x6B, "+", Cap(876, 132, 6, 36, 0, 75), {}},
    {0xDC, "\\", Cap(547, 132, 0, 56, 11, 36), {}},
};

// The function lines: message id and index into the hotkey list (-1: always Esc).
const std::pair<int, int> kLines[] = {
    {105, 47}, {104, 1},   {283, 2},   {106, 9},   {103, 5},   {3134, 10}, {1317, 3},  {2859, 8}, {2353, 42},
    {265, -1}, {3135, 46}, {2350, 38}, {3136, 51}, {2646, 49}, {3225, 6},  {3137, 37}, {574, 17}, {3138, 12},
};

const CBitmapRes* GuidePicture(const char* name)
{
    return GetUIBitmap(UIPath((std::string("hotkey_guide\\") + name).c_str()));
}

// A key's label in the client's code page; a symbol label in the bytes the default face
// draws it from, or its stand-in word where that face has no such symbol.
std::string KeyLabel(const char* utf8, const char* standIn)
{
    return standIn ? FaceSymbol(utf8, standIn) : platform::AcpLiteral(utf8);
}

std::string Pair(int first, int second)
{
    return std::string(MsgStr(first)) + " / " + MsgStr(second);
}

} // namespace UIHotkeyGuideWndParts

using namespace UIHotkeyGuideWndParts;

std::vector<SKeyboardKey> UIHotkeyGuideWnd::Keyboard()
{
    std::vector<SKeyboardKey> board;
    for (const KeyRow& row : StandardRows())
        for (const StandardKey& k : row.keys)
            board.push_back({k.code, k.label, k.standIn, {Cap(k.x, row.y, 6, 36, 0, 36), SKeyCap{}}});
    for (const WideKey& k : kWideKeys)
        board.push_back({k.code, k.label, k.standIn, {k.first, k.second}});
    return board;
}

void UIHotkeyGuideWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    AddSystemButton();
    AddCloseButton("", 0);

    for (const SKeyboardKey& k : Keyboard())
    {
        SGuideKey& key = keys[k.code];
        key.label = k.label ? KeyLabel(k.label, k.standIn) : std::string(MsgStr(3147));
        key.caps = k.caps;
    }

    entries.clear();
    for (const auto& [msgId, index] : kLines)
    {
        CSessionMgr::HotKeyInfo info;
        g_sessionMgr.GetHotKey(&info, kHotkeyTab, index);
        if (index < 0)
            entries.push_back({msgId, 0x1B, 0});
        else
            entries.push_back({msgId, info.key, info.modifier});
    }

    buttons.clear();
    for (size_t i = 0; i < entries.size(); ++i)
    {
        auto* b = new UIBasicButton;
        b->SetText(118, MsgStr(entries[i].msgId));
        b->Create(118, 20);
        b->Move(static_cast<int>(i / 6) * 246 + 26, static_cast<int>(i % 6) * 30 + 310);
        b->m_id = entries[i].msgId;
        AddChild(b);
        buttons.push_back(b);
    }

    auto* settings = new UIBmpTextButton;
    const std::string base = UIPath("hotkey_guide\\bt_keysettings");
    const bool loaded = settings->SetBitmapName((base + "_normal.bmp").c_str(), UIBitmapButton::NORMAL, true);
    settings->SetBitmapName((base + "_over.bmp").c_str(), UIBitmapButton::OVER, false);
    settings->SetBitmapName((base + "_press.bmp").c_str(), UIBitmapButton::PRESSED, false);
    settings->Create(loaded ? settings->m_bitmapWidth : 150, loaded ? settings->m_bitmapHeight : 24);
    settings->m_text = settings->m_caption = MsgStr(3148);
    settings->Move(763, 462);
    settings->m_id = kSettingsButton;
    AddChild(settings);
}

void UIHotkeyGuideWnd::OnProcess()
{
    for (UIButton* b : buttons)
    {
        if (b->m_state != kPressed)
            continue;
        if (b->m_id == pressedId)
            return;
        highlightKeys.clear();
        for (const SGuideEntry& e : entries)
            if (e.msgId == b->m_id && e.key != 0)
            {
                highlightKeys.push_back(e.key);
                if (e.modifier != 0)
                    highlightKeys.push_back(e.modifier);
                break;
            }
        pressedId = b->m_id;
        Invalidate();
        return;
    }
    if (pressedId != kNoneHeld)
    {
        highlightKeys.clear();
        pressedId = kNoneHeld;
        Invalidate();
    }
}

std::string UIHotkeyGuideWnd::EntryText(const SGuideEntry& entry) const
{
    if (entry.key == 0)
        return "Non";
    const auto label = [this](int code)
    {
        auto it = keys.find(code);
        return it == keys.end() ? std::string() : it->second.label;
    };
    std::string text;
    if (entry.modifier != 0)
        text = label(entry.modifier) + " + ";
    return text + label(entry.key);
}

int UIHotkeyGuideWnd::LabelX(const SKeyCap& cap, int textWidth) const
{
    switch (cap.align)
    {
    case 6:
        return static_cast<int>(cap.x + (cap.width - textWidth) * 0.5);
    case 0:
        return cap.x + cap.inset;
    case 2:
        return cap.x + cap.width - cap.inset - textWidth;
    default:
        return cap.x;
    }
}

void UIHotkeyGuideWnd::DrawKeyCap(const SKeyCap& cap)
{
    if (cap.width == 36)
    {
        DrawBitmap(cap.x, cap.y, GuidePicture(cap.height == 75 ? "bt_enter2.bmp" : "bt_keyboard.bmp"), 1);
        return;
    }
    // Other widths are built from 6-pixel slices.
    DrawBitmap(cap.x, cap.y, GuidePicture("bt_left.bmp"), 1);
    const CBitmapRes* mid = GuidePicture("bt_mid.bmp");
    const int inner = cap.width - 12;
    for (int i = 1; i <= inner / 6; ++i)
        DrawBitmap(cap.x + 6 * i, cap.y, mid, 1);
    if (inner % 6 != 0)
        DrawBitmap(cap.x + cap.width - 12, cap.y, mid, 1);
    DrawBitmap(cap.x + cap.width - 6, cap.y, GuidePicture("bt_right.bmp"), 1);
}

void UIHotkeyGuideWnd::DrawKeyLabel(const std::string& label, const SKeyCap& cap)
{
    const int w = GetTextWidth(label.c_str(), 0, 0, 12, false, false);
    const int y = static_cast<int>((cap.height - 12) * 0.5 + cap.y);
    TextOutA(LabelX(cap, w), y, label.c_str(), 0, 0, 12, TextColour(kGuideLabelColour), false, false);
}

void UIHotkeyGuideWnd::OnDraw()
{
    DrawBitmap(0, 0, GuidePicture("bg_shortcuts.bmp"), 0);
    DrawTitleBar(false, MsgStr(3128), 0);
    for (int code : highlightKeys)
        for (const SKeyCap& cap : keys[code].caps)
            if (cap.visible)
                DrawKeyCap(cap);
    for (const auto& [code, key] : keys)
        for (const SKeyCap& cap : key.caps)
            if (cap.visible)
                DrawKeyLabel(key.label, cap);
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const std::string text = EntryText(entries[i]);
        const int w = GetTextWidth(text.c_str(), 0, 0, 12, true, false);
        const int x = static_cast<int>((100 - w) * 0.5 + static_cast<double>(i / 6) * 246 + 156);
        TextOutA(x, static_cast<int>(i % 6) * 30 + 315, text.c_str(), 0, 0, 12, TextColour(kEntryColour), true,
                 false);
    }
    const struct
    {
        std::string text;
        int x, y, width, height;
        uint32_t colour;
    } captions[] = {
        {Pair(3129, 3045), 4, 32, 75, 12, kGuideLabelColour},
        {MsgStr(3130), 207, 34, 159, 11, kHotkeyCaptionColour},
        {MsgStr(3131), 604, 32, 75, 12, kGuideLabelColour},
        {Pair(3132, 3133), 791, 313, 102, 12, kGuideLabelColour},
        {MsgStr(3139), 770, 346, 55, 12, kGuideLabelColour},
        {MsgStr(3140), 859, 346, 55, 12, kGuideLabelColour},
    };
    for (const auto& c : captions)
        TextOutCentered(c.x, c.y, c.text.c_str(), c.width, 0, c.height, TextColour(c.colour), false);
}

int64_t UIHotkeyGuideWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == UIButton::kClickMsg)
    {
        if (a == kCloseButtonId)
            g_windowMgr.DeleteWindow(kWindowId);
        else if (a == kSettingsButton)
        {
            if (UIWindow* settings = g_windowMgr.MakeWindow(kHotkeySettingsWindow))
                settings->SendMsg(this, kTabChangedMsg, 1);
            g_windowMgr.DeleteWindow(kWindowId);
        }
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}
