#pragma once
// TcssPropertyFrm: one group of style properties of the record being edited, on a page of its
// own. The page shows the record's values; OK stores what the page shows into the record and
// leaves the other groups' values as they were.

#include "stylesheet/StyleRecord.h"

#include <QDialog>
#include <functional>
#include <vector>

class QComboBox;
class QGridLayout;
class QLineEdit;

class TcssPropertyFrm : public QDialog {
    Q_OBJECT
public:
    // The groups in the order of the editor's group list.
    enum class Group {
        BlockLevel,
        Border,
        Background,
        Font,
        Text,
        Classification,
        Positioning,
        Others
    };

    // Chooses a picture for the image fields; a null text when nothing was chosen.
    using BrowseImage = std::function<QString()>;

    TcssPropertyFrm(Group group, const stylesheet::RBalise& record, BrowseImage browse,
                    QWidget* parent = nullptr);

    const stylesheet::RBalise& record() const { return m_record; }
    void accept() override;

private:
    void buildBlockLevel(QGridLayout& grid);
    void buildBorder(QGridLayout& grid);
    void buildBackground(QGridLayout& grid);
    void buildFont(QGridLayout& grid);
    void buildText(QGridLayout& grid);
    void buildClassification(QGridLayout& grid);
    void buildPositioning(QGridLayout& grid);
    void buildOthers(QGridLayout& grid);

    // Each adds a labelled row of controls bound to a field of m_record.
    QComboBox* keywordRow(QGridLayout& grid, int label, const char* name, const QStringList& items,
                          int& field, int notSet = stylesheet::kNotChosen);
    void textLengthRow(QGridLayout& grid, int label, const char* name,
                       stylesheet::TextLength& field);
    void numberLengthRow(QGridLayout& grid, int label, const char* name,
                         stylesheet::NumberLength& field);
    void numberRow(QGridLayout& grid, int label, const char* name,
                   stylesheet::OptionalNumber& field);
    void borderRow(QGridLayout& grid, int label, const char* name, stylesheet::BorderSide& field);
    void colourRow(QGridLayout& grid, int label, const char* name, Colour& field);
    void imageRow(QGridLayout& grid, int label, const char* name, std::string& field);
    QComboBox* unitList(QWidget* parent, int& field);
    QLineEdit* shortField(QWidget* parent, const char* name);
    void addRow(QGridLayout& grid, int label, QWidget* field, QWidget* extra = nullptr);

    stylesheet::RBalise m_record;
    BrowseImage m_browse;
    QWidget* m_page = nullptr;
    std::vector<std::function<void()>> m_loads;
    std::vector<std::function<void()>> m_stores;
};
