#pragma once

#include "ui/UIWindow.h"

class UIDisplayCharacter;
class UIShowInfoWnd;

// The base of the styling shop's pages and saved-style slots: each holds a preview and the
// purchase list linked to it (the my-style page has neither of its own).
class UIStylingshopTabParentWnd : public UIWindow
{
public:
    int64_t SendMsg(UIWindow* /*sender*/, int /*msg*/, intptr_t /*a*/ = 0, intptr_t /*b*/ = 0,
                    intptr_t /*c*/ = 0, intptr_t /*d*/ = 0) override
    {
        return 0;
    }

    UIDisplayCharacter* GetPreview() const { return m_preview; }
    UIShowInfoWnd* GetInfo() const { return m_info; }

protected:
    // The preview at (0, 0) of the page's look size and the purchase list linked to it,
    // configured for the page.
    void AddPreviewAndList(int previewW, int previewH, int listX, int listY, int listW, int listH, int pageId,
                           bool noArrows);

    UIDisplayCharacter* m_preview = nullptr;
    UIShowInfoWnd* m_info = nullptr;
};
