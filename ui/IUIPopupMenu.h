#pragma once

// What the window manager reads of the pop-up menu (18): the window id of its owner and
// the owner's key (a mini-party window's slot), so that a menu can follow its owner when
// the owner is made again.
class IUIPopupMenu
{
public:
    virtual ~IUIPopupMenu() = default;
    virtual int MenuOwnerId() const = 0;
    virtual int MenuOwnerKey() const = 0;
};
