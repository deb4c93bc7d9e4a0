#include "controls/text/UIChatHisBox2.h"

#include "controls/gauges/UIScrollBar.h"
#include "controls/gauges/UIScrollBar2.h"
#include "controls/lists/ListBoxBars.h"
#include "platform/fs/ReplacementFile.h"

#include <md5.h>

#include <cstring>
#include <string>
#include <vector>

void UIChatHisBox2::Create(int x, int y, int width, int height, int /*transparent*/)
{
    UIListBox::Create(x, y, width, height, 0);
}

void UIChatHisBox2::OnCreate(int cx, int cy)
{
    m_vScrollBar = new UIScrollBar;
    m_hScrollBar = new UIScrollBar2;
    MakeListBars(*this, m_vScrollBar, m_hScrollBar, cx, cy);
}

void UIChatHisBox2::OnDraw()
{
    ClearDC(static_cast<uint32_t>(m_backRed & 0xFF) | static_cast<uint32_t>(m_backGreen & 0xFF) << 8 |
            static_cast<uint32_t>(m_backBlue & 0xFF) << 16);
    DrawLines(2, false);
}

void UIChatHisBox2::OnRBtnUp(int x, int y)
{
    if (m_parent)
        m_parent->OnRBtnUp(x + m_x, y + m_y);
}

namespace UIChatHisBox2Log
{
constexpr size_t kMaxNameBytes = 64;

// The last component of a path may not name the folder itself or its parent, nor hold
// control bytes.
bool IsSafeFileName(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        return false;
    for (const char ch : path)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F)
            return false;
    return true;
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}
} // namespace UIChatHisBox2Log

bool UIChatHisBox2::SaveToFile(const std::string& path) const
{
    if (!UIChatHisBox2Log::IsSafeFileName(path))
        return false;
    return platform::ReplacementFile::WriteWhole(path, UIChatHisBox2Log::Lines(m_lines),
                                                 platform::FileRights::OwnerOnly);
}

bool UIChatHisBox2::SaveToFileWithKey(const std::string& path) const
{
    if (!UIChatHisBox2Log::IsSafeFileName(path))
        return false;
    std::string bytes = UIChatHisBox2Log::Lines(m_lines);
    uint8_t digest[MD5_DIGEST_LENGTH] = {};
    MD5_CTX ctx;
    MD5Init(&ctx);
    MD5Update(&ctx, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    MD5Final(digest, &ctx);
    bytes += "Key value:" + KeyStamp(digest);
    return platform::ReplacementFile::WriteWhole(path, bytes, platform::FileRights::OwnerOnly);
}

std::string UIChatHisBox2::KeyStamp(const uint8_t digest[16])
{
    static constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string stamp;
    for (int w = 0; w < 4; ++w)
    {
        uint32_t word = 0;
        for (int i = 3; i >= 0; --i)
            word = word << 8 | digest[w * 4 + i];
        std::string field(7, '0');
        for (size_t k = 0; word != 0 && k < field.size(); ++k, word /= 36)
            field[k] = kDigits[word % 36];
        stamp += field;
    }
    return stamp;
}

std::string UIChatHisBox2::CleanLogName(const std::string& name)
{
    std::string out;
    const char* p = name.c_str();
    const char* end = p + name.size();
    while (p < end)
    {
        const char* next = NextChar(p, end);
        if (next <= p || next > end)
            next = p + 1;
        if (out.size() + static_cast<size_t>(next - p) > UIChatHisBox2Log::kMaxNameBytes)
            break;
        const auto ch = static_cast<unsigned char>(*p);
        if (next - p == 1 && (ch < 0x20 || ch == 0x7F || std::strchr("\\/:*?\"<>|", ch)))
            out += '_';
        else
            out.append(p, next);
        p = next;
    }
    if (out == "." || out == "..")
        out = "_";
    return out;
}
