#pragma once

#include <vector>

// The message-string table: every text the client shows that does not come from a data
// table is a message id from 0 to 4,102 looked up here. Filled once at start-up from
// "msgStringTable.txt"; under service type 0 the built-in set comes first and the file
// only gives the ids the built-in set has no text for.
// In multi-language mode a text comes back with the language's charset tag in front.

constexpr int kMsgStringCount = 4103;

void LoadMsgStringTable();

// The text of a message id; never null. An id outside 0..4,102 gives "NO MSG : <id>".
// The answer stays valid until the table is loaded again, or (for tagged texts under
// service type 19, and for out-of-range answers after seven more) until a later call
// rebuilds it.
const char* MsgStr(int id);

// The entry exactly as stored, without a charset tag; an id outside the table gives the
// "NO MSG : <id>" answer.
const char* GetMsgStringUntagged(int id);

// The ids asked for (through MsgStr or GetMsgStringUntagged) that had no text, in order:
// each showed "NO MSG" in its place, or nothing where the table's field was empty.
std::vector<int> MsgStringsAskedWithoutText();

// Field index of the loaded "msgStringTable.txt", or "NO MSG" past its end.
const char* GetMsgStringRaw(unsigned index);

// The byte substitution that some data tables of service type 0 hold their keys and
// texts in; applied in place for service type 0 only. Returns its argument.
char* ScrambleText(char* text);

// True only under service type 0 for one of the five fixed special account ids.
bool IsFixedSpecialAid(int aid);
