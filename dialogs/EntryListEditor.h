#pragma once
// EntryListEditor: the entries of a list box or combo box field. An entry box with Add appends
// a text; the list shows them in order and its selected entry can be edited in place, erased
// and moved. For a combo box the entries show in a live combo box until "Display as a list"
// swaps in the editable list; both views hold the same entries.

#include "dialogs/FormMarkup.h"

#include <QGroupBox>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

class EntryListEditor : public QGroupBox {
    Q_OBJECT
public:
    // combo: the live combo box view and its "Display as a list" switch.
    EntryListEditor(bool combo, QWidget* parent);

    std::vector<dialogs::FieldItem> items() const;
    void setItems(const std::vector<dialogs::FieldItem>& items);
    // The list shows this many lines, at most 8.
    void setLinesShown(int lines);

    void add();
    void editSelected();
    void erase();
    void move(int step);

    QLineEdit* entryBox() const { return m_entry; }
    QPushButton* addButton() const { return m_add; }
    QListWidget* list() const { return m_list; }
    QComboBox* liveBox() const { return m_live; }
    QCheckBox* displayAsListBox() const { return m_asList; }
    QPushButton* editButton() const { return m_edit; }
    QPushButton* eraseButton() const { return m_erase; }
    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void showAsList(bool asList);
    void refreshButtons();

    dialogs::FieldItemList m_entries{0, false};
    QLineEdit* m_entry = nullptr;
    QPushButton* m_add = nullptr;
    QListWidget* m_list = nullptr;
    QComboBox* m_live = nullptr;
    QCheckBox* m_asList = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_erase = nullptr;
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
};
