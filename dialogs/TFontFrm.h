#pragma once
// TFontFrm: the font dialog. Faces (an ordered list chosen from the installed families), size,
// colour and phrase elements, with a sample that shows them; OK wraps the selection in the FONT
// element and the ticked phrase elements. In base-font mode it writes a BASEFONT tag and has no
// phrase elements.

#include "dialogs/FontMarkup.h"

#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>
#include <string>

class ColourButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;

class TFontFrm : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Font, BaseFont };
    // Writes the markup OK built into the document (around the selection).
    using Inserter = std::function<void(const std::string& opening, const std::string& closing)>;

    // With an inserter OK writes its markup through it; without one OK only keeps the markup in
    // ResultTag and ResultClosingTag for the caller.
    TFontFrm(Mode mode, Inserter insert, QWidget* parent = nullptr);

    bool InsertResult() const { return static_cast<bool>(m_insert); }
    const std::string& ResultTag() const { return m_resultTag; }
    const std::string& ResultClosingTag() const { return m_resultClosingTag; }

    dialogs::FontFields fields() const;

    // "&Add": the face box's text goes to the end of the face list, unless it is already there
    // or the user declines a face that is not installed. True when it was added.
    bool addFace();
    void eraseFace();
    void moveFace(int step); // -1 up, 1 down

    void accept() override;

    QTabWidget* pages() const { return m_pages; }
    QComboBox* faceBox() const { return m_faceBox; }
    QListWidget* faceList() const { return m_faceList; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* eraseButton() const { return m_erase; }
    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }
    ColourButton* colourButton() const { return m_colour; }
    QLineEdit* sizeBox() const { return m_size; }
    QListWidget* sizeList() const { return m_sizeList; }
    QLabel* sample() const { return m_sample; }
    QCheckBox* elementBox(dialogs::PhraseElement element) const {
        return m_elements[static_cast<int>(element)];
    }
    bool blinking() const;

protected:
    void done(int result) override;

private:
    QWidget* buildGeneralPage();
    QWidget* buildFaceOptions(QWidget* parent);
    QWidget* buildColourAndSize(QWidget* parent);
    QWidget* buildElementsPage();
    QLabel* browserMark(QWidget* parent) const;
    bool isInstalled(const QString& face) const;
    void updateFaceButtons();
    void refreshSample();
    void blink();

    Mode m_mode;
    Inserter m_insert;
    std::string m_resultTag;
    std::string m_resultClosingTag;
    QStringList m_families;
    QString m_sampleFace; // the face box's text while it is typed, else the selected face

    QTabWidget* m_pages = nullptr;
    QComboBox* m_faceBox = nullptr;
    QListWidget* m_faceList = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_erase = nullptr;
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
    ColourButton* m_colour = nullptr;
    QLineEdit* m_size = nullptr;
    QListWidget* m_sizeList = nullptr;
    QLabel* m_sample = nullptr;
    std::array<QCheckBox*, dialogs::kPhraseElementCount> m_elements{};
    QTimer* m_blinkTimer = nullptr;
    bool m_blinkHidden = false;
};
