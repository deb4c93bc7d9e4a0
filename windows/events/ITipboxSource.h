#pragma once

#include <string>
#include <vector>

// One marker over a tip page's picture: its kind (6 a dotted path, others an icon
// "ico_effect<kind>.bmp"), a blink parameter, source and target points in window pixels,
// and a value (an icon's travel time in seconds, a path's number of dots, 5 when 0).
struct TipboxMarker
{
    int kind = 0;
    int param = 0;
    int sourceX = 0;
    int sourceY = 0;
    int targetX = 0;
    int targetY = 0;
    float value = 0.0f;
};

// What the tip's picture is: 0 a bitmap (its whole resource path, with ".bmp") drawn
// into the rectangle with clipX and clipY of its pixels cut off at the left and top, 1 a
// sprite (path without extension) fitted into the rectangle at (x, y), 2 none.
struct TipboxPicture
{
    int kind = 2;
    std::string path;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int clipX = 0;
    int clipY = 0;
};

// The tips the tip box shows, as the tip manager keeps them: the current tip, its pages
// and page index, the search over all tips, the markers and the picture.
class ITipboxSource
{
public:
    virtual ~ITipboxSource() = default;
    // A random listed tip becomes current (what the box shows when it opens).
    virtual void PickRandomTip() = 0;
    virtual void SelectTip(int id) = 0;
    // A tip's whole caption ("#" and what follows included).
    virtual std::string TipTitle(int id) const = 0;
    virtual std::string CurrentTitle() const = 0;
    virtual int PageCount() const = 0;
    virtual int PageIndex() const = 0;
    virtual void SetPageIndex(int index) = 0;
    virtual bool IsLastPage() const = 0;
    virtual std::string PageText(int index) const = 0;
    // The ids of the tips whose caption holds the text, in order.
    virtual std::vector<int> Search(const std::string& text) = 0;
    virtual bool HasSearchResults() const = 0;
    virtual std::vector<TipboxMarker> Markers() const = 0;
    virtual TipboxPicture Picture() const = 0;
};
