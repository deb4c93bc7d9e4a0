#pragma once

// What the browser's sign-in check asks of the open posting window: tick or clear its
// connect box (without a change notification) as the sign-in ended.
class IConnectTwitterWnd
{
public:
    virtual ~IConnectTwitterWnd() = default;
    virtual void SetConnected(bool connected) = 0;
};
