#pragma once
// TBodyFrm: the document body dialog. It edits the page's BODY start tag (background image,
// colours, margins, background and scroll bar options, load and unload handlers) with a preview
// of the colours; the caller replaces or inserts the tag on OK.

#include "dialogs/BodyMarkup.h"
#include "scripting/HandlerEditor.h"

#include <QDialog>
#include <functional>

class ColourButton;
class HtmlView;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;

class TBodyFrm : public QDialog {
    Q_OBJECT
public:
    struct Host {
        // The reference to a picture the user browses for; empty when there is none.
        std::function<QString()> browseImage;
        // Whether OK may close the dialog with these fields (it asks what it must).
        std::function<bool(const dialogs::BodyFields&)> acceptable;
        // Holds the load and unload handlers; opened by the Script button.
        scripting::HandlerEditor* events = nullptr;
        QString baseFolder; // where the preview finds the background image
    };

    TBodyFrm(Host host, QWidget* parent);

    void setFields(const dialogs::BodyFields& fields);
    dialogs::BodyFields fields() const;

    void accept() override;

    QComboBox* imageBox() const { return m_image; }
    ColourButton* backgroundButton() const { return m_background; }
    ColourButton* linkButton() const { return m_link; }
    QSpinBox* leftMarginBox() const { return m_leftMargin; }
    QCheckBox* scrollBarBox() const { return m_scrollBar; }
    QRadioButton* explorerButton() const { return m_explorer; }
    QPushButton* eraseButton() const { return m_erase; }
    QPushButton* scriptButton() const { return m_script; }

private:
    QWidget* buildBackground();
    QWidget* buildColours();
    QWidget* buildExtensions();
    QWidget* buildButtons();
    void browse();
    void coloursFor(dialogs::BodyColours set);
    void editHandlers();
    void refreshPreview();

    Host m_host;
    QComboBox* m_image = nullptr;
    ColourButton* m_background = nullptr;
    ColourButton* m_text = nullptr;
    ColourButton* m_link = nullptr;
    ColourButton* m_activeLink = nullptr;
    ColourButton* m_visitedLink = nullptr;
    QSpinBox* m_leftMargin = nullptr;
    QSpinBox* m_topMargin = nullptr;
    QCheckBox* m_fixed = nullptr;
    QCheckBox* m_scrollBar = nullptr;
    QRadioButton* m_navigator = nullptr;
    QRadioButton* m_explorer = nullptr;
    QPushButton* m_erase = nullptr;
    QPushButton* m_script = nullptr;
    HtmlView* m_preview = nullptr;
};
