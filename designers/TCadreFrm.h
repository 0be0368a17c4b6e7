#pragma once
// TCadreFrm: the properties of one frame of the frameset designer, of the single floating frame,
// or of the outermost frameset. Each use shows only its own controls; OK stores what that use
// edits into the record and leaves the rest as it was.

#include "designers/FrameRecords.h"

#include <QDialog>
#include <functional>

class ColourButton;
class NumberBox;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

class TCadreFrm : public QDialog {
    Q_OBJECT
public:
    enum class Use { Frame, FloatingFrame, Frameset };

    struct Host {
        // The reference to a page the user browses for; null when none was chosen.
        std::function<QString()> browse;
        // Whether a source names an existing file (looked for beside the page).
        std::function<bool(const QString& source)> sourceExists;
    };

    TCadreFrm(Use use, Host host, QWidget* parent = nullptr);

    void setProperties(const designers::FrameProperties& frame);
    designers::FrameProperties properties() const;

    // Frames need a name and a source; a source that names no file asks first.
    void accept() override;

    QLineEdit* nameBox() const { return m_name; }
    QComboBox* sourceBox() const { return m_source; }
    NumberBox* marginTopBox() const { return m_marginTop; }
    NumberBox* widthBox() const { return m_width; }
    NumberBox* spacingBox() const { return m_spacing; }
    NumberBox* borderBox() const { return m_border; }
    QCheckBox* noResizeBox() const { return m_noResize; }
    QTabWidget* pages() const { return m_pages; }

private:
    QWidget* buildGeneralPage();
    QWidget* buildOtherPage();
    QWidget* buildFramesetPage();
    QWidget* colourGroup(QWidget* parent);

    Use m_use;
    Host m_host;
    designers::FrameProperties m_frame;
    QTabWidget* m_pages = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_source = nullptr;
    NumberBox* m_marginTop = nullptr;
    NumberBox* m_marginLeft = nullptr;
    QCheckBox* m_noResize = nullptr;
    QButtonGroup* m_scrolling = nullptr;
    NumberBox* m_width = nullptr;
    NumberBox* m_height = nullptr;
    QCheckBox* m_widthPercent = nullptr;
    QCheckBox* m_heightPercent = nullptr;
    NumberBox* m_verticalSpace = nullptr;
    NumberBox* m_horizontalSpace = nullptr;
    QButtonGroup* m_alignment = nullptr;
    QCheckBox* m_frameBorder = nullptr;
    ColourButton* m_colour = nullptr;
    NumberBox* m_spacing = nullptr;
    NumberBox* m_border = nullptr;
};
