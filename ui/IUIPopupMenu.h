#pragma once

// What the window manager reads of the pop-up menu (18): the window id of its owner and
// the owner's key (a mini-party window's slot), so that a menu can follow its owner when
// the owner is made again; and its keep-once flag, so that the left release that opened
// the menu, or one on its separator, does not close it as a release elsewhere would.
class IUIPopupMenu
{
public:
    virtual ~IUIPopupMenu() = default;
    virtual int MenuOwnerId() const = 0;
    virtual int MenuOwnerKey() const = 0;
    // Answers whether the flag was set, and clears it.
    virtual bool TakeKeepOnce() = 0;
};
