#pragma once

// The built-in texts of service type 0, by message id, written in UTF-8 here and handed
// out as code-page 949 bytes. Ids without a built-in text answer null.
const char* BuiltInMsgString(int id);
