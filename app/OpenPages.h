#pragma once
// Pages that a dialog changes on the disk while they may also be open in a document window: the
// open window's text is the page (its unsaved changes included), and a change goes into that
// window, so that its next save cannot overwrite the change.

#include <QList>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

class TMDIChild;

// The document window showing the file at path, or nullptr; a never-saved page shows no file.
TMDIChild* windowShowing(const QList<TMDIChild*>& windows, const QString& path);

// Gives the window the page's new text as one undo step: only the part that differs is
// replaced, coloured as any inserted markup, and the selection keeps to the text it covered.
void writeIntoWindow(TMDIChild& window, std::string_view text);

// The text of the page at path when a window shows it; nothing otherwise.
std::optional<std::string> openPageText(const QList<TMDIChild*>& windows, const QString& path);
// Writes the page's new text into the window showing it; false when none does.
bool writeOpenPage(const QList<TMDIChild*>& windows, const QString& path, std::string_view text);
