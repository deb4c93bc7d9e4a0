#pragma once

#include <functional>
#include <string>

// Runs body in a child process after the start-up wiring (WireClientServices), since the
// wiring changes process-wide state (signal handlers, hook tables, the session's host)
// that later tests must not see. What body returns comes back (an empty text when all is
// well); a child that dies answers with how it ended.
std::string InWiredChild(const std::function<std::string()>& body);
