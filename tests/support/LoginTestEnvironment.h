#pragma once

#include "tests/support/RecordingLoginWindows.h"

#include <memory>

// Puts the login mode's process-wide state back to a fresh start for one test, with
// recording windows, and tidies up afterwards: the connection closed, the packet-id
// sequence rebuilt, the mode manager reset.
class LoginTestEnvironment
{
public:
    LoginTestEnvironment();
    ~LoginTestEnvironment();
    LoginTestEnvironment(const LoginTestEnvironment&) = delete;
    LoginTestEnvironment& operator=(const LoginTestEnvironment&) = delete;

    RecordingLoginWindows windows;
};
