#pragma once
// Handing freed memory back to the system.

// The C library keeps freed memory for later allocations; after a large document is closed that
// would keep the program's resident size at its peak for good. This returns what it can.
void releaseFreedMemory();
