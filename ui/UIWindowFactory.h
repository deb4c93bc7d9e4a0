#pragma once

#include "platform/system/TestAccess.h"

#include <functional>
#include <map>
#include <string>

class UIWindow;
struct UIWindowIdRow;

// The window classes the factory builds, by window id. The subsystems that own the
// windows register their creators at start-up; until an id has one, a placeholder
// frame window stands in, so every id is made, sized, placed and reused as the factory
// says. A creator only constructs (the factory creates, places and registers), except
// for the entry queue's request and stand-by windows, whose own initialisation creates
// and places them.
class UIWindowFactory
{
    template <class> friend struct ::TestAccess;

public:
    using Creator = std::function<UIWindow*(const UIWindowIdRow& row)>;

    static void Register(int id, Creator creator);
    // The creator of a class that only constructs itself.
    template <class Window> static UIWindow* Make(const UIWindowIdRow&) { return new Window; }
    static bool HasCreator(int id);
    // The registered class of the row's id, else the placeholder; never null.
    static UIWindow* Construct(const UIWindowIdRow& row);
    // Whether Construct makes the placeholder for the id: no creator is registered and
    // the id is not one of the framework's own windows.
    static bool IsPlaceholder(int id);

    // The picture windows behind the character screens: a window showing a picture
    // `repeat` times over itself. The windows' subsystem registers the class; until
    // then a placeholder showing the picture stands in. Never null.
    using PictureCreator = std::function<UIWindow*(const std::string& picture, int repeat)>;
    static void RegisterPicture(PictureCreator creator);
    static UIWindow* ConstructPicture(const std::string& picture, int repeat);

private:
    static std::map<int, Creator>& Creators();
};
