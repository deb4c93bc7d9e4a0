#pragma once

#include <cstdint>
#include <string>

class CPacketDispatch;

// The payment-plan notice, the ignore answers and the coded notices: chat lines only.
void InstallChatNoticePackets(CPacketDispatch& dispatch);

// The payment-plan text of a plan kind, its end time (calendar seconds) and the seconds
// left, for the service type, at the calendar time now; empty for the plans without one.
std::string PaymentPlanText(int serviceType, int kind, int32_t endTime, int32_t secondsLeft, int32_t now);
