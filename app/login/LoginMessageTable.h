#pragma once

#include <string>

// Server answer codes to the messages that tell the player what happened.
class LoginMessageTable
{
public:
    // Login refusals (0x006A, 0x083E, 0x0B02, 0x09A5) with a plain message; 0 for codes that
    // need their own handling (1, 5, 6, 16, 17, 36, 99, 100, 101, 110, 5012) or are unknown.
    static int Refusal(int code);
    // 0x0ACA and 0x0ACD.
    static int ShortRefusal(int code, bool withText);
    // 0x0081.
    static int DisconnectReason(int code);
    // Sign-in answers 0x0AE3 (longForm) and 0x0AD1; 0 for codes without a box.
    static int SignInAnswer(int code, bool longForm);
    static int EntryRefused(int code);
    static int MakeRefused(int code);
    static int DeleteRefused(int code, int serviceType);
    static int DeleteResult(int result);
    static int DeleteReservation(int result);
};
