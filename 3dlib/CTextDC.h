#pragma once

#include "3dlib/CDC.h"
#include "3dlib/CFontMgr.h"
#include "platform/font/NDeviceContext.h"

#include <cstdint>

struct SIZE
{
    int32_t cx = 0;
    int32_t cy = 0;
};

// Draws and measures text on a drawing target for the length of one drawing call:
// borrows the target's pixels, picks a font by face, height, bold and italic, and
// converts each run of code-page bytes with the code page of its charset.
class CTextDC
{
public:
    explicit CTextDC(CDC* dc);
    ~CTextDC();
    CTextDC(const CTextDC&) = delete;
    CTextDC& operator=(const CTextDC&) = delete;

    bool HasDC() const { return hdc != nullptr; }

    void SetFont(int32_t face, int32_t height, bool bold, bool italic);
    void SetTextColor(uint32_t colorref) { m_context.SetTextColor(colorref); }
    void SetBkColor(uint32_t colorref) { m_context.SetBkColor(colorref); }
    void SetBkMode(int32_t mode) { m_context.SetBkMode(mode); }

    void GetTextExtent(const char* text, int32_t length, SIZE* out);
    void TextOut(int32_t x, int32_t y, const char* text, int32_t length);

    void DrawSegment(int32_t x, int32_t y, const char* text, int32_t length);
    void MeasureCharsetText(SIZE* out, const char* text, int32_t length, int32_t charset);
    void DrawCharsetText(int32_t x, int32_t y, const char* text, int32_t length, int32_t charset);

    int32_t Face() const { return face; }
    int32_t Height() const { return height; }
    int32_t Charset() const { return charset; }

    // The charset of the default face (face 0) of the current language type: the one
    // every text drawn in face 0 is converted with.
    static int32_t DefaultCharset();

private:
    int32_t SegmentWidth(const char* text, int32_t length);

    HDC hdc = nullptr;
    CDC* dc = nullptr;
    int32_t face = 0;
    int32_t height = 12;
    int32_t charset = 129;
    uint8_t bold = 0;
    uint8_t italic = 0;
    platform::NDeviceContext m_context;
};
