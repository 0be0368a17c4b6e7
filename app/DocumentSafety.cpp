// The main window's side of keeping documents safe: the watch on the files of open documents.

#include "app/main.h"

#include "app/FileWatch.h"
#include "editor/Childwin.h"

void TMainForm::createDocumentSafety() {
    m_fileWatch = std::make_unique<FileWatch>(
        [this](TMDIChild& child, const std::string& text) { loadText(child, text); });
}
