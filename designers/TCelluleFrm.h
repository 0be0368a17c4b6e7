#pragma once
// The cell properties dialog and, in row mode, the row properties dialog of the table
// designer. They edit a CellRecord or a RowRecord and write nothing into the document.

#include "designers/TableRecords.h"

#include <QDialog>
#include <functional>
#include <optional>
#include <utility>

class CellContentEditor;
class ColourButton;
class NumberBox;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;

class TCelluleFrm : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Cell, Row };
    // An opening and a closing text to put around the content editor's selection.
    using Markup = std::optional<std::pair<std::string, std::string>>;

    struct Host {
        // The reference to a picture the user browses for; empty when there is none.
        std::function<QString()> browseWallpaper;
        // Whether a wallpaper names an existing file (looked for beside the page).
        std::function<bool(const QString& wallpaper)> wallpaperExists;
        // The markup of the font and link dialogs run without inserting; nothing on Cancel.
        std::function<Markup()> font;
        std::function<Markup()> externalLink;
        std::function<Markup()> internalLink;
        // The image dialog run without inserting: the IMG tag as the opening text.
        std::function<Markup()> image;
        // The image map designer run without inserting: the whole map as the opening text.
        std::function<Markup()> imageMap;
    };

    TCelluleFrm(Mode mode, Host host, QWidget* parent = nullptr);

    void setCell(const designers::CellRecord& cell);
    // The record with what the dialog shows (the cell's spans and selection are kept).
    designers::CellRecord cell() const;
    void setRow(const designers::RowRecord& row);
    designers::RowRecord row() const;

    void accept() override;

    CellContentEditor* contentEditor() const { return m_content; }
    QCheckBox* noWrapBox() const { return m_noWrap; }
    QRadioButton* headerButton() const { return m_header; }
    QRadioButton* dataButton() const { return m_data; }
    NumberBox* widthBox() const { return m_width; }
    QCheckBox* widthPercent() const { return m_widthPercent; }
    NumberBox* heightBox() const { return m_height; }
    QComboBox* wallpaperBox() const { return m_wallpaper; }
    QMenu* commonMenu() const { return m_common; }
    QMenu* specializedMenu() const { return m_specialized; }
    QTabWidget* pages() const { return m_pages; }

private:
    QWidget* buildGeneralPage();
    QWidget* buildOtherPage();
    QWidget* buildRowPage();
    QWidget* buildColours(QWidget* parent);
    void buildCommonMenu();
    void buildSpecializedMenu();
    void kindChosen(designers::CellKind kind);
    void showAlignment();
    void insertMarkup(const Markup& markup);
    void browse();

    Mode m_mode;
    Host m_host;
    designers::CellRecord m_cell;
    designers::RowRecord m_row;
    QTabWidget* m_pages = nullptr;
    CellContentEditor* m_content = nullptr;
    QCheckBox* m_noWrap = nullptr;
    QRadioButton* m_header = nullptr;
    QRadioButton* m_data = nullptr;
    ColourButton* m_background = nullptr;
    ColourButton* m_border = nullptr;
    NumberBox* m_height = nullptr;
    QCheckBox* m_heightPercent = nullptr;
    NumberBox* m_width = nullptr;
    QCheckBox* m_widthPercent = nullptr;
    QComboBox* m_wallpaper = nullptr;
    QButtonGroup* m_align = nullptr;
    QButtonGroup* m_valign = nullptr;
    QMenu* m_common = nullptr;
    QMenu* m_specialized = nullptr;
};
