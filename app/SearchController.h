#pragma once
// Search and replace of the main window: the find window, created on first use and kept, and
// the "&Find...", "R&eplace..." and "Find &Next" commands.

#include <QObject>

class TMainForm;
class TRechercheFrm;

class SearchController : public QObject {
    Q_OBJECT
public:
    explicit SearchController(TMainForm& window);

    // Registers the search commands with the window.
    void connectCommands();

    TRechercheFrm* searchWindow() const { return m_recherche; }
    // "Find &Next" can run: the find window exists and its search text is not empty.
    bool canFindNext() const;
    // Closes the find window when it is shown.
    void closeSearchWindow();

private:
    TMainForm& m_window;
    TRechercheFrm* m_recherche = nullptr;
};
