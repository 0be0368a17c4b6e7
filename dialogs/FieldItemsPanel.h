#pragma once
// FieldItemsPanel: the check boxes or radio buttons of the field dialog, shown as real boxes
// stacked in a scrolling panel. A click on a caption selects the item (again: deselects it), a
// click on its box checks or unchecks it; the selected item can be edited in place, erased and
// moved. At most 40 items.

#include "dialogs/FormMarkup.h"

#include <QGroupBox>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

class FieldItemsPanel : public QGroupBox {
    Q_OBJECT
public:
    // radio: radio buttons, of which at most one is checked.
    FieldItemsPanel(bool radio, QWidget* parent);

    std::vector<dialogs::FieldItem> items() const;
    void setItems(std::vector<dialogs::FieldItem> items);

    void add();
    void clickCaption(int row);
    void toggleItem(int row);
    // Puts an edit box over the selected item's caption; Enter keeps the new caption, Escape the
    // old one, and so do a click on another item and Add.
    void editSelected();
    void commitEdit();
    void cancelEdit();

    int selected() const { return m_list.selected(); }
    QLineEdit* entryBox() const { return m_entry; }
    QCheckBox* checkedByDefaultBox() const { return m_checkedByDefault; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* editButton() const { return m_edit; }
    QPushButton* eraseButton() const { return m_erase; }
    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }
    QAbstractButton* itemBox(int row) const;
    QLabel* captionLabel(int row) const;
    QLineEdit* editor() const { return m_editor; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        QWidget* widget;
        QAbstractButton* box;
        QLabel* caption;
    };
    void rebuildRows();
    void refreshButtons();

    bool m_radio;
    dialogs::FieldItemList m_list;
    QLineEdit* m_entry = nullptr;
    QCheckBox* m_checkedByDefault = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_erase = nullptr;
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
    QWidget* m_rowsHolder = nullptr;
    QVBoxLayout* m_rowsLayout = nullptr;
    std::vector<Row> m_rows;
    QLineEdit* m_editor = nullptr;
    int m_editedRow = -1;
};
