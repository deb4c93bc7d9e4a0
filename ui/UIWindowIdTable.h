#pragma once

#include "ui/UIRectInfo.h"

#include <cstdint>

// One coordinate of a window's place, on a 640 x 480 design screen brought to the real
// screen (W x H) of width or height w x h: value = f(a) + b, divisions truncating.
struct UIPlaceRule
{
    enum Kind : uint8_t
    {
        None,        // the factory does not move the window
        Special,     // worked out by the factory itself
        Fixed,       // a
        CentreX,     // a + (W - 640) / 2 + b
        CentreY,     // a + (H - 480) / 2 + b
        ScaleX,      // a * W / 640 + b
        ScaleY,      // a * H / 480 + b
        HalfW,       // W / 2 + a
        HalfH,       // H / 2 + a
        FromRight,   // W - a
        FromBottom,  // H - a
        MidX,        // (W - w) / 2 + b
        MidY,        // (H - h) / 2 + b
        AlignRight,  // W - w
        AlignBottom, // H - h
    };
    Kind kind;
    int16_t a;
    int16_t b;
};

// How an open window of the id is found: through the id's dedicated member, by id, not
// at all (a new window each time), by a procedure of its own, or by the second factory.
enum class UIFoundBy : uint8_t
{
    Member,
    Id,
    New,
    Special,
    Extra,
};

enum UIWindowRowFlags : uint32_t
{
    ROW_ONCE = 1u << 0,              // null while the window is open
    ROW_AS_IS = 1u << 1,             // an open window comes back without any step
    ROW_HIDDEN = 1u << 2,            // not shown by the factory: left as its class made it
    ROW_SHOW_FIELD = 1u << 3,        // the record's shown extra is set on both paths
    ROW_SNAP = 1u << 4,              // registered with the snap manager
    ROW_MSG34_ZERO = 1u << 5,        // window message 34 without a record
    ROW_LAYOUT_ON_REUSE = 1u << 6,   // the layout message goes again on reuse
    ROW_LAYER_ON_REUSE = 1u << 7,    // the layer and the sort again on reuse
    ROW_LAYER_CREATE_ONLY = 1u << 8, // the layer only when made
    ROW_NO_SORT = 1u << 9,           // the layer without sorting the list
    ROW_MSG53 = 1u << 10,            // the record goes with window message 53
    ROW_INSERT_BOTTOM = 1u << 11,    // put at the bottom of the list, not the top
    ROW_SHOW_CREATE_ONLY = 1u << 12, // shown when made, left as it is on reuse
    ROW_HIDE_ON_REUSE = 1u << 13,    // hidden again on reuse
    ROW_HIDE_ON_CREATE = 1u << 14,   // made hidden when it is made
};

// One entry of the window factory: the window class of the id (its name, for the
// placeholder that stands in until the class exists), its size (-1: worked out by the
// factory), its place, how an open window is found, its layout record, layer (-1 for
// the default) and the menu icon told of it (0 for none).
struct UIWindowIdRow
{
    int16_t id;
    const char* name;
    const char* className;
    int8_t constructorArg; // -1 without one
    int16_t width;
    int16_t height;
    UIPlaceRule x;
    UIPlaceRule y;
    UIFoundBy foundBy;
    UILayoutId layout;
    int8_t layer;
    int16_t icon;
    uint32_t flags;
};

// The table of every window id the factory knows, in id order.
class UIWindowIdTable
{
public:
    static const UIWindowIdRow* Find(int id);
    static const UIWindowIdRow* Rows();
    static int Count();
    // The coordinate at a screen of W x H for a window of w x h.
    static int Place(const UIPlaceRule& rule, int W, int H, int w, int h);
};
