#include "controls/buttons/UIBitmapButton.h"

#include "app/CSkinMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "foundation/language/LanguageGlobals.h"
#include "resource/CBitmapRes.h"

bool UIBitmapButton::SetBitmapName(const char* name, int which, bool exactSize)
{
    if (!name)
        return false;
    const CBitmapRes* bitmap = g_serviceType != 0 ? GetUIBitmap(name) : GetBitmapByName(name);
    if (!bitmap)
        return false;
    if (exactSize)
    {
        m_bitmapWidth = bitmap->GetWidth();
        m_bitmapHeight = bitmap->GetHeight();
    }
    else
    {
        m_bitmapWidth = std::max(m_bitmapWidth, bitmap->GetWidth());
        m_bitmapHeight = std::max(m_bitmapHeight, bitmap->GetHeight());
    }
    if (which >= NORMAL && which <= DISABLED)
        m_bitmapNames[static_cast<size_t>(which)] = name;
    return true;
}

const CBitmapRes* UIBitmapButton::StateBitmap() const
{
    if (m_disabled && !m_bitmapNames[DISABLED].empty())
        return GetUIBitmap(m_bitmapNames[DISABLED]);
    if (m_state < NORMAL || m_state > PRESSED)
        return nullptr;
    return GetUIBitmap(m_bitmapNames[static_cast<size_t>(m_state)]);
}

void UIBitmapButton::InvalidateParentIfAsked()
{
    if (m_redrawParent && m_parent)
        m_parent->Invalidate();
}

void UIBitmapButton::OnDraw()
{
    DrawBitmap(0, 0, StateBitmap(), 0);
    InvalidateParentIfAsked();
}
