#pragma once
// TRechercheFrm: the modeless search and replace window. It finds text in the active document,
// replaces the found occurrence one at a time, and hands Replace All to its host, which knows
// the documents concerned. Created on first use and kept, with its box histories, for the whole
// run; closing it only hides it.

#include "markup/TextSearch.h"

#include <QDialog>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
struct RepeatLists;
class TMDIChild;

// What the search window needs from the main window.
class SearchHost {
public:
    virtual ~SearchHost() = default;
    virtual TMDIChild* activeDocument() = 0;
    virtual QWidget* mainWindow() = 0;
    // Where a Replace is remembered for Repeat Last Command.
    virtual RepeatLists* repeatLists() = 0;
    // Replaces every occurrence in the documents concerned (from the caret on when forward)
    // and returns the number of replacements.
    virtual int replaceAll(const std::string& search, const std::string& replacement,
                           markup::SearchOptions options, bool forward) = 0;
};

class TRechercheFrm : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Find, Replace };

    explicit TRechercheFrm(std::unique_ptr<SearchHost> host, QWidget* parent = nullptr);
    ~TRechercheFrm() override;

    // Switches to the mode and shows the window with the search box focused.
    void OpenSearch(Mode mode);
    // One search step on the active document from the end of its selection; selects what it
    // finds. Global searches wrap once to the start and stop at the origin.
    bool SearchNext(const std::string& text, bool global, bool quiet,
                    markup::SearchOptions options);
    void Find();
    void Replace();
    void ReplaceAll();
    // F3: repeats the last search (or Replace, in replace mode) without showing the window.
    void FindNext();
    void Close();

    Mode mode() const { return m_mode; }
    bool matchSelected() const { return m_matchSelected; }
    int origin() const { return m_origin; }
    bool mayWrap() const { return m_mayWrap; }
    std::string searchText() const;
    std::string replaceText() const;
    markup::SearchOptions options() const;
    std::string inDocumentEncoding(const QString& text) const;

    // The context menu of one of the two boxes, its items' states refreshed.
    QMenu* boxMenu(QComboBox* box);

    QComboBox* SearchCb = nullptr;
    QComboBox* ReplaceCb = nullptr;
    QLabel* SearchLbl = nullptr;
    QLabel* ReplaceLbl = nullptr;
    QRadioButton* GloballyRb = nullptr;
    QRadioButton* ForwardRb = nullptr;
    QCheckBox* CaseCb = nullptr;
    QCheckBox* WholeWordCb = nullptr;
    QPushButton* FindBtn = nullptr;
    QPushButton* ReplaceBtn = nullptr;
    QPushButton* ReplaceAllBtn = nullptr;
    QPushButton* CloseBtn = nullptr;

protected:
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override; // Escape closes as "&Close" does

private:
    void buildWindow();
    QComboBox* makeBox();
    void setMode(Mode mode);
    void boxEdited();
    // Find steps shared by Find and Replace: the origin, then the global or forward search.
    bool searchFromSelection();
    bool selectionIsMatch(TMDIChild& child) const;
    void keepAwayFromFoundText(TMDIChild& child);

    std::unique_ptr<SearchHost> m_host;
    Mode m_mode = Mode::Find;
    bool m_matchSelected = false;
    int m_origin = -1;
    bool m_mayWrap = false;
};
