#pragma once
// TImgSrcFrm: the image dialog. It writes one IMG tag, or a form image (an INPUT of type image),
// with a preview of the picture at the size, border and spacing the tag will give it, and
// re-edits a captured tag. Callers that only want the tag (the cell dialog, the image map
// designer) leave insertion off and take ResultTag after OK.

#include "designers/ImageMarkup.h"
#include "scripting/HandlerEditor.h"

#include <QDateTime>
#include <QDialog>
#include <QImage>
#include <functional>

class NumberBox;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolButton;
class ImageCanvas;

// The video extensions of the image dialog: one value for the whole run, which "Erase All"
// resets.
dialogs::VideoExtensions& ImageVideoExtensions();

class TImgSrcFrm : public QDialog {
    Q_OBJECT
public:
    struct Use {
        bool insertResult = true; // OK hands the tag to Host::write
        bool formImage = false;   // an INPUT of type image instead of an IMG
        std::string prefillTag;   // the captured tag shown for re-editing; empty: a new picture
    };
    struct Host {
        // The reference to a file the user browses for in a file manager mode; empty when none.
        std::function<QString(int mode)> browse;
        // The folder that relative sources are found in (the page's).
        QString baseFolder;
        // Holds the onLoad, onAbort and onError handlers; null disables the Script button.
        scripting::HandlerEditor* events = nullptr;
        // Writes the tag into the document on OK when inserting; false keeps the dialog open.
        std::function<bool(const std::string& tag)> write;
    };

    TImgSrcFrm(Use use, Host host, QWidget* parent = nullptr);

    designers::ImageFields fields() const;
    void setFields(const designers::ImageFields& fields);
    // The tag OK built; empty after Cancel.
    const std::string& ResultTag() const { return m_resultTag; }
    // For the image map designer: no ISMAP box and no Script button.
    void hideMapAndScript();
    // The picture the preview showed last; null when none was read.
    const QImage& lastPicture() const { return m_picture; }

    void EraseAll();
    void browseSource();
    void browseLowSource();
    void editVideo();
    void accept() override;

    QComboBox* sourceBox() const { return m_source; }
    QComboBox* lowSourceBox() const { return m_lowSource; }
    QLineEdit* altBox() const { return m_alt; }
    QLineEdit* nameBox() const { return m_name; }
    NumberBox* borderBox() const { return m_border; }
    NumberBox* widthBox() const { return m_width; }
    NumberBox* heightBox() const { return m_height; }
    QLineEdit* vspaceBox() const { return m_vspace; }
    QLineEdit* hspaceBox() const { return m_hspace; }
    QCheckBox* ismapBox() const { return m_ismap; }
    QLabel* descriptionLabel() const { return m_description; }
    QWidget* upperHalf() const { return m_upper; }
    QToolButton* hideUpperButton() const { return m_hideUpper; }
    QPushButton* videoButton() const { return m_video; }
    QPushButton* eraseButton() const { return m_erase; }
    QPushButton* scriptButton() const { return m_script; }
    QRadioButton* mainImageButton() const { return m_mainImage; }
    QRadioButton* lowImageButton() const { return m_lowImage; }
    QAction* alignAction(designers::ImageAlign align) const;
    ImageCanvas* canvas() const { return m_canvas; }

private:
    QWidget* buildUpperHalf();
    QWidget* buildPreview();
    QWidget* buildPreviewButtons(QWidget* parent);
    void adaptToFormImage();
    void prefill(const std::string& tag);
    designers::ImageAlign alignment() const;
    void setAlignment(designers::ImageAlign align);
    QString pathOf(const QString& source) const;
    bool exists(const QString& source) const;
    bool readPicture(const QString& source);
    void loadMain();
    void loadLow();
    void relayout();
    void setSizeBoxes(int width, int height);
    void toggleUpperHalf();

    Use m_use;
    Host m_host;
    std::string m_resultTag;
    QImage m_picture;
    // The last picture decoded, kept so that typing in the source boxes does not decode the same
    // unchanged file again on every keystroke.
    struct DecodedPicture {
        QString path;
        QDateTime modified;
        QImage image;
    } m_decoded;
    bool m_loading = false;
    bool m_settingSize = false;
    bool m_mapOffered = true; // the ISMAP box is part of this use
    QComboBox* m_source = nullptr;
    QComboBox* m_lowSource = nullptr;
    QLineEdit* m_alt = nullptr;
    QLineEdit* m_name = nullptr;
    NumberBox* m_border = nullptr;
    NumberBox* m_width = nullptr;
    NumberBox* m_height = nullptr;
    QLineEdit* m_vspace = nullptr;
    QLineEdit* m_hspace = nullptr;
    QCheckBox* m_ismap = nullptr;
    QLabel* m_description = nullptr;
    QWidget* m_upper = nullptr;
    QToolButton* m_hideUpper = nullptr;
    QToolButton* m_alignButton = nullptr;
    QActionGroup* m_alignGroup = nullptr;
    QPushButton* m_video = nullptr;
    QPushButton* m_erase = nullptr;
    QPushButton* m_script = nullptr;
    QRadioButton* m_mainImage = nullptr;
    QRadioButton* m_lowImage = nullptr;
    QScrollArea* m_scroll = nullptr;
    ImageCanvas* m_canvas = nullptr;
};
