#pragma once
// The document editor's accessible interface. The text is single-byte, so a position is a
// character index: caret, selection and text queries answer without counting characters from
// the start of the text, as the generic interface of the editor widget would on every change.

class QAccessibleInterface;
class QObject;
class QString;

// Registers the interface for every DocumentEditor; safe to call more than once.
void installEditorAccessibleFactory();

QAccessibleInterface* editorAccessibleFactory(const QString& className, QObject* object);
