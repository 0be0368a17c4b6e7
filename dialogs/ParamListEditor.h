#pragma once
// ParamListEditor: the parameter list of the object and applet dialogs. A name and a value box
// with Add make one PARAM tag; the list keeps each tag as written in the page or as built here,
// and its items can be edited, erased and moved up and down.

#include <QGroupBox>
#include <functional>
#include <string>
#include <vector>

class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

class ParamListEditor : public QGroupBox {
    Q_OBJECT
public:
    explicit ParamListEditor(QWidget* parent = nullptr);

    void setParams(const std::vector<std::string>& params);
    std::vector<std::string> params() const;

    // What Edit and a double click on an item do with its row; by default editAsText.
    void setEditHandler(std::function<void(int row)> handler);
    // Asks for a new value of the item at row in an input box and rewrites the item in the
    // dialog's own form on OK.
    void editAsText(int row);
    // Replaces the value of the item at row, rewriting it in the dialog's own form.
    void setValue(int row, const std::string& value);

    // The row of the value box, where a dialog can add its own buttons.
    QHBoxLayout* valueRow() const { return m_valueRow; }
    QLineEdit* nameBox() const { return m_name; }
    QLineEdit* valueBox() const { return m_value; }
    QListWidget* list() const { return m_list; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* editButton() const { return m_edit; }
    QPushButton* eraseButton() const { return m_erase; }
    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

    void add();
    void erase();
    void move(int step);

private:
    void refreshButtons();

    QHBoxLayout* m_valueRow = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_value = nullptr;
    QListWidget* m_list = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_erase = nullptr;
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
    std::function<void(int row)> m_editHandler;
};
