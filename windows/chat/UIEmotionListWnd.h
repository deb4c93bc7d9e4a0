#pragma once

#include "ui/UIFrameWnd.h"

#include <vector>

struct UIRectInfo;
class UISpriteButton;
class UITextButton;

// The emotion list (87): every emotion the scripts name as an animated icon, 30 to a
// page in rows of five. A click puts the emotion's chat text into the emotion shortcut
// window's focused line when that window is open, else into the chat input line; a
// double click performs the emotion.
class UIEmotionListWnd : public UIFrameWnd
{
public:
    static constexpr int kWindowId = 87;
    static constexpr int kPageSize = 30;
    static constexpr int kPrevious = 311;
    static constexpr int kNext = 312;
    static constexpr int kIcon = 278;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnProcess() override;
    void OnMouseMove(int x, int y) override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void SaveInfo() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    void ShowPage();
    // The page cell under a point (0..29) holding an emotion; -1 for none.
    int HitTestCell(int x, int y) const;
    std::string PageText() const;

    int Page() const { return m_page; }
    int PageCount() const { return m_pageCount; }
    int Count() const { return m_count; }
    int Hover() const { return m_hover; }
    UITextButton* PreviousButton() const { return m_previous; }
    UITextButton* NextButton() const { return m_next; }
    UISpriteButton* Icon(int index) const { return m_icons[static_cast<size_t>(index)]; }

private:
    int m_drawnHover = -1;
    int m_hover = -1;
    UIRectInfo* m_record = nullptr;
    int m_count = 0;
    std::vector<UISpriteButton*> m_icons;
    UITextButton* m_previous = nullptr;
    UITextButton* m_next = nullptr;
    int m_page = 1;
    int m_pageCount = 0;
};
