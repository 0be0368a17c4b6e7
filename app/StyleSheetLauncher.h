#pragma once
// The style sheet editor command: it keeps the editor's records and writes what the editor built
// into the active document.

#include "app/LauncherHost.h"
#include "stylesheet/StyleRecord.h"

class StyleSheetLauncher : public Launcher {
public:
    explicit StyleSheetLauncher(LauncherHost& host);

private:
    void StyleSheetDialog();

    stylesheet::StyleRecords m_records;
};
