#include "windows/trading/UIItemShopWnd2.h"

UIItemShopWnd2::UIItemShopWnd2()
{
    m_conversion = true;
}
