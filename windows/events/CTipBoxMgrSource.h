#pragma once

#include "windows/events/ITipboxSource.h"

class CTipBoxMgr;

// The tip box's view of the tip manager: the manager's current tip, page index, search
// and picture layout, read through the narrow source the window knows. A source made
// without a manager reads the client's one (g_tipBoxMgr) at each call, so it may be set
// up before the session loads the tips; without any manager it shows no tip.
class CTipBoxMgrSource : public ITipboxSource
{
public:
    explicit CTipBoxMgrSource(CTipBoxMgr* manager = nullptr) : m_manager(manager) {}

    void PickRandomTip() override;
    void SelectTip(int id) override;
    std::string TipTitle(int id) const override;
    std::string CurrentTitle() const override;
    int PageCount() const override;
    int PageIndex() const override;
    void SetPageIndex(int index) override;
    bool IsLastPage() const override;
    std::string PageText(int index) const override;
    std::vector<int> Search(const std::string& text) override;
    bool HasSearchResults() const override;
    std::vector<TipboxMarker> Markers() const override;
    TipboxPicture Picture() const override;

private:
    CTipBoxMgr* Manager() const;

    CTipBoxMgr* m_manager;
};
