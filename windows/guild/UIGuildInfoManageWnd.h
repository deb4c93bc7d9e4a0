#pragma once

#include "windows/guild/UIGuildWnd.h"

#include <string>
#include <utility>
#include <vector>

class UIBitmapButton;
class UIListBoxAgit;
class UIListBoxAgitMenu;

// The guild information tab (window 60): name, level, master, member counts, territory,
// experience, the emblem, the allied and hostile guilds and the castles the guild holds.
// The master also changes the emblem (a picture of the client's "emblem" folder, 24 x 24
// and at most 51,200 bytes), starts the disbanding and ends alliances and hostilities
// from the relation lists' menu. A right click on a castle opens its two-row menu: move
// there after a confirmation, or ask for its defence and commerce.
class UIGuildInfoManageWnd : public UIGuildWnd
{
public:
    static constexpr int kEmblemButtonId = 273;
    static constexpr int kDisbandButtonId = 444;
    static constexpr int kCastleListId = 553;
    static constexpr int kCastleMenuId = 554;
    static constexpr int kEmblemSide = 24;
    static constexpr int kEmblemMaxBytes = 51200;
    static constexpr int kMaxRelationRows = 3;

    int GetTabIndex() const override { return 0; }
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    // Draws the tab again every frame while the emblem it shows is animated.
    void OnProcess() override;
    void OnLBtnDown(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Fills the castle list from the guild's castle ids; a castle without a name is left
    // out, and the row-to-castle map keeps the rows on their own castles.
    void FillCastleList();
    void HideCastleMenu();
    // The castle menu's action for a row: 0 move (after the confirmation), 1 ask values.
    void RunCastleAction(int row);
    // The emblem file names found in the client's "emblem" folder (.bmp, then .gif).
    const std::vector<std::string>& EmblemFiles() const { return m_emblemFiles; }
    // Checks the chosen emblem and hands it to the uploader; the message box says why not.
    void UploadEmblem(int index);

    UIBitmapButton* EmblemButton() const { return m_emblemButton; }
    UIBitmapButton* DisbandButton() const { return m_disbandButton; }
    UIListBoxAgit* CastleList() const { return m_castleList; }
    UIListBoxAgitMenu* CastleMenu() const { return m_castleMenu; }
    const std::vector<int>& CastleRowIds() const { return m_castleRowIds; }
    int SelectedAlly() const { return m_selectedAlly; }
    int SelectedEnemy() const { return m_selectedEnemy; }
    const std::vector<std::pair<std::string, int>>& MenuEntries() const { return m_menuEntries; }

private:
    void PlaceMasterButtons();
    void ChooseEmblem();
    void OpenRelationMenu();
    void CancelRelation(int entry);
    // The n-th relation of the kind in list order; null past the end.
    static const void* RelationAt(int kind, int n, int* guildId);
    static int CountRelations(int kind);

    int m_guildId = 0;
    // Whether the emblem the last drawing showed is animated.
    bool m_emblemAnimated = false;
    int m_selectedAlly = -1;
    int m_selectedEnemy = -1;
    UIBitmapButton* m_emblemButton = nullptr;
    UIBitmapButton* m_disbandButton = nullptr;
    UIListBoxAgit* m_castleList = nullptr;
    UIListBoxAgitMenu* m_castleMenu = nullptr;
    std::vector<int> m_castleRowIds;
    std::vector<std::string> m_emblemFiles;
    std::vector<std::pair<std::string, int>> m_menuEntries;
};
