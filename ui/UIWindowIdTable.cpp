#include "ui/UIWindowIdTable.h"

#include <algorithm>
#include <iterator>

namespace
{

using C = UIPlaceRule;
using F = UIFoundBy;

// Id, constant, class, constructor argument, size, place, lookup, record, layer, menu
// icon, flags. Rows whose size or place is -1 or Special, and every step that goes
// beyond the columns, are the factory's own (UIWindowMgrFactory.cpp).
// clang-format off
const UIWindowIdRow kRows[] = {
    {0, "WID_BASIC_INFO", "UIBasicInfoWnd", -1, -1, -1, {C::Fixed, 0, 0}, {C::Fixed, 0, 0}, F::Member, LAYOUT_BASIC_INFO, -1, 0, 0},
    {1, "WID_NEW_CHAT", "UINewChatWnd", -1, -1, -1, {C::None, 0, 0}, {C::None, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, ROW_HIDDEN | ROW_MSG34_ZERO | ROW_LAYOUT_ON_REUSE},
    {2, "WID_SELECT_SERVER", "UISelectServerWnd", -1, 280, 200, {C::CentreX, 185, 0}, {C::ScaleY, 300, -80}, F::New, LAYOUT_NONE, -1, 0, 0},
    {3, "WID_LOGIN", "UILoginWnd", -1, 301, 132, {C::CentreX, 185, 0}, {C::ScaleY, 300, 0}, F::New, LAYOUT_NONE, -1, 0, 0},
    {4, "WID_MAKE_CHAR", "UIMakeCharWnd", -1, 150, 286, {C::MidX, 0, 0}, {C::MidY, 0, 0}, F::New, LAYOUT_NONE, -1, 0, 0},
    {6, "WID_WAIT", "UIWaitWnd", -1, 280, 120, {C::CentreX, 185, 0}, {C::ScaleY, 300, 0}, F::New, LAYOUT_NONE, -1, 0, 0},
    {7, "WID_LOADING", "UILoadingWnd", -1, 240, 15, {C::HalfW, -100, 0}, {C::HalfH, 160, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {8, "WID_ITEM", "UIItemWnd", -1, 280, 120, {C::Fixed, 0, 0}, {C::Fixed, 120, 0}, F::Member, LAYOUT_ITEM, -1, 189, ROW_SNAP | ROW_SHOW_FIELD},
    {9, "WID_TOOL_TIP", "UIToolTipWnd", -1, 200, 120, {C::CentreX, 185, 0}, {C::ScaleY, 300, 0}, F::New, LAYOUT_NONE, -1, 0, 0},
    {10, "WID_EQUIP", "UIEquipWnd", -1, 280, 167, {C::CentreX, 185, 0}, {C::ScaleY, 300, 0}, F::Member, LAYOUT_EQUIP, -1, 0, ROW_SNAP | ROW_SHOW_FIELD},
    {11, "WID_STATUS", "UIStatusWnd", -1, 280, 141, {C::CentreX, 185, 0}, {C::ScaleY, 300, 0}, F::Member, LAYOUT_STATUS, -1, 187, ROW_SNAP | ROW_SHOW_FIELD},
    {12, "WID_ITEM_COLLECTION", "UIItemCollectionWnd", -1, 280, 120, {C::CentreX, 185, 0}, {C::ScaleY, 300, 0}, F::Member, LAYOUT_ITEM_COLLECTION, 1, 0, ROW_NO_SORT | ROW_LAYER_CREATE_ONLY},
    {14, "WID_MINIMAP_ZOOM", "UIMinimapZoomWnd", -1, 128, 157, {C::FromRight, 145, 0}, {C::Fixed, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {15, "WID_ITEM_DROP_CNT", "UIItemDropCntWnd", -1, 182, 46, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_NONE, -1, 0, ROW_HIDDEN | ROW_AS_IS},
    {16, "WID_SAY_DIALOG", "UISayDialogWnd", -1, 280, 180, {C::CentreX, 200, 0}, {C::ScaleY, 100, 0}, F::Member, LAYOUT_SAY_DIALOG, 1, 0, ROW_LAYER_ON_REUSE},
    {17, "WID_CHOOSE", "UIChooseWnd", -1, 280, 120, {C::CentreX, 200, 0}, {C::ScaleY, 300, 0}, F::Member, LAYOUT_CHOOSE, -1, 0, 0},
    {18, "WID_MENU", "UIMenuWnd", -1, 4, 4, {C::CentreX, 200, 0}, {C::ScaleY, 300, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {19, "WID_RESTART", "UIRestartWnd", -1, 280, 120, {C::CentreX, 185, 0}, {C::ScaleY, 300, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {20, "WID_NOTICE_CONFIRM", "UINoticeConfirmWnd", -1, 280, 120, {C::CentreX, 185, 0}, {C::ScaleY, 300, 0}, F::New, LAYOUT_NONE, -1, 0, 0},
    {21, "WID_NOTIFY_LEVEL_UP", "UINotifyLevelUpWnd", -1, 63, 57, {C::HalfW, -111, 0}, {C::FromBottom, 73, 0}, F::Member, LAYOUT_NONE, 3, 0, ROW_LAYER_ON_REUSE},
    {22, "WID_ITEM_SHOP", "UIItemShopWnd", -1, 280, 120, {C::Fixed, 0, 0}, {C::Fixed, 200, 0}, F::Member, LAYOUT_ITEM_SHOP, -1, 0, 0},
    {23, "WID_ITEM_PURCHASE", "UIItemPurchaseWnd", -1, 280, 120, {C::Fixed, 300, 0}, {C::Fixed, 200, 0}, F::Member, LAYOUT_ITEM_PURCHASE, -1, 0, 0},
    {24, "WID_ITEM_SELL", "UIItemSellWnd", -1, 280, 120, {C::Fixed, 300, 0}, {C::Fixed, 200, 0}, F::Member, LAYOUT_ITEM_SELL, -1, 0, 0},
    {25, "WID_CHOOSE_SELL_BUY", "UIChooseSellBuyWnd", -1, 280, 120, {C::CentreX, 185, 0}, {C::ScaleY, 300, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {26, "WID_COMBO_BOX", "UIComboBoxWnd", -1, 16, 16, {C::CentreX, 200, 0}, {C::ScaleY, 300, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {27, "WID_CHAT_ROOM_MAKE", "UIChatRoomMakeWnd", -1, 280, 120, {C::CentreX, 185, 0}, {C::ScaleY, 300, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {28, "WID_CHAT_ROOM", "UIChatRoomWnd", -1, 280, 120, {C::CentreX, 200, 0}, {C::ScaleY, 300, 0}, F::Member, LAYOUT_CHAT_ROOM, -1, 0, ROW_MSG53},
    {29, "WID_PASSWORD", "UIPasswordWnd", -1, 176, 46, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {30, "WID_CHAT_ROOM_CHANGE", "UIChatRoomChangeWnd", -1, 280, 120, {C::CentreX, 185, 0}, {C::ScaleY, 300, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {31, "WID_EXCHANGE", "UIExchangeWnd", -1, 560, 377, {C::CentreX, 100, 0}, {C::ScaleY, 100, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {32, "WID_EXCHANGE_ACCEPT", "UIExchangeAcceptWnd", -1, 280, 120, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_EXCHANGE_ACCEPT, -1, 0, 0},
    {33, "WID_ITEM_STORE", "UIItemStoreWnd", -1, 280, 458, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_ITEM_STORE, -1, 0, 0},
    {34, "WID_MESSENGER_GROUP", "UIMessengerGroupWnd", -1, 273, 326, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_MESSENGER_GROUP, -1, 0, ROW_SHOW_FIELD},
    {35, "WID_JOIN_PARTY_ACCEPT", "UIJoinPartyAcceptWnd", -1, 280, 120, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {36, "WID_SHORT_CUT", "UIShortCutWnd", -1, 290, 34, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_SHORTCUT, -1, 0, ROW_SNAP | ROW_HIDDEN | ROW_AS_IS},
    {37, "WID_NEW_SKILL_LIST", "UINewSkillListWnd", -1, 560, 400, {C::CentreX, 50, 0}, {C::ScaleY, 50, 0}, F::Member, LAYOUT_SKILL_LIST, -1, 191, ROW_SHOW_FIELD},
    {38, "WID_TIP_OF_THE_DAY", "UITipOfTheDayWnd", -1, 280, 180, {C::CentreX, 200, 0}, {C::ScaleY, 120, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {39, "WID_CHOOSE_WARP", "UIChooseWarpWnd", -1, 280, 120, {C::CentreX, 200, 0}, {C::ScaleY, 300, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {40, "WID_MERCHANT_ITEM", "UIMerchantItemWnd", -1, 280, 120, {C::CentreX, 200, 0}, {C::ScaleY, 120, 0}, F::Member, LAYOUT_MERCHANT_ITEM, -1, 0, ROW_SHOW_FIELD},
    {41, "WID_MERCHANT_SHOP_MAKE", "UIMerchantShopMakeWnd", 0, 400, 260, {C::CentreX, 185, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_MERCHANT_SHOP_MAKE, -1, 0, 0},
    {42, "WID_MERCHANT_MIRROR_ITEM", "UIMerchantMirrorItemWnd", 0, 280, 120, {C::CentreX, 0, 0}, {C::ScaleY, 120, 0}, F::Member, LAYOUT_MERCHANT_MIRROR_ITEM, -1, 0, 0},
    {43, "WID_MERCHANT_ITEM_SHOP", "UIMerchantItemShopWnd", 0, 280, 120, {C::Fixed, 0, 0}, {C::Fixed, 200, 0}, F::Member, LAYOUT_MERCHANT_ITEM_SHOP, -1, 0, 0},
    {44, "WID_MERCHANT_ITEM_PURCHASE", "UIMerchantItemPurchaseWnd", 0, 280, 120, {C::Fixed, 300, 0}, {C::Fixed, 200, 0}, F::Member, LAYOUT_MERCHANT_ITEM_PURCHASE, -1, 0, 0},
    {45, "WID_MERCHANT_ITEM_MY_SHOP", "UIMerchantItemMyShopWnd", 0, 280, 120, {C::Fixed, 0, 0}, {C::Fixed, 200, 0}, F::Member, LAYOUT_MERCHANT_ITEM_MY_SHOP, -1, 0, 0},
    {46, "WID_SKILL_DESCRIBE", "UISkillDescribeWnd", -1, 280, 120, {C::CentreX, 185, 0}, {C::ScaleY, 300, -120}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {47, "WID_CARD_ITEM_ILLUST", "UICardItemIllustWnd", -1, 300, 417, {C::CentreX, 0, 0}, {C::ScaleY, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {48, "WID_QUIT", "UIQuitWnd", -1, 280, 120, {C::CentreX, 185, 0}, {C::ScaleY, 300, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {49, "WID_NOTIFY_JOB_LEVEL_UP", "UINotifyJobLevelUpWnd", -1, 63, 57, {C::HalfW, 47, 0}, {C::FromBottom, 73, 0}, F::Member, LAYOUT_NONE, 3, 0, ROW_LAYER_ON_REUSE},
    {50, "WID_ITEM_PARAM_CHANGE_DISPLAY", "UIItemParamChangeDisplayWnd", -1, 280, 34, {C::CentreX, 185, 0}, {C::ScaleY, 300, -34}, F::Member, LAYOUT_ITEM_PARAM_CHANGE_DISPLAY, -1, 0, 0},
    {51, "WID_CANDIDATE", "UICandidateWnd", -1, -1, -1, {C::AlignRight, 0, 0}, {C::AlignBottom, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {52, "WID_COMPOSITION", "UICompositionWnd", -1, 34, 34, {C::Fixed, 0, 0}, {C::Fixed, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {53, "WID_PARTY_SETTING", "UIPartySettingWnd", -1, -1, -1, {C::CentreX, 200, 0}, {C::ScaleY, 120, 0}, F::Member, LAYOUT_PARTY_SETTING, -1, 0, 0},
    {55, "WID_SKILL_NAME_CHANGE", "UISkillNameChangeWnd", -1, 280, 48, {C::CentreX, 185, 0}, {C::CentreY, 180, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {56, "WID_NPC_EDIT_DIALOG", "UINpcEditDialogWnd", -1, 176, 46, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {58, "WID_NOTIFY_ITEM_OBTAIN", "UINotifyItemObtainWnd", -1, 180, 32, {C::CentreX, 220, 0}, {C::Fixed, 75, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {59, "WID_GUILD", "", -1, -1, -1, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Special, LAYOUT_NONE, -1, 0, 0},
    {60, "WID_GUILD_INFO_MANAGE", "UIGuildInfoManageWnd", -1, 400, 317, {C::ScaleX, 0, 0}, {C::Fixed, 147, 0}, F::Member, LAYOUT_GUILD, -1, 0, 0},
    {61, "WID_GUILD_MEMBER_MANAGE", "UIGuildMemberManageWnd", -1, 400, 317, {C::ScaleX, 0, 0}, {C::Fixed, 147, 0}, F::Member, LAYOUT_GUILD, -1, 0, 0},
    {62, "WID_GUILD_POSITION_MANAGE", "UIGuildPositionManageWnd", -1, 400, 317, {C::ScaleX, 0, 0}, {C::Fixed, 147, 0}, F::Member, LAYOUT_GUILD, -1, 0, 0},
    {63, "WID_GUILD_SKILL", "UIGuildSkillWnd", -1, 400, 317, {C::ScaleX, 0, 0}, {C::Fixed, 147, 0}, F::Member, LAYOUT_GUILD, -1, 0, 0},
    {64, "WID_GUILD_BANISHED_MEMBER", "UIGuildBanishedMemberWnd", -1, 400, 317, {C::ScaleX, 0, 0}, {C::Fixed, 147, 0}, F::Member, LAYOUT_GUILD, -1, 0, 0},
    {65, "WID_GUILD_NOTICE", "UIGuildNoticeWnd", -1, 400, 317, {C::ScaleX, 0, 0}, {C::Fixed, 147, 0}, F::Member, LAYOUT_GUILD, -1, 0, 0},
    {66, "WID_GUILD_TOTAL_INFO", "UIGuildTotalInfoWnd", -1, 400, 317, {C::ScaleX, 0, 0}, {C::Fixed, 147, 0}, F::Member, LAYOUT_GUILD, -1, 0, 0},
    {68, "WID_FRIEND_OPTION", "UIFriendOptionWnd", -1, 213, 90, {C::CentreX, 200, 0}, {C::ScaleY, 120, 0}, F::Member, LAYOUT_FRIEND_OPTION, -1, 0, 0},
    {69, "WID_MESSENGER_TAB", "", -1, -1, -1, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Special, LAYOUT_NONE, -1, 0, 0},
    {70, "WID_JOIN_GUILD_ACCEPT", "UIJoinGuildAcceptWnd", -1, 280, 120, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {72, "WID_ALLY_GUILD_ACCEPT", "UIAllyGuildAcceptWnd", -1, 280, 120, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {73, "WID_ITEM_IDENTIFY", "UIItemIdentifyWnd", -1, 200, 200, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_ITEM_IDENTIFY, -1, 0, 0},
    {74, "WID_ITEM_COMPOSITION", "UIItemCompositionWnd", -1, 200, 200, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_ITEM_COMPOSITION, -1, 0, 0},
    {75, "WID_GUILD_LEAVE_REASON_DESC", "UIGuildLeaveReasonDescWnd", -1, 280, 80, {C::CentreX, 200, 0}, {C::ScaleY, 120, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {76, "WID_GUILD_BAN_REASON_DESC", "UIGuildBanReasonDescWnd", -1, 280, 80, {C::CentreX, 200, 0}, {C::ScaleY, 120, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {77, "WID_MONSTER_INFO", "UIMonsterInfoWnd", -1, 400, 200, {C::Fixed, 0, 0}, {C::Fixed, 0, 0}, F::New, LAYOUT_NONE, -1, 0, 0},
    {78, "WID_ILLUST", "UIIllustWnd", -1, 4, 4, {C::CentreX, 200, 0}, {C::ScaleY, 120, 0}, F::Member, LAYOUT_NONE, 2, 0, ROW_INSERT_BOTTOM | ROW_LAYER_CREATE_ONLY},
    {79, "WID_MAKE_TARGET_LIST", "UIMakeTargetListWnd", -1, 280, 150, {C::CentreX, 185, 0}, {C::ScaleY, 300, -60}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {80, "WID_MAKE_TARGET_PROCESS", "UIMakeTargetProcessWnd", -1, 280, 150, {C::CentreX, 185, 0}, {C::ScaleY, 300, -60}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {81, "WID_MAKE_TARGET_RESULT", "UIMakeTargetResultWnd", -1, 280, 120, {C::CentreX, 185, 0}, {C::ScaleY, 300, -60}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {82, "WID_COMBINED_CARD_ITEM_COLLECTION", "UICombinedCardItemCollectionWnd", -1, 280, 120, {C::CentreX, 185, 0}, {C::ScaleY, 300, 0}, F::Member, LAYOUT_COMBINED_CARD_ITEM_COLLECTION, -1, 0, 0},
    {84, "WID_TALKBOX_TRAP_INPUT", "UITalkboxTrapInputWnd", -1, 280, 120, {C::CentreX, 185, 0}, {C::ScaleY, 300, -60}, F::New, LAYOUT_NONE, -1, 0, 0},
    {85, "WID_KEY_STROKE", "UIKeyStrokeWnd", -1, 60, 18, {C::CentreX, 185, 0}, {C::ScaleY, 300, -60}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {86, "WID_EMOTION", "UIEmotionWnd", -1, 375, 260, {C::CentreX, 185, 0}, {C::ScaleY, 300, -60}, F::Member, LAYOUT_EMOTION, -1, 0, 0},
    {87, "WID_EMOTION_LIST", "UIEmotionListWnd", -1, 246, 330, {C::CentreX, 185, 0}, {C::ScaleY, 400, -60}, F::Member, LAYOUT_EMOTION_LIST, -1, 0, 0},
    {88, "WID_PET_INFO", "UIPetInfoWnd", -1, 280, 160, {C::CentreX, 185, 0}, {C::ScaleY, 400, -60}, F::Member, LAYOUT_PET_INFO, -1, 0, 0},
    {90, "WID_PET_EGG_LIST", "UIPetEggListWnd", -1, 200, 200, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {91, "WID_PET_TAMING_DECEIVE", "UIPetTamingDeceiveWnd", -1, 196, 256, {C::HalfW, -98, 0}, {C::HalfH, -128, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {93, "WID_NOTICE", "UINoticeWnd", -1, 600, 400, {C::CentreX, 33, 0}, {C::CentreY, 40, 0}, F::New, LAYOUT_NONE, -1, 0, 0},
    {94, "WID_MAKING_ARROW_LIST", "UIMakingArrowListWnd", -1, 200, 200, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {95, "WID_SELECT_CART", "UISelectCartWnd", -1, 385, 98, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {99, "WID_SPELL_LIST", "UISpellListWnd", -1, 200, 200, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {100, "WID_NPC_TEXT_EDIT_DIALOG", "UINpcTextEditDialogWnd", -1, 346, 46, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {101, "WID_GRAFFI_STRBOX", "UIGraffiStrboxWnd", -1, 280, 120, {C::CentreX, 185, 0}, {C::ScaleY, 300, -60}, F::New, LAYOUT_NONE, -1, 0, 0},
    {103, "WID_PROHIBIT_LIST", "UIProhibitListWnd", -1, 500, 400, {C::CentreX, 100, 0}, {C::ScaleY, 100, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {104, "WID_COUPLE_ACCEPT", "UICoupleAcceptWnd", -1, 280, 120, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {105, "WID_BABY_ACCEPT", "UIBabyAcceptWnd", -1, 280, 120, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {106, "WID_BOOK", "UIBookWnd", -1, 600, 420, {C::CentreX, 0, 0}, {C::ScaleY, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {107, "WID_ITEM_REPAIR", "UIItemRepairWnd", -1, 280, 150, {C::CentreX, 185, 0}, {C::ScaleY, 300, -60}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {109, "WID_JOIN_FRIEND_ACCEPT", "UIJoinFriendAcceptWnd", -1, 280, 120, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {110, "WID_BABY_ACCEPT2", "UIBabyAcceptWnd2", -1, 280, 120, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {111, "WID_WEAPON_REFINE", "UIWeaponRefineWnd", -1, 280, 150, {C::CentreX, 185, 0}, {C::ScaleY, 300, -60}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {112, "WID_COMMAND_LIST", "UICommandListWnd", -1, 250, 200, {C::CentreX, 400, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {113, "WID_HOMUN_INFO", "UIHomunInfoWnd", -1, 280, 208, {C::CentreX, 185, 0}, {C::ScaleY, 400, -60}, F::Member, LAYOUT_HOMUN_INFO, -1, 0, 0},
    {114, "WID_SKILL_LIST", "UISkillListWnd", -1, 280, 120, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_HOMUN_SKILL_LIST, -1, 0, ROW_SHOW_FIELD},
    {116, "WID_AUTO_MESSAGE", "UIAutoMessageWnd", -1, 280, 48, {C::CentreX, 185, 0}, {C::CentreY, 180, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {119, "WID_STAR_PLACE_ACCEPT", "UIStarPlaceAcceptWnd", -1, 280, 120, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {125, "WID_MER_INFO", "UIMerInfoWnd", -1, 280, 180, {C::CentreX, 185, 0}, {C::ScaleY, 400, -60}, F::Member, LAYOUT_MER_INFO, -1, 0, 0},
    {126, "WID_SKILL_LIST2", "UISkillListWnd", -1, 280, 120, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_MERC_SKILL_LIST, -1, 0, ROW_SHOW_FIELD},
    {127, "WID_SEL_CHAR_FOR_U_SERVER", "UISelCharForUServerWnd", -1, -1, -1, {C::MidX, 0, 0}, {C::MidY, 0, 0}, F::New, LAYOUT_NONE, -1, 0, 0},
    {128, "WID_CHANGE_NAME", "UIChangeNameWnd", -1, 184, 105, {C::CentreX, 260, 0}, {C::CentreY, 180, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {129, "WID_REBIRTH", "UIRebirthWnd", -1, 280, 143, {C::CentreX, 185, 0}, {C::ScaleY, 300, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {130, "WID_SUB_CHAT_HIS1", "UISubChatHisWnd", -1, 300, 95, {C::None, 0, 0}, {C::None, 0, 0}, F::Member, LAYOUT_SUB_CHAT_ST, -1, 0, ROW_HIDDEN | ROW_HIDE_ON_CREATE | ROW_HIDE_ON_REUSE},
    {131, "WID_SUB_CHAT_HIS2", "UISubChatHisWnd", -1, 300, 95, {C::None, 0, 0}, {C::None, 0, 0}, F::Member, LAYOUT_SUB_CHAT_BT, -1, 0, ROW_HIDDEN | ROW_HIDE_ON_CREATE | ROW_HIDE_ON_REUSE},
    {132, "WID_BATTLE_MSG_OPTION", "UIBattleMsgOptionWnd", -1, 280, 200, {C::CentreX, 400, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {133, "WID_SUB_CHAT_MINI", "UISubChatMiniWnd", -1, 5, 5, {C::None, 0, 0}, {C::None, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {137, "WID_MEMORIAL_DUN", "UIMemorialDunWnd", -1, 200, 150, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {138, "WID_YOUR_ITEM", "UIYourItemWnd", -1, 280, 120, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {139, "WID_EQUIP2", "UIEquipWnd", -1, 280, 167, {C::CentreX, 185, 0}, {C::ScaleY, 300, 0}, F::Member, LAYOUT_NONE, -1, 0, ROW_SNAP},
    {140, "WID_VQ_MAP", "UIVqMapWnd", -1, -1, -1, {C::Fixed, 0, 0}, {C::Fixed, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {143, "WID_NOTIFY_QUEST", "UINotifyQuestWnd", -1, 43, 43, {C::FromRight, 194, 0}, {C::Fixed, 200, 0}, F::Member, LAYOUT_NONE, 3, 0, ROW_LAYER_ON_REUSE},
    {146, "WID_ITEM_STORE_SUB1", "UIItemStoreSubWnd", -1, 140, 145, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {147, "WID_ITEM_STORE_SUB2", "UIItemStoreSubWnd", -1, 140, 145, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {148, "WID_ITEM_STORE_SUB3", "UIItemStoreSubWnd", -1, 140, 145, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {149, "WID_ITEM_STORE_SUB4", "UIItemStoreSubWnd", -1, 140, 145, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {150, "WID_ITEM_STORE_SUB5", "UIItemStoreSubWnd", -1, 140, 145, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {151, "WID_ITEM_STORE_SUB6", "UIItemStoreSubWnd", -1, 140, 145, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {152, "WID_ITEM_STORE_SUB7", "UIItemStoreSubWnd", -1, 140, 145, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {153, "WID_ITEM_STORE_FIND", "UIItemStoreFindWnd", -1, 140, 145, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_ITEM_STORE_FIND, -1, 0, 0},
    {155, "WID_ESC_OPTION", "UIEscOptionWnd", -1, 280, 143, {C::CentreX, 185, 0}, {C::ScaleY, 300, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {156, "WID_HOT_KEY", "UIHotKeyWnd", -1, -1, -1, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Extra, LAYOUT_NONE, -1, 0, 0},
    {157, "WID_ENTRY_QUEUE", "UIEntryQueueWnd", -1, 350, 350, {C::None, 0, 0}, {C::None, 0, 0}, F::Id, LAYOUT_BATTLEFIELD, -1, 0, 0},
    {158, "WID_EXTRA_158", "", -1, -1, -1, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Extra, LAYOUT_NONE, -1, 0, 0},
    {159, "WID_QUIK_SLOT", "UIQuikSlotWnd", -1, -1, -1, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Extra, LAYOUT_NONE, -1, 0, 0},
    {160, "WID_ITEM_SHOP2", "UIItemShopWnd2", -1, 280, 120, {C::Fixed, 0, 0}, {C::Fixed, 200, 0}, F::Member, LAYOUT_ITEM_SHOP, -1, 0, 0},
    {161, "WID_ITEM_SELL2", "UIItemSellWnd2", -1, 280, 120, {C::Fixed, 300, 0}, {C::Fixed, 200, 0}, F::Member, LAYOUT_ITEM_SELL, -1, 0, 0},
    {163, "WID_MIX_ACCEPT", "UIMixAcceptWnd", -1, 280, 120, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {164, "WID_SEEK_PARTY", "UISeekPartyWnd", -1, 152, 199, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_BOOKING, -1, 0, 0},
    {165, "WID_EXTRA_165", "", -1, -1, -1, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Extra, LAYOUT_NONE, -1, 0, 0},
    {166, "WID_EXTRA_166", "", -1, -1, -1, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Extra, LAYOUT_NONE, -1, 0, 0},
    {167, "WID_EXTRA_167", "", -1, -1, -1, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Extra, LAYOUT_NONE, -1, 0, 0},
    {168, "WID_SEEK_PARTY_MB", "UISeekPartyMBWnd", -1, 360, 350, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_BOOKING_MB, -1, 0, 0},
    {169, "WID_SEEK_PARTY_LIST", "UISeekPartyListWnd", -1, 550, 350, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_BOOKING_LIST, -1, 0, 0},
    {170, "WID_JOB_LIST", "UIJobListWnd", -1, 152, 199, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_BOOKING_MB_CHECK, -1, 0, ROW_ONCE},
    {173, "WID_PARTY_BOOKING_HELP", "UIPartyBookingHelpWnd", -1, 320, 199, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_NONE, -1, 0, ROW_ONCE},
    {174, "WID_BUYING_STORE_MAKE", "UIMerchantShopMakeWnd", 1, 360, 289, {C::CentreX, 185, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_BUYING_STORE_MAKE, -1, 0, 0},
    {175, "WID_BUYING_STORE_MIRROR_ITEM", "UIMerchantMirrorItemWnd", 1, 280, 120, {C::CentreX, 0, 0}, {C::ScaleY, 120, 0}, F::Member, LAYOUT_BUYING_STORE_MIRROR_ITEM, -1, 0, 0},
    {176, "WID_BUYING_STORE_ITEM_MY_SHOP", "UIMerchantItemMyShopWnd", 1, 280, 120, {C::Fixed, 0, 0}, {C::Fixed, 200, 0}, F::Member, LAYOUT_BUYING_STORE_ITEM_MY_SHOP, -1, 0, 0},
    {177, "WID_BUYING_STORE_ITEM_SHOP", "UIMerchantItemShopWnd", 1, 350, 120, {C::Fixed, 0, 0}, {C::Fixed, 200, 0}, F::Member, LAYOUT_BUYING_STORE_ITEM_SHOP, -1, 0, 0},
    {178, "WID_BUYING_STORE_ITEM_SELL", "UIMerchantItemPurchaseWnd", 1, 280, 120, {C::Fixed, 300, 0}, {C::Fixed, 200, 0}, F::Member, LAYOUT_BUYING_STORE_ITEM_SELL, -1, 0, 0},
    {179, "WID_BUYING_STORE_MIRROR_SELL_LIST", "UIMerchantMirrorItemWnd", 2, 280, 120, {C::Fixed, 300, 0}, {C::Fixed, 0, 0}, F::Member, LAYOUT_BUYING_STORE_MIRROR_SELL_LIST, -1, 0, 0},
    {180, "WID_LOGIN_OTP", "UILoginOTPWnd", -1, 280, 142, {C::CentreX, 185, 0}, {C::ScaleY, 300, 0}, F::New, LAYOUT_NONE, -1, 0, 0},
    {181, "WID_SERACH_STORE_INFO", "UISerachStoreInfoWnd", -1, -1, -1, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Extra, LAYOUT_NONE, -1, 0, 0},
    {182, "WID_BUTTONS_OF_BASIC", "UIButtonsOfBasicWnd", -1, -1, -1, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Extra, LAYOUT_NONE, -1, 0, 0},
    {183, "WID_EXTRA_183", "", -1, -1, -1, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Extra, LAYOUT_NONE, -1, 0, 0},
    {184, "WID_N_CASH", "UInCashWnd", -1, 640, 540, {C::CentreX, 0, 0}, {C::ScaleY, 30, 0}, F::Member, LAYOUT_N_CASH, -1, 0, ROW_SNAP},
    {186, "WID_SELECT_REPLAY_DATA", "UISelectReplayDataWnd", -1, 280, 311, {C::CentreX, 320, -140}, {C::CentreY, 240, -160}, F::New, LAYOUT_NONE, -1, 0, 0},
    {187, "WID_REPLAY_CONTROL", "UIReplayControlWnd", -1, 197, 138, {C::ScaleX, 640, -197}, {C::ScaleY, 480, -138}, F::Member, LAYOUT_NONE, 0, 0, ROW_ONCE | ROW_HIDDEN | ROW_LAYER_CREATE_ONLY},
    {190, "WID_N_CASH_CALL", "UInCash_CallWnd", -1, 43, 43, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {191, "WID_EXTRA_191", "", -1, -1, -1, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Extra, LAYOUT_NONE, -1, 0, 0},
    {196, "WID_COLLECTION_SYSTEM", "CUICollectionSystemWnd", -1, 196, 256, {C::HalfW, -98, 0}, {C::HalfH, -128, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {198, "WID_REPLAY_REC_CONTROL", "UIReplayRECControlWnd", 1, 194, 34, {C::CentreX, 259, 0}, {C::CentreY, 230, 0}, F::Member, LAYOUT_REPLAY_REC_CONTROL, -1, 0, ROW_ONCE | ROW_HIDDEN},
    {199, "WID_SECOND_PASSWORD_INPUT", "UISecondPasswordInputWnd", -1, 540, 365, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {200, "WID_SECOND_PASSWORD_EDIT", "UISecondPasswordEditWnd", -1, 540, 365, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {201, "WID_MONSTER_DISPLAY", "UIMonsterDisplayWnd", -1, 100, 150, {C::CentreX, 0, 0}, {C::ScaleY, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {203, "WID_NAVIGATION_V4", "UINavigationV4Wnd", -1, 272, 338, {C::None, 0, 0}, {C::None, 0, 0}, F::Member, LAYOUT_NAVIGATION, -1, 0, ROW_ONCE | ROW_HIDDEN},
    {204, "WID_QUEST_DISPLAY", "UIQuestDisplay", -1, -1, -1, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Member, LAYOUT_QUEST_DISPLAY, 5, 0, ROW_ONCE | ROW_HIDDEN | ROW_LAYER_CREATE_ONLY},
    {207, "WID_PARTY_SETTING2", "UIPartySettingWnd", -1, 130, 220, {C::CentreX, 200, 0}, {C::ScaleY, 120, 0}, F::Member, LAYOUT_PARTY_SETTING, -1, 0, 0},
    {208, "WID_PARTY_INVITATION_TO", "UIPartyInvitationToWnd", -1, 150, 100, {C::CentreX, 200, 0}, {C::ScaleY, 120, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {209, "WID_ENTRY_QUEUE_STAND_BY", "UIEntryQueueStandByWnd", -1, -1, -1, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, 0},
    {210, "WID_ENTRY_QUEUE_REQUEST", "UIEntryQueueRequestWnd", -1, -1, -1, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, 0},
    {211, "WID_ENTRY_QUEUE_HELP", "UIEntryQueueHelpWnd", -1, 100, 100, {C::None, 0, 0}, {C::None, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, 0},
    {212, "WID_GUILD_HELPER", "UIGuildHelperWnd", -1, 200, 100, {C::CentreX, 220, 0}, {C::CentreY, 120, 0}, F::Member, LAYOUT_GUILD_HELPER, -1, 0, 0},
    {213, "WID_CREATE_GUILD", "UICreateGuildWnd", 0, 150, 100, {C::CentreX, 200, 0}, {C::CentreY, 120, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {214, "WID_GUILD_TIP", "UIGuildTipWnd", -1, 330, 230, {C::None, 0, 0}, {C::None, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {215, "WID_CREATE_GUILD2", "UICreateGuildWnd", 1, 150, 100, {C::CentreX, 200, 0}, {C::CentreY, 120, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {227, "WID_MERGE_ITEM", "CMergeItemWnd", -1, 1, 1, {C::HalfW, 0, 0}, {C::HalfH, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_AS_IS},
    {229, "WID_NAVIGATION_HELP", "UINavigationHelpWnd", -1, 310, 200, {C::Fixed, 100, 0}, {C::Fixed, 100, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_ONCE},
    {230, "WID_MERCHANT_ITEM_PURCHASE_MSG", "UIMerchantItemPurchaseMSGWnd", -1, 300, 150, {C::MidX, 0, 0}, {C::MidY, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, 0},
    {234, "WID_ITEM_COLLECTION_COMPARISON", "UIItemCollection_ComparisonWnd", -1, 280, 120, {C::None, 0, 0}, {C::None, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, ROW_MSG34_ZERO | ROW_LAYOUT_ON_REUSE},
    {237, "WID_CLAN_INFO_MANAGE", "UIClanInfoManageWnd", -1, 400, 317, {C::ScaleX, 0, 0}, {C::Fixed, 147, 0}, F::Member, LAYOUT_CLAN, -1, 0, 0},
    {250, "WID_COMBINED_CARD_ITEM_COLLECTION_COMPARISON", "UICombinedCardItemCollection_ComparisonWnd", -1, 280, 120, {C::CentreX, 185, 0}, {C::ScaleY, 300, 0}, F::Member, LAYOUT_COMBINED_CARD_ITEM_COLLECTION, -1, 0, 0},
    {253, "WID_GUILD_STORAGE_LOG", "UIGuild_Storage_Log", -1, 400, 250, {C::HalfW, -300, 0}, {C::HalfH, -225, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {254, "WID_PARA_ITEM_SHOP", "UIParaItemShopWnd", -1, 280, 120, {C::Fixed, 0, 0}, {C::Fixed, 200, 0}, F::Member, LAYOUT_ITEM_SHOP, -1, 0, 0},
    {255, "WID_PARA_ITEM_PURCHASE", "UIParaItemPurchaseWnd", -1, 280, 120, {C::Fixed, 300, 0}, {C::Fixed, 200, 0}, F::Member, LAYOUT_ITEM_PURCHASE, -1, 0, 0},
    {256, "WID_PARA_RESULT", "UIParaResultWnd", -1, 280, 120, {C::Fixed, 300, 0}, {C::Fixed, 200, 0}, F::Member, LAYOUT_NONE, -1, 0, ROW_MSG34_ZERO},
    {257, "WID_MERCHANT_ITEM_LOG", "UIMerchantItemLogWnd", 0, 450, 152, {C::Fixed, 0, 0}, {C::Fixed, 200, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_AS_IS | ROW_HIDDEN | ROW_HIDE_ON_CREATE},
    {258, "WID_MERCHANT_ITEM_LOG2", "UIMerchantItemLogWnd", 1, 450, 152, {C::Fixed, 0, 0}, {C::Fixed, 200, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_AS_IS | ROW_HIDDEN | ROW_HIDE_ON_CREATE},
    {259, "WID_SECOND_COSTUME", "UISecondCostumeWnd", -1, 395, 205, {C::CentreX, 200, 0}, {C::ScaleY, 200, 46}, F::Id, LAYOUT_NONE, -1, 0, ROW_AS_IS},
    {260, "WID_COMBO_BOX_ID", "UIComboBoxIDWnd", -1, 16, 16, {C::CentreX, 200, 0}, {C::ScaleY, 300, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {261, "WID_PET_EVOLUTION", "UIPetEvolutionWnd", -1, 290, 400, {C::MidX, 0, 0}, {C::MidY, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, 0},
    {262, "WID_OPEN_MAIL_BOX", "UIOpenMailBoxWnd", -1, 43, 43, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {263, "WID_RODEX_INBOX", "UIRodexInboxWnd", -1, 309, 416, {C::CentreX, 100, 0}, {C::ScaleY, 100, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {264, "WID_RODEX_COMPOSE", "UIRodexComposeWnd", -1, 300, 333, {C::CentreX, 120, 0}, {C::ScaleY, 120, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {265, "WID_RODEX_CONTENTS", "UIRodexContentsWnd", -1, 300, 400, {C::CentreX, 120, 0}, {C::ScaleY, 120, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {267, "WID_MILEAGE", "UIMileageWnd", -1, -1, -1, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, 0},
    {268, "WID_OPEN_ROULLETTE", "UIOpenRoulletteWnd", -1, 43, 43, {C::FromRight, 187, 0}, {C::Fixed, 71, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {269, "WID_ROULLETTE", "UIRoulletteWnd", -1, 640, 497, {C::HalfW, -320, 0}, {C::HalfH, -240, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {270, "WID_ACHIEVEMENT", "UIAchievementWnd", -1, 750, 468, {C::MidX, 0, 0}, {C::MidY, 0, 0}, F::Id, LAYOUT_NONE, -1, 468, ROW_SHOW_CREATE_ONLY},
    {271, "WID_ACH_TRACING", "UIAchTracingWnd", -1, 300, 150, {C::FromRight, 350, 0}, {C::MidY, 0, 0}, F::Id, LAYOUT_ACH_TRACING, 5, 0, ROW_AS_IS | ROW_LAYER_CREATE_ONLY},
    {273, "WID_MINI_MAP", "UIMiniMapWnd", -1, -1, -1, {C::None, 0, 0}, {C::None, 0, 0}, F::Member, LAYOUT_MINIMAP, -1, 0, ROW_ONCE},
    {274, "WID_EDITCTRL", "UIEditctrlWnd", -1, 250, 42, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, ROW_ONCE},
    {275, "WID_BANK_NEW", "UIBank_NewWnd", -1, 280, 153, {C::HalfW, -140, 0}, {C::HalfH, -77, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {276, "WID_ROUND_BOX_TOOLTIP", "UIRoundBoxTooltipWnd", -1, 100, 200, {C::CentreX, 185, 0}, {C::ScaleY, 300, -120}, F::Id, LAYOUT_NONE, -1, 0, 0},
    {277, "WID_NEW_SELECT_CHAR", "UINewSelectCharWnd", -1, -1, -1, {C::MidX, 0, 0}, {C::MidY, 0, 0}, F::New, LAYOUT_NONE, -1, 0, 0},
    {278, "WID_NEW_MAKE_CHAR", "UINewMakeCharWnd", -1, 794, 422, {C::MidX, 0, 0}, {C::MidY, 0, -70}, F::New, LAYOUT_NONE, -1, 0, 0},
    {281, "WID_STYLING_SHOP", "UIStylingShopWnd", -1, 400, 250, {C::MidX, 0, 0}, {C::MidY, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, 0},
    {282, "WID_CONNECT_TWITTER", "UIConnectTwitterWnd", -1, 318, 382, {C::MidX, 0, 0}, {C::MidY, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_HIDDEN | ROW_AS_IS},
    {283, "WID_CONTROL_RECT", "UIControlRectWnd", -1, -1, -1, {C::None, 0, 0}, {C::None, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_HIDDEN | ROW_AS_IS},
    {284, "WID_CAPTCHA_REGISTER", "UICaptchaRegisterWnd", -1, 290, 211, {C::MidX, 0, 0}, {C::MidY, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {285, "WID_MACRO_DETECTOR", "UIMacroDetectorWnd", -1, 340, 312, {C::MidX, 0, 0}, {C::MidY, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {286, "WID_MACRO_REPORTER", "UIMacroReporterWnd", -1, 209, 308, {C::FromRight, 259, 0}, {C::MidY, 0, 0}, F::Member, LAYOUT_MACRO_REPORT, -1, 0, ROW_LAYOUT_ON_REUSE},
    {287, "WID_MACRO_USER_INFO", "UIMacroUserInfoWnd", -1, 200, 37, {C::MidX, 0, 0}, {C::MidY, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {288, "WID_CAPTCHA_PREVIEW", "UICaptchaPreviewWnd", -1, 220, 90, {C::MidX, 0, 0}, {C::MidY, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {289, "WID_VIEW_CAMERA_INFO", "UIViewCameraInfoWnd", -1, 150, 100, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Id, LAYOUT_NONE, 1, 0, ROW_LAYER_CREATE_ONLY},
    {290, "WID_VORIZA_BOX", "UIVorizaBoxWnd", -1, 400, 250, {C::MidX, 0, 0}, {C::MidY, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_ONCE | ROW_HIDDEN},
    {291, "WID_TRANS_MENU", "UITransMenuWnd", -1, 30, 40, {C::None, 0, 0}, {C::None, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_HIDDEN},
    {293, "WID_RENDER_TARGET", "UIRenderTargetWnd", -1, -1, -1, {C::Fixed, 0, 0}, {C::Fixed, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_ONCE | ROW_HIDDEN},
    {294, "WID_PREVIEW_EQUIP", "UIPreviewEquipWnd", -1, 280, 260, {C::MidX, 0, 0}, {C::MidY, 0, 0}, F::Id, LAYOUT_PREVIEW_EQUIP, -1, 0, ROW_HIDDEN | ROW_AS_IS},
    {295, "WID_REFINING", "UIRefiningWnd", -1, 264, 346, {C::MidX, 0, 0}, {C::MidY, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_HIDDEN | ROW_AS_IS},
    {302, "WID_VORIZA_UPGRADE_BOX", "UIVorizaUpgradeBoxWnd", -1, 400, 250, {C::MidX, 0, 0}, {C::MidY, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_HIDDEN | ROW_AS_IS},
    {303, "WID_HOTKEY_GUIDE", "UIHotkeyGuideWnd", -1, 934, 498, {C::MidX, 0, 0}, {C::MidY, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_HIDDEN | ROW_AS_IS},
    {304, "WID_VIDEO", "UIVideoWnd", -1, -1, -1, {C::Fixed, 0, 0}, {C::Fixed, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_HIDDEN | ROW_AS_IS},
    {305, "WID_GRAPHIC_SETTING", "UIGraphicSettingWnd", -1, 400, 370, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Id, LAYOUT_DETAIL_LEVEL, -1, 0, 0},
    {306, "WID_NAVIGATIONROADICON", "UINavigationroadiconWnd", -1, 158, 102, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_ONCE | ROW_HIDDEN},
    {307, "WID_MENU_ICON", "UIMenuIconWnd", -1, -1, -1, {C::None, 0, 0}, {C::None, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_HIDDEN | ROW_AS_IS},
    {308, "WID_SHOW_WARP", "UIShowWarpWnd", -1, 280, 120, {C::CentreX, 200, 0}, {C::ScaleY, 300, 0}, F::Id, LAYOUT_NONE, -1, 0, 0},
    {309, "WID_ITEM_STORE_SUB8", "UIItemStoreSubWnd", -1, 140, 145, {C::CentreX, 200, 0}, {C::ScaleY, 200, 0}, F::Member, LAYOUT_NONE, -1, 0, 0},
    {314, "WID_NAVIGATION_RUIDE", "UINavigationRuideWnd", -1, 150, 338, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_ONCE | ROW_HIDDEN},
    {315, "WID_TIPBOX", "UITipboxWnd", -1, 480, 365, {C::CentreX, 120, 0}, {C::ScaleY, 120, 0}, F::Id, LAYOUT_NONE, -1, 0, 0},
    {318, "WID_CASH_SHOP", "UICashShopWnd", -1, 723, 540, {C::MidX, 0, 0}, {C::MidY, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_HIDDEN | ROW_AS_IS | ROW_MSG34_ZERO},
    {321, "WID_RENEW_QUEST", "UIRenewQuestWnd", -1, 592, 435, {C::MidX, 0, 0}, {C::MidY, 0, 0}, F::Id, LAYOUT_QUEST, -1, 0, ROW_SNAP | ROW_SHOW_FIELD},
    {322, "WID_RENEW_DETAIL_QUEST_INFO", "UIRenewDetailQuestInfoWnd", -1, 342, 412, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_SNAP},
    {323, "WID_REGISTER_PARTY", "UIRegisterPartyWnd", -1, 220, 215, {C::HalfW, 240, 0}, {C::HalfH, 170, 0}, F::Member, LAYOUT_ADVEN_REGISTER, -1, 0, ROW_HIDDEN | ROW_AS_IS},
    {324, "WID_ADVEN_PARTY_BOARD", "UIAdvenPartyBoardWnd", -1, 480, 340, {C::HalfW, -240, 0}, {C::HalfH, -170, 0}, F::Member, LAYOUT_ADVEN_PARTY_BOARD, -1, 0, ROW_HIDDEN | ROW_AS_IS},
    {325, "WID_RP_IMAGE2", "UIRPImageWnd2", -1, 301, 132, {C::CentreX, 185, 0}, {C::ScaleY, 300, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_HIDDEN | ROW_AS_IS},
    {326, "WID_REQUEST_JOIN_PARTY", "UIRequestJoinPartyWnd", -1, 220, 160, {C::HalfW, -110, 0}, {C::HalfH, -80, 0}, F::Member, LAYOUT_NONE, -1, 0, ROW_HIDDEN | ROW_AS_IS},
    {328, "WID_CHECK_ATTENDANCE", "UICheckAttendanceWnd", -1, 488, 413, {C::MidX, 0, 0}, {C::MidY, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_HIDDEN | ROW_AS_IS},
    {332, "WID_DISCONNECTED_SERVER_MSG", "UIDisconnectedServerMsgWnd", -1, 280, 120, {C::CentreX, 185, 0}, {C::ScaleY, 300, 0}, F::New, LAYOUT_NONE, -1, 0, 0},
    {333, "WID_NOTE", "UINoteWnd", -1, 358, 275, {C::Special, 0, 0}, {C::Special, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_HIDDEN | ROW_AS_IS},
    {334, "WID_BARTERMARKET", "UIBartermarketWnd", -1, 280, 400, {C::Fixed, 0, 0}, {C::Fixed, 200, 0}, F::Id, LAYOUT_ITEM_SHOP, -1, 0, ROW_HIDDEN | ROW_AS_IS},
    {335, "WID_BARTER_ITEM_PURCHASE", "UIBarterItemPurchaseWnd", -1, 280, 120, {C::Fixed, 300, 0}, {C::Fixed, 200, 0}, F::Id, LAYOUT_ITEM_PURCHASE, -1, 0, ROW_HIDDEN | ROW_AS_IS},
    {338, "WID_PRIVATE_AIRPLANE", "UIPrivateAirplaneWnd", -1, 208, 110, {C::MidX, 0, 0}, {C::MidY, 0, 0}, F::Member, LAYOUT_NONE, -1, 0, ROW_HIDDEN},
    {340, "WID_ACCOUNT_LIMITED_TOOL", "UIAccountLimitedToolWnd", -1, 390, 350, {C::HalfW, -195, 0}, {C::HalfH, -175, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_AS_IS},
    {341, "WID_EXPANDED_BARTERMARKET", "UIExpandedBartermarketWnd", -1, 366, 366, {C::Fixed, 200, 0}, {C::Fixed, 200, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_HIDDEN | ROW_AS_IS},
    {342, "WID_EXPANDED_BARTER_ITEM_PURCHASE", "UIExpandedBarterItemPurchaseWnd", -1, 366, 366, {C::Fixed, 586, 0}, {C::Fixed, 200, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_HIDDEN | ROW_AS_IS},
    {343, "WID_GRADE_ENCHANT", "UIGradeEnchantWnd", -1, 400, 330, {C::MidX, 0, -100}, {C::MidY, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_HIDDEN | ROW_AS_IS},
    {345, "WID_APPLY_FOR_PARTY", "UIApplyForPartyWnd", -1, 220, 190, {C::HalfW, 240, 0}, {C::HalfH, -170, 0}, F::Member, LAYOUT_ADVEN_JOIN, -1, 0, ROW_HIDDEN | ROW_AS_IS},
    {346, "WID_REPUTE", "UIReputeWnd", -1, 640, 450, {C::MidX, 0, 0}, {C::MidY, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_HIDDEN | ROW_AS_IS},
    {347, "WID_ENCHANT", "UIEnchantWnd", -1, 690, 470, {C::MidX, 0, 0}, {C::MidY, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_HIDDEN | ROW_AS_IS},
    {348, "WID_ITEM_REFORM", "UIItemReformWnd", -1, 440, 260, {C::MidX, 0, 0}, {C::MidY, 0, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_HIDDEN | ROW_AS_IS},
    {349, "WID_EXP_BAR", "UIExpBar", -1, 1004, 15, {C::MidX, 0, 0}, {C::FromBottom, 15, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_ONCE | ROW_HIDDEN},
    {350, "WID_MAP_NAME", "UIMapNameWnd", -1, 125, 25, {C::FromRight, 145, 0}, {C::Fixed, 159, 0}, F::Id, LAYOUT_NONE, -1, 0, 0},
    {351, "WID_QUIL_NEW_DIALOG", "UIQuilNew_DialogWnd", -1, -1, -1, {C::None, 0, 0}, {C::None, 0, 0}, F::Id, LAYOUT_NONE, 1, 0, ROW_LAYER_ON_REUSE},
    {355, "WID_RENEW_QUEST_HELP", "UIRenewQuestHelpWnd", -1, 310, 387, {C::Fixed, 100, 0}, {C::Fixed, 100, 0}, F::Id, LAYOUT_NONE, -1, 0, ROW_ONCE | ROW_HIDDEN},
    {357, "WID_CHOICE_PACKAGE_ITEM_BOX", "CChoicePackageItemBoxWnd", -1, 387, 283, {C::CentreX, 50, 0}, {C::ScaleY, 50, 0}, F::New, LAYOUT_NONE, -1, 0, 0},
};
// clang-format on

} // namespace

const UIWindowIdRow* UIWindowIdTable::Rows()
{
    return kRows;
}

int UIWindowIdTable::Count()
{
    return static_cast<int>(std::size(kRows));
}

const UIWindowIdRow* UIWindowIdTable::Find(int id)
{
    const auto* end = std::end(kRows);
    const auto* it = std::lower_bound(std::begin(kRows), end, id,
                                      [](const UIWindowIdRow& row, int key) { return row.id < key; });
    return it != end && it->id == id ? it : nullptr;
}

int UIWindowIdTable::Place(const UIPlaceRule& r, int W, int H, int w, int h)
{
    switch (r.kind)
    {
    case C::Fixed:
        return r.a;
    case C::CentreX:
        return r.a + (W - 640) / 2 + r.b;
    case C::CentreY:
        return r.a + (H - 480) / 2 + r.b;
    case C::ScaleX:
        return r.a * W / 640 + r.b;
    case C::ScaleY:
        return r.a * H / 480 + r.b;
    case C::HalfW:
        return W / 2 + r.a;
    case C::HalfH:
        return H / 2 + r.a;
    case C::FromRight:
        return W - r.a;
    case C::FromBottom:
        return H - r.a;
    case C::MidX:
        return (W - w) / 2 + r.b;
    case C::MidY:
        return (H - h) / 2 + r.b;
    case C::AlignRight:
        return W - w;
    case C::AlignBottom:
        return H - h;
    default:
        return 0;
    }
}
