#include "windows/styling/UIStylingshopTabParentWnd.h"

#include "windows/styling/UIDisplayCharacter.h"
#include "windows/styling/UIShowInfoWnd.h"

void UIStylingshopTabParentWnd::AddPreviewAndList(int previewW, int previewH, int listX, int listY, int listW,
                                                  int listH, int pageId, bool noArrows)
{
    m_preview = new UIDisplayCharacter(noArrows);
    m_preview->Create(previewW, previewH);
    AddChild(m_preview);
    m_info = new UIShowInfoWnd;
    m_info->Create(listW, listH);
    m_info->Move(listX, listY);
    m_info->Configure(pageId);
    m_info->SetPreview(m_preview);
    AddChild(m_info);
}
