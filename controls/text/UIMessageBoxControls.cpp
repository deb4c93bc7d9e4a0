// The child controls of the message box: its picture, its text viewer, the bitmap buttons
// of its kind and the link of kind 5. They are members of the box but make controls, so
// they are built with the controls.
#include "ui/UIMessageBox.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UIButton.h"
#include "controls/buttons/UITextButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/pictures/UIStaticBitmap.h"
#include "controls/text/UITextViewer.h"
#include "foundation/text/MsgStringTable.h"

#include <string>
#include <vector>

namespace
{

constexpr int kMessageBoxTop = 22;
constexpr int kMessageBoxButtonRise = 24;
constexpr int kMessageBoxPlainButtonW = 42;
constexpr int kMessageBoxPlainButtonH = 20;
constexpr uint32_t kMessageBoxLinkColour = 0xF4934A;
constexpr uint32_t kMessageBoxLinkHoverColour = 0xFF7864;
constexpr int kMessageBoxLinkX = 14;
constexpr int kMessageBoxLinkY = 70;

// "btn_ok" or "btn_cancel" with no suffix, "_a" (mouse over) and "_b" (pressed).
UIBitmapButton* MessageBoxButton(const char* base, int id, int x, int y, bool& plain)
{
    auto* button = new UIBitmapButton;
    const char* states[] = {"", "_a", "_b"};
    for (int state = UIBitmapButton::NORMAL; state <= UIBitmapButton::PRESSED; ++state)
        button->SetBitmapName(UIPath((std::string(base) + states[state] + ".bmp").c_str()).c_str(), state,
                              state == UIBitmapButton::NORMAL);
    plain = button->m_bitmapNames[UIBitmapButton::NORMAL].empty();
    if (plain)
        button->Create(kMessageBoxPlainButtonW, kMessageBoxPlainButtonH);
    else
        button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
    button->Move(x, y);
    button->m_id = id;
    return button;
}

} // namespace

void UIMessageBox::BuildControls()
{
    DeleteChildren();
    m_textViewer = nullptr;
    int left = 0;
    if (!m_picture.empty())
    {
        auto* image = new UIStaticBitmap;
        image->SetBitmap(UIPath((m_picture + ".bmp").c_str()).c_str());
        image->Create(image->m_width, image->m_height);
        image->Move(10, kMessageBoxTop);
        AddChild(image);
        left = image->m_x + image->m_width;
    }

    m_textViewer = new UITextViewer;
    m_textViewer->Create(left + 10, kMessageBoxTop, m_width - left - 20, m_height - 55, 0);
    m_textViewer->m_bgColor = 0xFF000000u | SkinColorChip(2, 2);
    AddChild(m_textViewer);

    // The last button stands at width - 46, the one before it 45 pixels further left.
    const auto count = static_cast<int>(m_buttons.size());
    m_plainButtons = false;
    for (int i = 0; i < count; ++i)
    {
        const int id = m_buttons[static_cast<size_t>(i)];
        const char* base = id == kOk || id == kYes ? "btn_ok" : "btn_cancel";
        bool plain = false;
        AddChild(MessageBoxButton(base, id, m_width - 46 - (count - 1 - i) * 45, m_height - kMessageBoxButtonRise,
                                  plain));
        m_plainButtons = m_plainButtons || plain;
    }

    if (m_kind == 5)
    {
        auto* link = new UITextButton;
        link->SetText(MsgStr(kLinkMessage), kMessageBoxLinkColour, 0, 12, false, false);
        link->m_hoverColor = kMessageBoxLinkHoverColour;
        link->FitToText();
        link->Move(kMessageBoxLinkX, kMessageBoxLinkY);
        link->m_id = kLink;
        AddChild(link);
    }
}

void UIMessageBox::ShowInViewer(const std::string& text, int wrapChars)
{
    if (!m_textViewer)
        return;
    m_textViewer->ClearItems();
    // The viewer may write into the text while it wraps it.
    std::vector<char> writable(text.begin(), text.end());
    writable.push_back('\0');
    m_textViewer->SendMsg(this, UITextViewer::kAddTextMsg, reinterpret_cast<intptr_t>(writable.data()), wrapChars);
    Invalidate();
}

void UIMessageBox::OnMouseTrack(int x, int y)
{
    int ax = 0, ay = 0;
    GetAbsolutePos(&ax, &ay);
    for (UIWindow* child : m_children)
    {
        auto* button = dynamic_cast<UIButton*>(child);
        if (!button || button->m_state == 0)
            continue;
        const int bx = x - ax - button->m_x;
        const int by = y - ay - button->m_y;
        if (bx < 0 || by < 0 || bx >= button->m_width || by >= button->m_height)
            button->OnMouseMove(bx, by);
    }
    UIFrameWnd::OnMouseTrack(x, y);
}
