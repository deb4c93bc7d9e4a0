#include "ui/UITextDC.h"

namespace
{

// The render system's text device context behind the window routines.
class RenderTextDC : public UITextDC
{
public:
    explicit RenderTextDC(CDC* canvas) : m_dc(canvas) {}
    void SetFont(int face, int height, bool bold, bool italic) override
    {
        m_dc.SetFont(face, height, bold, italic);
    }
    void SetTextColor(uint32_t colorref) override { m_dc.SetTextColor(colorref); }
    void SetBkMode(int mode) override { m_dc.SetBkMode(mode); }
    void SetBkColor(uint32_t colorref) override { m_dc.SetBkColor(colorref); }
    SIZE GetTextExtent(const char* text, int length) override
    {
        SIZE size;
        m_dc.GetTextExtent(text, length, &size);
        return size;
    }
    void TextOut(int x, int y, const char* text, int length) override { m_dc.TextOut(x, y, text, length); }

private:
    CTextDC m_dc;
};

} // namespace

UITextDC::Factory& UITextDC::InstalledFactory()
{
    static Factory factory;
    return factory;
}

std::unique_ptr<UITextDC> UITextDC::Open(CDC* canvas)
{
    if (!canvas)
        return nullptr;
    if (const Factory& factory = InstalledFactory())
        return factory(canvas);
    return std::make_unique<RenderTextDC>(canvas);
}
