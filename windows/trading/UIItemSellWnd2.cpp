#include "windows/trading/UIItemSellWnd2.h"

UIItemSellWnd2::UIItemSellWnd2()
{
    m_conversion = true;
}
