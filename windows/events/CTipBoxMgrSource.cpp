#include "windows/events/CTipBoxMgrSource.h"

#include "ui/CTipBoxMgr.h"

#include <cmath>

CTipBoxMgr* CTipBoxMgrSource::Manager() const
{
    return m_manager ? m_manager : g_tipBoxMgr;
}

void CTipBoxMgrSource::PickRandomTip()
{
    if (CTipBoxMgr* m = Manager())
        m->PickRandomTip();
}

void CTipBoxMgrSource::SelectTip(int id)
{
    if (CTipBoxMgr* m = Manager())
        m->SelectTip(id);
}

std::string CTipBoxMgrSource::TipTitle(int id) const
{
    const CTipBoxMgr* m = Manager();
    return m ? m->GetTipText(id) : std::string();
}

std::string CTipBoxMgrSource::CurrentTitle() const
{
    const CTipBoxMgr* m = Manager();
    return m ? m->current.text : std::string();
}

int CTipBoxMgrSource::PageCount() const
{
    const CTipBoxMgr* m = Manager();
    return m ? static_cast<int>(m->current.pages.size()) : 0;
}

int CTipBoxMgrSource::PageIndex() const
{
    const CTipBoxMgr* m = Manager();
    return m ? m->pageIndex : 0;
}

void CTipBoxMgrSource::SetPageIndex(int index)
{
    if (CTipBoxMgr* m = Manager())
        m->pageIndex = index;
}

bool CTipBoxMgrSource::IsLastPage() const
{
    const CTipBoxMgr* m = Manager();
    return !m || m->IsLastPage();
}

std::string CTipBoxMgrSource::PageText(int index) const
{
    const CTipBoxMgr* m = Manager();
    if (!m || index < 0 || index >= static_cast<int>(m->current.pages.size()))
        return std::string();
    return m->current.pages[static_cast<size_t>(index)];
}

std::vector<int> CTipBoxMgrSource::Search(const std::string& text)
{
    CTipBoxMgr* m = Manager();
    return m ? m->SearchTips(text) : std::vector<int>();
}

bool CTipBoxMgrSource::HasSearchResults() const
{
    const CTipBoxMgr* m = Manager();
    return m && m->HasSearchResult();
}

std::vector<TipboxMarker> CTipBoxMgrSource::Markers() const
{
    std::vector<TipboxMarker> markers;
    if (const CTipBoxMgr* m = Manager())
        for (const STipEffect& e : m->current.effects)
            markers.push_back({e.type, e.blink, e.x1, e.y1, e.x2, e.y2, e.value});
    return markers;
}

TipboxPicture CTipBoxMgrSource::Picture() const
{
    TipboxPicture picture;
    const CTipBoxMgr* m = Manager();
    if (!m || m->imageKind == 2)
        return picture;
    picture.kind = m->imageKind;
    picture.path = m->imagePath;
    picture.x = static_cast<int>(std::floor(m->imageX));
    picture.y = static_cast<int>(std::floor(m->imageY));
    picture.width = static_cast<int>(m->imageWidth);
    picture.height = static_cast<int>(m->imageHeight);
    picture.clipX = m->clipX;
    picture.clipY = m->clipY;
    return picture;
}
