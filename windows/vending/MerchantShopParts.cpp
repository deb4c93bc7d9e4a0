#include "windows/vending/MerchantShopParts.h"

#include "controls/common/ControlBitmaps.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "resource/CBitmapRes.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>

namespace
{
constexpr int kShopCell = 32;
constexpr int kShopTop = 17;
constexpr int64_t kShopRedBelow = 60000;
constexpr uint32_t kShopNoticeRed = 0x0000FF;
} // namespace

int MerchantShopParts::SnapWidth(int width, int maxWidth)
{
    width = std::min(width, maxWidth);
    return width < 232 ? 248 : 280 + kShopCell * ((width - 280) / kShopCell);
}

int MerchantShopParts::SnapHeight(int height, int maxHeight)
{
    height = std::min(height, maxHeight);
    return height < 120 ? 120 : 120 + kShopCell * ((height - 120) / kShopCell);
}

std::string MerchantShopParts::RemainingTime(uint32_t start, int32_t remaining, uint32_t now, bool* red)
{
    if (remaining == 0)
        return std::string();
    const int64_t left = static_cast<int64_t>(start) + remaining - static_cast<int64_t>(now);
    if (left < 1)
        return std::string();
    if (red)
        *red = left <= kShopRedBelow;
    return FormatMsgText(MsgStr(2927), {std::to_string(left / 86400000), std::to_string(left / 3600000 % 24),
                                        std::to_string(left / 60000 % 60), std::to_string(left / 1000 % 60)});
}

bool MerchantShopParts::ReadState(const uint8_t* data, size_t size, int16_t firstA, int16_t firstB,
                                  std::vector<ItemReplayBlocks::Block>* blocks)
{
    if (!data || size < ItemReplayBlocks::kHeader)
        return false;
    const auto first = static_cast<int16_t>(data[0] | data[1] << 8);
    if (first != firstA && first != firstB)
        return false;
    return ItemReplayBlocks::Read(data, size, first, blocks);
}

bool MerchantShopParts::BlockValue(const uint8_t* data, const ItemReplayBlocks::Block& block, int* value)
{
    if (block.length < 4)
        return false;
    const uint8_t* p = data + block.offset;
    *value = static_cast<int>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24);
    return true;
}

void MerchantShopParts::Notice(const std::string& text)
{
    g_windowMgr.SendMsg(3, 0, 0, 0, 0);
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text.c_str()), kShopNoticeRed, 0, 0);
}

void MerchantShopParts::DrawRows(UIFrameWnd& window, int bottomMargin, int buttonBarForm)
{
    const int inner = window.m_height - bottomMargin - kShopTop;
    const CBitmapRes* left = GetUIBitmap(UIPath("basic_interface\\itemwin_left.bmp"));
    const CBitmapRes* right = GetUIBitmap(UIPath("basic_interface\\itemwin_right.bmp"));
    const int rightX = window.m_width - (right ? right->GetWidth() : 0);
    for (int i = 0; i < (inner + 7) / 8; ++i)
    {
        window.DrawBitmap(0, kShopTop + 8 * i, left, 0);
        window.DrawBitmap(rightX, kShopTop + 8 * i, right, 0);
    }
    const uint32_t skin = UIFrameWnd::SkinColorChip(2, 2);
    window.FillRect(20, kShopTop, (window.m_width - 60) % kShopCell, inner, skin);
    window.FillRect(20, kShopTop + kShopCell * (inner / kShopCell), window.m_width - 24, inner % kShopCell, skin);
    window.DrawButtonBar(buttonBarForm, 0, 1);
    const int rows = inner / kShopCell;
    for (int r = 0; r < rows; ++r)
        window.DrawItemWinMid(40, kShopTop + kShopCell * r);
    window.FillRect(72, kShopTop, kShopCell * ((window.m_width - 40) / kShopCell) - kShopCell, kShopCell * rows, skin);
}
