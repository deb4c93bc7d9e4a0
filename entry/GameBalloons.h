#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SAnnouncement;
class UIWindow;

// The translucent text balloons of the game mode, each made on first need and added to
// the window manager's list (which owns it); each answers the balloon it used.

// The hourly play-time balloon near the top of the screen.
UIWindow* ShowPlayTimeNotice(UIWindow* balloon, int hours);
// An announcement near the top of the screen or under another balloon: the text in one
// colour (with no shadow) or as lines of their own colour, its font size, then the place.
// Without a text the balloon keeps its lines; it takes the colour and the font size only
// when the announcement asks for them even so.
UIWindow* ShowAnnouncement(UIWindow* balloon, const SAnnouncement& announcement);
// A line in a colour (the aimed skill's name and hint).
UIWindow* ShowGameTextBalloon(UIWindow* balloon, const std::string& line, uint32_t colour);
// Lines in a colour, each whole, near the top of the screen (the server's rates).
UIWindow* ShowTopLines(UIWindow* balloon, const std::vector<std::string>& lines, uint32_t colour);
