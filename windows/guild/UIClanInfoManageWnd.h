#pragma once

#include "windows/guild/UIClanWnd.h"

#include <string>

class CBitmapRes;
class UIStaticText;

// The clan window (window 237): the player's clan from the clan record, read-only: name,
// level, master, members online, territory, the clan's illustration and emblem (fixed
// pictures when the clan's own are missing) and up to three allied and hostile clans.
class UIClanInfoManageWnd : public UIClanWnd
{
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 317;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    int ClanOperation() override { return 0; }

    // The clan's own picture of the kind ("clan_emblem", "clan_illust") and id, or null.
    static const CBitmapRes* ClanPicture(const char* kind, int clanId);
    // The territory as shown: a name longer than 4 characters has its first ".gat" made
    // ".rsw" and is looked up as a map display name.
    static std::string TerritoryName(const std::string& mapName);
    const CBitmapRes* Emblem() const { return m_emblem; }

private:
    void LoadEmblem();

    UIStaticText* m_header = nullptr;
    const CBitmapRes* m_emblem = nullptr;
};
