#pragma once

class CPacketDispatch;

// The players' own shops and vending: the shop set-up offers (0x012D, 0x0A7E, 0x0A93,
// 0x0810), the answer to opening a shop (0x0A81), the merchant lists of the own or a
// browsed shop (0x0A8D, 0x0A91, 0x0B62), the vending browse and own lists (0x0133,
// 0x0800, 0x0B3D, 0x0136, 0x0B40) and the answer to a vending purchase (0x0135).
void InstallMerchantShopPackets(CPacketDispatch& dispatch);
