/*
 * Declares a dialog loaded from a PageHeader by setFields and read back by fields(). Its
 * constructor sets all four box pointers, so the accessors return live widgets from construction
 * on.
 */
#pragma once
// The page properties dialog: title, description, author and keywords of a page.

#include "dialogs/HeaderFields.h"

#include <QDialog>

class QLineEdit;

class TEtiquetteFrm : public QDialog {
    Q_OBJECT
public:
    explicit TEtiquetteFrm(QWidget* parent = nullptr);

    void setFields(const PageHeader& fields);
    PageHeader fields() const;

    QLineEdit* titleBox() const { return m_title; }
    QLineEdit* descriptionBox() const { return m_description; }
    QLineEdit* authorBox() const { return m_author; }
    QLineEdit* keywordsBox() const { return m_keywords; }

private:
    QLineEdit* m_title;
    QLineEdit* m_description;
    QLineEdit* m_author;
    QLineEdit* m_keywords;
};
