#pragma once

#include "ui/UIFrameWnd.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class UISpriteButton;
class UITextViewer;
class UITransBalloonText;

// The book (106): the text of a readable item from "book\<item id>.txt", wrapped and shown
// 19 lines a page with previous and next page buttons. A bookmark keeps the page per
// server, character and book in the settings store. Read automatically, the window hides
// and every 4 seconds the next line goes to the chat window and to a balloon at the top of
// the screen, until the book ends.
class UIBookWnd : public UIFrameWnd
{
public:
    static constexpr int kLinesPerPage = 19;
    static constexpr uint32_t kStepMs = 4000;
    static constexpr int kMaxTitleBytes = 99;
    static constexpr int kMsgControl = 6;
    static constexpr int kMsgPrevious = 20;
    static constexpr int kMsgNext = 21;
    static constexpr int kMsgShowPage = 92;
    static constexpr int kMsgAutoRead = 93;
    static constexpr int kMsgOpen = 94;
    static constexpr int kMsgClose = 114;
    static constexpr int kOpenMode = 282;
    static constexpr int kBookmarkId = 351;
    static constexpr int kPreviousId = 349;
    static constexpr int kNextId = 350;
    static constexpr uint32_t kReadColour = 0xE1E4FF;

    UIBookWnd();
    ~UIBookWnd() override;

    void OnCreate(int cx, int cy) override;
    void OnProcess() override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // One part of the bookmark key made safe: separators, dots, '%' and control bytes
    // become "%XX", so a server or character name can neither leave its key nor add one.
    static std::string EscapeKeyPart(const std::string& part);
    // The bookmark key of the session's server and character under the client's key.
    static std::string BookmarkKey();
    // The stored page of a book; 1 without one.
    static int GetBookmark(const std::string& title);
    static void SetBookmark(const std::string& title, int page);
    // The book colour of a leading "%RRGGBB" code as a COLORREF; false without a whole one.
    static bool ParseBookColour(const std::string& text, uint32_t* colour);

    const std::string& Title() const { return m_title; }
    int Page() const { return m_page; }
    int PageCount() const { return m_pageCount; }
    int LineCount() const { return m_lineCount; }
    bool IsAutoReading() const { return m_autoRead != 0; }
    uint32_t BookColour() const;
    const std::vector<std::string>& Lines() const { return m_lines; }
    UITextViewer* Viewer() const { return m_viewer; }
    UITransBalloonText* Balloon() const { return m_balloon; }

private:
    void Open(const char* idText, int mode, int page);
    void ShowPage(int page);
    void ToggleAutoRead(int page);
    void RemoveBalloon();
    void Close();
    // A requested page made one the book has: 0 stands for the bookmark, and a page
    // outside 1..count becomes the nearest one.
    int ClampPage(int page) const;
    std::string StripLineColours(const std::string& line) const;

    UITextViewer* m_viewer = nullptr;
    UITransBalloonText* m_balloon = nullptr;
    std::string m_title;
    int m_lineCount = 0;
    int m_pageCount = 0;
    int m_page = 1;
    int m_nextLine = -1;
    uint32_t m_lastStep = 0;
    bool m_stepping = false;
    uint8_t m_autoRead = 0;
    int m_red = 0, m_green = 0, m_blue = 0;
    std::vector<std::string> m_lines;
};
