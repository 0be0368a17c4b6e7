#pragma once
// Handing freed memory back to the system.

// The C library keeps freed memory for later allocations; after a large document is closed that
// would keep the program's resident size at its peak for good. This returns what it can.
void releaseFreedMemory();

// The same once the event loop runs again, so that everything a closing frees after this call
// (the windows and layouts it updates, objects deleted later) is returned too. Calls before then
// are served by that one release.
void releaseFreedMemorySoon();
