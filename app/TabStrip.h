#pragma once
// TabSet2: one tab per document, 22 pixels high. Its hint over a tab is the document's full path,
// which the main window supplies.

#include <QTabBar>
#include <functional>

class TabStrip : public QTabBar {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent = nullptr);

    // Returns the hint for the tab at an index (the full path of its document).
    std::function<QString(int)> hintForTab;

    QSize minimumSizeHint() const override;

signals:
    void contextMenuAt(const QPoint& globalPos);

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};
