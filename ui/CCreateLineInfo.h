#pragma once

#include <cstdint>
#include <string>
#include <vector>

class UIWindow;

// Lays a tagged text (colour codes, FONT, B and I tags, item references, links, line
// breaks) out into lines of small child windows: one text window per run of equally
// styled text and one link button per link, placed into lines of a given width and
// positioned. Everything happens in the constructor. The windows are not owned: the
// caller adopts every window of every line as a child or deletes it.
class CCreateLineInfo
{
public:
    // The link kind a run of plain text has.
    static constexpr int kPlainText = 578;

    struct Run
    {
        std::string text;
        uint32_t colour = 0;
        int size = 12;
        uint8_t bold = 0;
        uint8_t italic = 0;
        int kind = kPlainText;
    };

    // style: the low byte makes the text bold, the high byte italic. Without a parent
    // (whose surface measures the text) or without a text the object stays empty.
    CCreateLineInfo(UIWindow* parent, const char* text, int lineWidth, int lineSpacing, uint32_t colour, int size,
                    uint16_t style, bool outline, uint32_t outlineColour, uint8_t align);
    virtual ~CCreateLineInfo() = default;

    const std::vector<Run>& Runs() const { return m_runs; }
    const std::vector<std::vector<UIWindow*>>& Lines() const { return m_lines; }
    int TotalHeight() const { return m_totalHeight; }

    // The fields of a link's data, split at every comma (empty pieces count, one after a
    // trailing comma too; an empty data has none).
    static std::vector<std::string> SplitFields(const std::string& data);

private:
    struct FontEntry
    {
        int size;
        uint32_t colour;
    };

    void Parse();
    bool ParseAngleTag(size_t& pos);
    void OpenRun(int kind = kPlainText);
    void Append(const char* bytes, size_t length);
    void Layout();
    void PlaceText(const Run& run, const std::string& text);
    void PlaceLink(const Run& run);
    void Arrange();
    std::vector<std::string> CutIntoLinePieces(const Run& run, const std::string& text);
    size_t FittingPrefix(const Run& run, const std::string& text, int width, bool atLeastOne);
    int TextWidth(const Run& run, const std::string& text);
    UIWindow* MakeTextWindow(const Run& run, const std::string& text);
    UIWindow* MakeLinkButton(const Run& run, const std::string& caption, int width,
                             const std::vector<std::string>& fields);
    void AddToLine(UIWindow* window);
    void NewLine();

    UIWindow* m_parent = nullptr;
    int m_lineWidth = 0;
    int m_lineSpacing = 0;
    int m_boldCount = 0;
    int m_italicCount = 0;
    int m_defaultSize = 12;
    int m_currentSize = 12;
    uint32_t m_defaultColour = 0;
    uint32_t m_currentColour = 0;
    bool m_outline = false;
    uint32_t m_outlineColour = 0xFFFFFF;
    uint8_t m_align = 0;
    std::vector<FontEntry> m_fontStack;
    bool m_newRun = true;
    std::string m_text;
    std::vector<Run> m_runs;
    std::vector<std::vector<UIWindow*>> m_lines;
    int m_x = 0;
    int m_totalHeight = 0;
};
