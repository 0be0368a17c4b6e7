#pragma once
// TMDIChild: one document window. Holds Memo1, the document's undo state and its tab index,
// and routes keys and mouse events to colouring, undo recording and the main window.

#include "editor/DocumentEditor.h"

#include <QWidget>
#include <string>

class DocumentHost;

class TMDIChild : public QWidget {
    Q_OBJECT
public:
    explicit TMDIChild(DocumentHost& host, QWidget* parent = nullptr);
    ~TMDIChild() override;

    DocumentEditor* Memo1 = nullptr;

    // The full path, or a bare file name while never saved.
    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    int tabIndex() const { return m_tabIndex; }
    void setTabIndex(int index) { m_tabIndex = index; }

    // Idle: false while an insertion command or a load runs; change events then leave the
    // command states alone.
    bool idle() const { return m_idle; }
    void setIdle(bool idle) { m_idle = idle; }
    // Tracking: the editor's own change events may record undo and repair colours.
    bool tracking() const { return m_tracking; }
    void setTracking(bool tracking) { m_tracking = tracking; }

    // The character window around the caret, refreshed by the key handlers.
    const std::string& window() const { return m_window; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    DocumentHost& m_host;
    int m_tabIndex = -1;
    bool m_idle = true;
    bool m_tracking = true;
    std::string m_window;
};
