#pragma once
// The table extension dialog of the table designer: on its extension pages the table's colours,
// wallpaper, vertical alignment and borders; on its title page the table's title and where it
// stands. It edits the TableProperties and writes nothing into the document.

#include "designers/TableRecords.h"

#include <QDialog>
#include <functional>

class ColourButton;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

class TTieFrm : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Extensions, Title };

    struct Host {
        // The reference to a picture the user browses for; empty when there is none.
        std::function<QString()> browseWallpaper;
        // Whether a wallpaper names an existing file (looked for beside the page).
        std::function<bool(const QString& wallpaper)> wallpaperExists;
    };

    TTieFrm(Mode mode, Host host, QWidget* parent = nullptr);

    void setProperties(const designers::TableProperties& table);
    // The properties with what the dialog shows.
    designers::TableProperties properties() const;

    void accept() override;

    QLineEdit* titleBox() const { return m_title; }
    QRadioButton* extendedButton() const { return m_extended; }
    QButtonGroup* verticalGroup() const { return m_vertical; }
    QButtonGroup* horizontalGroup() const { return m_horizontal; }
    QGroupBox* horizontalBox() const { return m_horizontalBox; }
    QButtonGroup* frameGroup() const { return m_frame; }
    QComboBox* wallpaperBox() const { return m_wallpaper; }
    QTabWidget* pages() const { return m_pages; }

private:
    QWidget* buildGeneralPage();
    QWidget* buildOtherPage();
    QWidget* buildTitlePage();

    Mode m_mode;
    Host m_host;
    designers::TableProperties m_table;
    QTabWidget* m_pages = nullptr;
    ColourButton* m_background = nullptr;
    ColourButton* m_border = nullptr;
    QComboBox* m_wallpaper = nullptr;
    QButtonGroup* m_valign = nullptr;
    QButtonGroup* m_frame = nullptr;
    QButtonGroup* m_rules = nullptr;
    QLineEdit* m_title = nullptr;
    QRadioButton* m_standard = nullptr;
    QRadioButton* m_extended = nullptr;
    QButtonGroup* m_vertical = nullptr;
    QButtonGroup* m_horizontal = nullptr;
    QGroupBox* m_horizontalBox = nullptr;
};
