#include "controls/text/UIItemTagOnMail.h"

#include "controls/buttons/UIItemTagButton.h"
#include "controls/text/UIEditCtrl3.h"
#include "ui/UIWindowMgr.h"

int UIItemTagOnMail::FirstVisibleLine(UIEditCtrl& body)
{
    const auto* multiLine = dynamic_cast<const UIEditCtrl3*>(&body);
    return multiLine ? multiLine->m_topLine : 0;
}

UIItemTagOnMail::~UIItemTagOnMail()
{
    ClearTagButtons();
}

UIEditCtrl* UIItemTagOnMail::BodyEdit()
{
    UIWindow* composer = g_windowMgr.GetWindow(kComposer);
    if (!composer)
        return nullptr;
    for (UIWindow* child : composer->m_children)
        if (child->m_id == kBodyEdit)
            return dynamic_cast<UIEditCtrl*>(child);
    return nullptr;
}

bool UIItemTagOnMail::CanInsertTag(const std::string& name, int width)
{
    if (static_cast<int>(m_tagEntries.size()) >= kMaxLinks)
        return false;
    UIEditCtrl* body = BodyEdit();
    if (!body)
        return false;
    m_captionWidth = width;
    return body->GetTextLength() + static_cast<int>(Caption(name).size()) <= body->m_maxLength;
}

void UIItemTagOnMail::ShowTagButton(UIItemTagButton* button)
{
    if (UIWindow* composer = g_windowMgr.GetWindow(kComposer))
        composer->AddChild(button);
}

void UIItemTagOnMail::RemoveTagButton(UIItemTagButton* button)
{
    RemoveFrom(g_windowMgr.GetWindow(kComposer), button);
}

void UIItemTagOnMail::PlaceTagButton(UIItemTagButton* button, const std::string& before, int* /*x*/)
{
    UIEditCtrl* body = BodyEdit();
    if (!body || !button)
        return;
    const auto* multiLine = dynamic_cast<const UIEditCtrl3*>(body);
    const int lineHeight = multiLine && multiLine->m_lineHeight > 0 ? multiLine->m_lineHeight : 14;
    const int first = FirstVisibleLine(*body);
    const int visible = body->m_height / lineHeight;
    std::string rest = before;
    int sum = 0;
    size_t k = 0;
    while (k < m_bodyLines.size() && rest.size() >= m_bodyLines[k].size())
    {
        rest.erase(0, m_bodyLines[k].size());
        sum += GetTextWidth(m_bodyLines[k].c_str(), 0, 0, 12, false, false);
        ++k;
    }
    const int line = static_cast<int>(k);
    if (line - first < 0 || line >= first + visible)
    {
        button->Move(1000, 1000);
        return;
    }
    button->Move(body->m_x + GetTextWidth(before.c_str(), 0, 0, 12, false, false) - sum + 2,
                 (line - first) * lineHeight + body->m_y);
}
