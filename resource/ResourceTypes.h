#pragma once

class CResMgr;

// Registers the client's resource types in their fixed index order (0 "act" to 19
// "rsw"). Types whose loader is not part of the client yet keep their index with no
// prototype; a loader added later takes its slot here.
void RegisterResourceTypes(CResMgr& manager);
