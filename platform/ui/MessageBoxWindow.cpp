#include "platform/ui/MessageBoxWindow.h"

#include "platform/font/NDeviceContext.h"
#include "platform/font/NFontLibrary.h"
#include "platform/system/Termination.h"
#include "platform/text/CodePage.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Window.h"

#include <SDL.h>

#include <algorithm>

namespace platform
{
namespace
{

constexpr int kMargin = 16;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 24;
constexpr int kButtonGap = 10;
constexpr int kMinWidth = 240;
constexpr int kMaxWidth = 900;
constexpr int kMaxLines = 40;

constexpr uint32_t kFace = 0xF0F0F0;
constexpr uint32_t kButtonFace = 0xE1E1E1;
constexpr uint32_t kButtonEdge = 0x7A7A7A;

std::vector<std::u16string> SplitLines(const std::string& utf8)
{
    std::vector<std::u16string> lines;
    size_t start = 0;
    while (lines.size() < kMaxLines)
    {
        const size_t end = utf8.find('\n', start);
        std::string line = utf8.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(CodePage::Utf8ToUtf16(line));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // A text ending in a line feed has no empty last line to show.
    while (lines.size() > 1 && lines.back().empty())
        lines.pop_back();
    return lines;
}

void Fill(std::vector<uint32_t>& pixels, int stride, int x, int y, int w, int h, uint32_t rgb)
{
    for (int row = y; row < y + h; ++row)
        std::fill_n(pixels.begin() + static_cast<ptrdiff_t>(row) * stride + x, w, rgb);
}

// The window that had the keyboard before the box: the focused one, else the first shown
// window of the program other than the box.
SDL_Window* OwnerWindow(SDL_Window* box)
{
    if (SDL_Window* focused = SDL_GetKeyboardFocus(); focused && focused != box)
        return focused;
    const Uint32 boxId = SDL_GetWindowID(box);
    for (Uint32 id = 1; id < boxId; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id); w && (SDL_GetWindowFlags(w) & SDL_WINDOW_SHOWN))
            return w;
    return nullptr;
}

// The box's two faces at the size of the system's boxes: a Latin one for the letters,
// digits and signs of the Latin script, and a Korean one (its stand-in covers Hangul) for
// the rest. A Korean face draws the backslash as the won sign, so the folder separators
// of a file name are drawn with the Latin face.
struct BoxFonts
{
    std::shared_ptr<NFont> latin, other;

    static BoxFonts Make()
    {
        NFontRequest request;
        request.face = "Gulim";
        request.height = -13;
        request.charset = 129;
        BoxFonts fonts;
        fonts.other = NFontLibrary::Instance().CreateFont(request);
        request.face = "Tahoma";
        request.charset = 0;
        fonts.latin = NFontLibrary::Instance().CreateFont(request);
        if (!fonts.latin)
            fonts.latin = fonts.other;
        if (!fonts.other)
            fonts.other = fonts.latin;
        return fonts;
    }
    const std::shared_ptr<NFont>& For(char16_t c) const { return c < 0x0370 ? latin : other; }
    int32_t Ascent() const { return std::max(latin->Ascent(), other->Ascent()); }
    int32_t CellHeight() const { return Ascent() + std::max(latin->Descent(), other->Descent()); }

    // Calls run(font, the font shared, text) for each stretch of the line drawn in one face, in order.
    template <typename F> void Runs(std::u16string_view line, F&& run) const
    {
        size_t start = 0;
        for (size_t i = 1; i <= line.size(); ++i)
            if (i == line.size() || For(line[i]) != For(line[start]))
            {
                run(*For(line[start]), For(line[start]), line.substr(start, i - start));
                start = i;
            }
    }
    int Width(std::u16string_view line) const
    {
        int width = 0;
        Runs(line, [&width](NFont& font, const std::shared_ptr<NFont>&, std::u16string_view run) {
            width += font.Measure(run).cx;
        });
        return width;
    }
};

// The lines broken so that none is wider than the box's text area: at the last space
// that fits, or, for a word longer than a line, after the last character that fits.
std::vector<std::u16string> WrapLines(const std::vector<std::u16string>& lines, const BoxFonts& fonts, int maxWidth)
{
    std::vector<std::u16string> out;
    for (std::u16string rest : lines)
    {
        while (out.size() < kMaxLines && fonts.Width(rest) > maxWidth)
        {
            size_t fit = 1;
            while (fit < rest.size() && fonts.Width(std::u16string_view(rest).substr(0, fit + 1)) <= maxWidth)
                ++fit;
            const size_t space = rest.find_last_of(u' ', fit);
            const size_t cut = space != std::u16string::npos && space > 0 ? space : fit;
            out.push_back(rest.substr(0, cut));
            rest.erase(0, cut);
            while (!rest.empty() && rest.front() == u' ')
                rest.erase(0, 1);
        }
        if (out.size() >= kMaxLines)
            break;
        out.push_back(rest);
    }
    return out;
}

} // namespace

std::vector<MessageBoxWindow::Button> MessageBoxWindow::ButtonsOf(uint32_t flags)
{
    switch (flags & 0xF)
    {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_YESNOCANCEL: return {{IDYES, "Yes"}, {IDNO, "No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO: return {{IDYES, "Yes"}, {IDNO, "No"}};
    default: return {{IDOK, "OK"}};
    }
}

int MessageBoxWindow::EscapeAnswer(uint32_t flags)
{
    switch (flags & 0xF)
    {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL: return IDCANCEL;
    case MB_YESNO: return IDNO;
    default: return IDOK;
    }
}

MessageBoxWindow::Layout MessageBoxWindow::Arrange(const std::vector<int>& lineWidths, int cellHeight,
                                                   size_t buttonCount)
{
    Layout l;
    l.lineHeight = std::max(cellHeight, 1) + 2;
    int textWidth = 0;
    for (int w : lineWidths)
        textWidth = std::max(textWidth, w);
    const int buttonsWidth =
        static_cast<int>(buttonCount) * kButtonWidth + static_cast<int>(buttonCount > 0 ? buttonCount - 1 : 0) * kButtonGap;
    l.width = std::clamp(std::max(textWidth, buttonsWidth) + 2 * kMargin, kMinWidth, kMaxWidth);
    l.textX = kMargin;
    l.textY = kMargin;
    const int textHeight = static_cast<int>(lineWidths.size()) * l.lineHeight;
    const int buttonY = kMargin + textHeight + kMargin;
    l.height = buttonY + kButtonHeight + kMargin;
    int x = (l.width - buttonsWidth) / 2;
    for (size_t i = 0; i < buttonCount; ++i)
    {
        l.buttons.push_back({x, buttonY, kButtonWidth, kButtonHeight});
        x += kButtonWidth + kButtonGap;
    }
    return l;
}

int MessageBoxWindow::ButtonAt(const Layout& layout, const std::vector<Button>& buttons, int x, int y)
{
    for (size_t i = 0; i < layout.buttons.size() && i < buttons.size(); ++i)
    {
        const auto& b = layout.buttons[i];
        if (x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h)
            return buttons[i].id;
    }
    return 0;
}

std::vector<uint32_t> MessageBoxWindow::Render(const std::string& text, uint32_t flags, Layout& layout)
{
    const BoxFonts fonts = BoxFonts::Make();
    if (!fonts.latin)
        return {};
    const std::vector<std::u16string> lines = WrapLines(SplitLines(text), fonts, kMaxWidth - 2 * kMargin);
    const std::vector<Button> buttons = ButtonsOf(flags);
    std::vector<int> widths;
    for (const std::u16string& line : lines)
        widths.push_back(fonts.Width(line));
    layout = Arrange(widths, fonts.CellHeight(), buttons.size());

    std::vector<uint32_t> pixels(static_cast<size_t>(layout.width) * static_cast<size_t>(layout.height), kFace);
    NDeviceContext dc;
    dc.SetTarget(reinterpret_cast<uint8_t*>(pixels.data()), layout.width * 4, layout.width, layout.height, 32);
    dc.SetBkMode(NDeviceContext::kTransparent);
    dc.SetTextColor(0x000000);
    int y = layout.textY;
    for (const std::u16string& line : lines)
    {
        // The runs of both faces stand on one base line.
        int x = layout.textX;
        fonts.Runs(line, [&](NFont& font, const std::shared_ptr<NFont>& face, std::u16string_view run) {
            dc.SelectFont(face);
            dc.TextOut(x, y + fonts.Ascent() - font.Ascent(), run);
            x += font.Measure(run).cx;
        });
        y += layout.lineHeight;
    }
    dc.SelectFont(fonts.latin);
    for (size_t i = 0; i < layout.buttons.size(); ++i)
    {
        const auto& b = layout.buttons[i];
        Fill(pixels, layout.width, b.x, b.y, b.w, b.h, kButtonEdge);
        Fill(pixels, layout.width, b.x + 1, b.y + 1, b.w - 2, b.h - 2, kButtonFace);
        const std::u16string label = CodePage::Utf8ToUtf16(buttons[i].label);
        const NTextSize size = dc.GetTextExtent(label);
        dc.TextOut(b.x + (b.w - size.cx) / 2, b.y + (b.h - size.cy) / 2, label);
    }
    return pixels;
}

int MessageBoxWindow::Show(const std::string& text, const std::string& title, uint32_t flags)
{
    Layout layout;
    std::vector<uint32_t> pixels = Render(text, flags, layout);
    if (pixels.empty())
        return 0;
    const std::vector<Button> buttons = ButtonsOf(flags);

    const bool openedVideo = !SDL_WasInit(SDL_INIT_VIDEO);
    if (openedVideo && !Window::OpenVideo())
        return 0;
    // The driver SDL falls back to when the display cannot be opened shows nothing: a box
    // there would wait for a click nobody can give.
    if (Window::IsHeadlessDriver(SDL_GetCurrentVideoDriver()))
    {
        if (openedVideo)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return 0;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, layout.width,
                                          layout.height, SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR);
    SDL_Surface* canvas = window ? SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), layout.width, layout.height, 32,
                                                                       layout.width * 4, SDL_PIXELFORMAT_RGB888)
                                 : nullptr;
    if (!canvas)
    {
        if (window)
            SDL_DestroyWindow(window);
        if (openedVideo)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return 0;
    }
    const Uint32 id = SDL_GetWindowID(window);
    SDL_Window* owner = OwnerWindow(window);
    SDL_RaiseWindow(window);
    // The game hides the system's arrow over its own window; the box needs it.
    const int cursorShown = SDL_ShowCursor(SDL_QUERY);
    SDL_ShowCursor(SDL_ENABLE);

    // The box is modal: input meant for other windows is dropped, and their window
    // events wait until it is answered.
    std::vector<SDL_Event> later;
    int answer = 0;
    int pressed = 0;
    bool dirty = true;
    while (answer == 0)
    {
        if (dirty)
        {
            if (SDL_Surface* target = SDL_GetWindowSurface(window))
            {
                SDL_BlitSurface(canvas, nullptr, target, nullptr);
                SDL_UpdateWindowSurface(window);
            }
            dirty = false;
        }
        // A request to end the program answers the box as its close button would, so
        // that the program can go on to end.
        if (Termination::Requested())
        {
            answer = EscapeAnswer(flags);
            break;
        }
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, 200))
            continue;
        switch (e.type)
        {
        case SDL_QUIT:
            later.push_back(e);
            answer = EscapeAnswer(flags);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.windowID != id)
            {
                // Closing the window the box stands over closes the box too, and then
                // reaches that window.
                later.push_back(e);
                if (owner && e.window.windowID == SDL_GetWindowID(owner) && e.window.event == SDL_WINDOWEVENT_CLOSE)
                    answer = EscapeAnswer(flags);
            }
            else if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                answer = EscapeAnswer(flags);
            else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                dirty = true;
            break;
        case SDL_KEYDOWN:
            if (e.key.windowID != id)
                break;
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER ||
                e.key.keysym.sym == SDLK_SPACE)
                answer = buttons.front().id;
            else if (e.key.keysym.sym == SDLK_ESCAPE)
                answer = EscapeAnswer(flags);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A button answers when it is both pressed and released over it.
            if (e.button.windowID == id && e.button.button == SDL_BUTTON_LEFT)
                pressed = ButtonAt(layout, buttons, e.button.x, e.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.windowID == id && e.button.button == SDL_BUTTON_LEFT)
            {
                const int hit = ButtonAt(layout, buttons, e.button.x, e.button.y);
                if (hit != 0 && hit == pressed)
                    answer = hit;
                pressed = 0;
            }
            break;
        default:
            break;
        }
    }
    SDL_FreeSurface(canvas);
    SDL_DestroyWindow(window);
    SDL_ShowCursor(cursorShown);
    // The keyboard goes back to the window the box stood over; without a window manager
    // it would otherwise go nowhere, and no key would reach the game.
    if (owner)
    {
        SDL_RaiseWindow(owner);
        SDL_SetWindowInputFocus(owner);
    }
    for (SDL_Event& e : later)
        SDL_PushEvent(&e);
    if (openedVideo)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return answer;
}

} // namespace platform
