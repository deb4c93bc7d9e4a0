#pragma once

#include "foundation/data/ITEM_RECORD.h"

#include <cstdint>
#include <string>

class CBitmapRes;
class CGameMode;
class CLuaBridge;
class UIBitmapButton;
class UIWindow;

// The Voriza boxes' classes (the box 290 and the upgrade box 302) and what they and their
// ingredient lists share: the pictures' folder, the composed item names, the card and
// enchant warning, the notices, the drags and the item description.
class VorizaWindows
{
public:
    static constexpr const char* kFolder = "voriza\\";
    // The drag kinds of a box slot and of a list row.
    static constexpr int kSlotDrag = 26;
    static constexpr int kRowDrag = 27;
    static constexpr int kNoticeMsg = 111;
    static constexpr uint32_t kNoticeMs = 3000;
    static constexpr uint32_t kListBackground = 0xFFF7F7FF;

    static void RegisterWindowClasses();
    // The random box packets reach the boxes: the box item and the end of a wait.
    static void InstallHooks();

    static std::string Picture(const char* name);
    static const CBitmapRes* Bitmap(const char* name);
    // The item's display name, with its number of random options for an identified item
    // that has some.
    static std::string ComposedName(const ITEM_RECORD& item);
    // Equipment with cards or an enchantment in its first slots (not for the reserved ids
    // or named items).
    static bool HasCardsOrEnchant(const ITEM_RECORD& item);
    // Items a box never takes: a pet egg that holds a pet, a stack of the swap set.
    static bool Refused(const ITEM_RECORD& item);
    // A notice on the open box window (its message 111).
    static void Notice(int windowId, const std::string& text);
    static CGameMode* GameMode();
    static void StartDrag(int kind, const ITEM_RECORD& item, int count);
    static void EndDrag();
    static void Describe(const ITEM_RECORD& item);
    static void Balloon(const UIWindow& window, int dx, int dy, const std::string& text);
    static CLuaBridge* Lua();
    // A button of the folder's "_out", "_over", "_press" and "_dis" pictures, placed,
    // given its id and added to the window.
    static UIBitmapButton* AddButton(UIWindow& parent, const char* base, int x, int y, int id);
    // The notice at the bottom of a box while it is younger than three seconds.
    static void DrawNotice(UIWindow& box, const std::string& text, uint32_t since);
    // The packet of one id alone, sent when a box closes.
    static void SendClose(uint16_t id);
};
