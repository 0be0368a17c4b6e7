#pragma once
// TEmbedFrm: the embedded module dialog, shown on one of its three pages: an EMBED tag (sound,
// VRML or video module with its control panel), a BGSOUND tag (background sound), or the video
// extensions of a picture, which it only edits for the image dialog. OK on the first two pages
// leaves the tag in ResultTag for the caller to write.

#include "dialogs/MediaMarkup.h"

#include <QDialog>
#include <functional>

class NumberBox;
class QCheckBox;
class QComboBox;
class QRadioButton;

class TEmbedFrm : public QDialog {
    Q_OBJECT
public:
    enum class Page { Embed, BgSound, Video };

    struct Host {
        // The reference to a file the user browses for in a file manager mode; empty when
        // there is none.
        std::function<QString(int mode)> browse;
        // Whether a source, as written in the page, names an existing file.
        std::function<bool(const QString& source)> sourceExists;
    };

    TEmbedFrm(Page page, Host host, QWidget* parent = nullptr);

    Page page() const { return m_page; }
    dialogs::EmbedFields embedFields() const;
    dialogs::BgSoundFields bgSoundFields() const;
    void setVideo(const dialogs::VideoExtensions& video);
    dialogs::VideoExtensions video() const;
    // The tag OK built on the EMBED and BGSOUND pages.
    const std::string& ResultTag() const { return m_resultTag; }

    void browse();
    void accept() override;

    QComboBox* sourceBox() const { return m_source; }
    NumberBox* borderBox() const { return m_border; }
    NumberBox* widthBox() const { return m_width; }
    NumberBox* heightBox() const { return m_height; }
    NumberBox* volumeBox() const { return m_volume; }
    NumberBox* loopBox() const { return m_loop; }
    QRadioButton* alignButton(dialogs::EmbedAlign align) const;
    QCheckBox* repeatBox() const { return m_repeat; }
    QCheckBox* autoStartBox() const { return m_autoStart; }
    QCheckBox* hiddenBox() const { return m_hidden; }
    QCheckBox* smallConsoleBox() const { return m_smallConsole; }
    QCheckBox* controlsBox() const { return m_controls; }
    QRadioButton* startEventButton(int index) const { return m_startEvent[index]; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildSourceRow(QWidget* page);
    QWidget* buildEmbedPage();
    QWidget* buildBgSoundPage();
    QWidget* buildVideoPage();
    QWidget* buildLoopRow(QWidget* page);

    Page m_page;
    Host m_host;
    std::string m_resultTag;
    QComboBox* m_source = nullptr;
    NumberBox* m_border = nullptr;
    NumberBox* m_width = nullptr;
    NumberBox* m_height = nullptr;
    NumberBox* m_volume = nullptr;
    NumberBox* m_loop = nullptr;
    QRadioButton* m_align[3] = {};
    QCheckBox* m_repeat = nullptr;
    QCheckBox* m_autoStart = nullptr;
    QCheckBox* m_hidden = nullptr;
    QCheckBox* m_smallConsole = nullptr;
    QCheckBox* m_controls = nullptr;
    QRadioButton* m_startEvent[2] = {};
};
