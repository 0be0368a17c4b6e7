/*
 * TActiveFrm is a QDialog that edits dialogs::ObjectFields: setFields loads them into its widgets,
 * fields() reads them back, and accept refuses an empty class id. The public getters hand out the
 * live widgets so callers can read or drive them directly. The member pointers are filled while
 * the constructor runs, and the widgets are created with parents inside the dialog, so Qt's parent
 * chain deletes them.
 */
#pragma once
// TActiveFrm: the object dialog. It shows the fields of a new OBJECT element, or of the one
// captured from the selection, with its parameters; OK refuses an object without a class id and
// leaves the writing to the caller.

#include "dialogs/ObjectMarkup.h"

#include <QDialog>

// Forward declarations are enough because the header only holds pointers to these widgets.
class NumberBox;
class ParamListEditor;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

class TActiveFrm : public QDialog {
    Q_OBJECT
public:
    explicit TActiveFrm(QWidget* parent = nullptr);

    void setFields(const dialogs::ObjectFields& fields);
    dialogs::ObjectFields fields() const;

    void accept() override;

    // Each getter returns the widget itself, not a copy of its value; every getter is non-null
    // once the constructor has returned.
    QTabWidget* pages() const { return m_pages; }
    QLineEdit* codeBaseBox() const { return m_codeBase; }
    QLineEdit* mediaTypeBox() const { return m_mediaType; }
    QLineEdit* classIdBox() const { return m_classId; }
    QLineEdit* standbyBox() const { return m_standby; }
    QLineEdit* nameBox() const { return m_name; }
    QLineEdit* codeTypeBox() const { return m_codeType; }
    QLineEdit* dataBox() const { return m_data; }
    QComboBox* alignmentBox() const { return m_align; }
    NumberBox* widthBox() const { return m_width; }
    NumberBox* heightBox() const { return m_height; }
    NumberBox* borderBox() const { return m_border; }
    QLineEdit* vspaceBox() const { return m_vspace; }
    QLineEdit* hspaceBox() const { return m_hspace; }
    QLineEdit* tabIndexBox() const { return m_tabIndex; }
    QCheckBox* noTabBox() const { return m_noTab; }
    QCheckBox* declareBox() const { return m_declare; }
    ParamListEditor* paramEditor() const { return m_params; }

private:
    // Called only from the constructor. buildAttributesPage calls the other two, and together they
    // assign every widget pointer below except m_pages and m_params.
    QWidget* buildAttributesPage();
    QWidget* buildProperties(QWidget* page);
    QWidget* buildLayout(QWidget* page);

    // Null until construction; every widget is parented inside the dialog, so none is deleted
    // here.
    QTabWidget* m_pages = nullptr;
    QLineEdit* m_codeBase = nullptr;
    QLineEdit* m_mediaType = nullptr;
    QLineEdit* m_classId = nullptr;
    QLineEdit* m_standby = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_codeType = nullptr;
    QLineEdit* m_data = nullptr;
    QComboBox* m_align = nullptr;
    NumberBox* m_width = nullptr;
    NumberBox* m_height = nullptr;
    NumberBox* m_border = nullptr;
    QLineEdit* m_vspace = nullptr;
    QLineEdit* m_hspace = nullptr;
    QLineEdit* m_tabIndex = nullptr;
    QCheckBox* m_noTab = nullptr;
    QCheckBox* m_declare = nullptr;
    ParamListEditor* m_params = nullptr;
};
