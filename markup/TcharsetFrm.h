#pragma once
// TcharsetFrm: the modeless "Special Characters" tool window. A grid of characters that HTML
// writes as references; pressing the mouse on it shows the character under the mouse enlarged
// with its reference, and a double click or the insert button writes the reference into the
// active document at the caret, keeping the length of the selection.

#include "markup/InsertMarkup.h"

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;
class TMDIChild;

class TcharsetFrm : public QWidget {
    Q_OBJECT
public:
    struct Host {
        std::function<TMDIChild*()> activeDocument;
        RepeatLists* repeat = nullptr;
        // Gives the keyboard back to the main window after the mouse used the grid.
        std::function<void()> returnFocus;
    };

    TcharsetFrm(Host host, QWidget* parent);

    // Updates the magnifier and the reference box for the grid's current cell, the magnifier
    // placed over the cell under (x, y) of the grid's viewport.
    void ShowCellReference(int x, int y);
    // Writes the reference of the reference box at the active document's caret.
    void InsertReference();

    QTableWidget* grid() const { return m_grid; }
    QLabel* magnifier() const { return m_magnifier; }
    QLineEdit* referenceBox() const { return m_reference; }
    QToolButton* insertButton() const { return m_insert; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildGrid();
    void leftButtonDown(const QPoint& at);
    void mouseMoved(const QPoint& at);
    void leftButtonUp();
    void showMagnifier(bool shown);
    void giveFocusBack();

    Host m_host;
    QTableWidget* m_grid = nullptr;
    QLabel* m_magnifier = nullptr;
    QLabel* m_shadow = nullptr;
    QLineEdit* m_reference = nullptr;
    QToolButton* m_insert = nullptr;
    bool m_tracking = false;
    bool m_justInserted = false;
};
