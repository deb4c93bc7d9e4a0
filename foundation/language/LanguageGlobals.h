#pragma once

class CLanguage;

// The language object of the service and the language values every text routine reads.
// Set by the client configuration's language selection.

// The one language object; null until the language is selected.
extern CLanguage* g_language;
// The program's ANSI code page for text conversion; 0 is the system default page.
extern int g_codePage;
// Script family of the service: 0 Korean, 1 default single-byte, 2 Japanese,
// 3 simplified Chinese, 4 traditional Chinese, 5 Thai, 6 Western European,
// 7 Vietnamese, 11 Arabic.
extern int g_languageType;
// Region the client is built for (0..20), from the client information; it picks the
// language folder, the message-table rules and the tip files.
extern int g_serviceType;
// Multi-language mode: the language object's code page follows the keyboard layout and
// message texts carry charset tags.
extern bool g_multiLanguage;
