#pragma once

#include <cstdint>
#include <string>

// Connects the web features (guild emblems, the party board, social posting, the browser
// windows) to the factory, the window manager and the game mode.
void WireWebFeatures();
// Builds their request addresses on the web service's base address (the login window's
// return).
void SetWebFeatureAddresses(const std::string& base);
// Their requests still in flight that the teardown waits for.
int WebFeaturePendingRequests();
// Withdraws the player's party board entry when it registered one.
void StopWebPartyRecruiting();
// One chat line of a web feature (a post, a save the web service did not store).
void WebChatLine(const std::string& text, uint32_t colour);
