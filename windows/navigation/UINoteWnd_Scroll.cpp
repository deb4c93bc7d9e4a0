#include "windows/navigation/UINoteWnd_Scroll.h"

#include "controls/gauges/UIScrollBar.h"
#include "controls/text/UIStaticText_LF.h"

namespace
{

constexpr uint32_t kNoteAreaColour = 0xFFF7F7F7;
// Where the note's frame stands relative to the text area's own coordinates.
constexpr int kNoteToFrameX = 23;
constexpr int kNoteToFrameY = 27;

} // namespace

void UINoteWnd_Scroll::OnDraw()
{
    ClearDC(kNoteAreaColour);
}

void UINoteWnd_Scroll::OnLBtnDown(int x, int y)
{
    if (m_parent)
        m_parent->OnLBtnDown(x + kNoteToFrameX, y + kNoteToFrameY);
}

void UINoteWnd_Scroll::OnLBtnUp(int x, int y)
{
    if (m_parent)
        m_parent->OnLBtnUp(x + kNoteToFrameX, y + kNoteToFrameY);
}

void UINoteWnd_Scroll::OnWheel(int delta)
{
    if (m_vBar && m_vBarShown)
        SendMsg(m_vBar, UIScrollBar::kScrollVMsg, delta < 0 ? kWheelStep : -kWheelStep);
}

void UINoteWnd_Scroll::SetText(const std::string& text)
{
    // A later text takes the place of the earlier one rather than being drawn over it.
    if (m_text)
    {
        RemoveChild(m_text, true);
        m_text = nullptr;
    }
    m_scrollX = m_scrollY = 0;
    auto* control = new UIStaticText_LF;
    control->Create(m_width - kBarSize, 12);
    control->Move(0, 0);
    control->SetText(text);
    AddScrollChild(control);
    m_text = control;
    // The bars are never seen here: the wheel scrolls.
    if (m_hBar)
        m_hBar->SetShow(0);
    if (m_vBar)
        m_vBar->SetShow(0);
    Invalidate();
}
