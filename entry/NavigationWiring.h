#pragma once

// Connects the route guide to the running client: the player's cell, the world's ground
// for the path, the map windows it refreshes, and the requests of links, chat texts and
// the player's moves.
void WireNavigation();
