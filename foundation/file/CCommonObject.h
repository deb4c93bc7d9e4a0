#pragma once

#include <memory>
#include <string>
#include <vector>

// Base of objects that keep the text tables they read: the fields handed out by
// ReadTextTable point into blocks the object owns until Clear or destruction.
class CCommonObject
{
public:
    CCommonObject() = default;
    virtual ~CCommonObject();
    CCommonObject(const CCommonObject&) = delete;
    CCommonObject& operator=(const CCommonObject&) = delete;

    // Reads a '#'-separated text table from the data folder (archives, then disk); the
    // language object may point the name at its own folder's copy first.
    // Mode 0: the fields ended by '#'. Mode 1: also the text after a line's last '#'
    // (ended by CR). Mode 2: mode 1 with a null entry after every '#'-ended field.
    // Lines that begin with "//" give nothing. False for a missing file (out empty).
    bool ReadTextTable(std::vector<char*>& out, const char* fileName, int mode);

    // Deletes every block read so far.
    void Clear();

private:
    std::vector<std::unique_ptr<char[]>> m_readBlocks;
};
