/*
 * Runs the preferences dialog and applies what it changed to the main window. openPreferences
 * copies the settings, lets the dialog write into them, and then calls applyToWindow, which brings
 * the menu checks, the bars, the preview pane and the page colours into line. applyPreview
 * compares that copy with the new settings to decide whether the pane is switched off, on, or off
 * and on again.
 */
#include "app/PreferencesLauncher.h"

#include "app/BottomPanel.h"
#include "app/MarginRuler.h"
#include "app/PreviewController.h"
#include "app/TPreferenceFrm.h"
#include "app/TagToolBar.h"
#include "app/main.h"
#include "markup/CommandIds.h"
#include "platform/ModalSeam.h"

#include <QAction>
#include <QStatusBar>

namespace {

constexpr int kBrowserProgramMode = 2;

} // namespace

PreferencesLauncher::PreferencesLauncher(TMainForm& window) : Launcher(window), m_window(window) {
    m_host.on(cmd::Preferences, [this] { openPreferences(); });
}

bool PreferencesLauncher::openPreferences() {
    TPreferenceFrm::Host host;
    host.embeddedBrowserAvailable = m_window.preview().embeddedBrowserAvailable();
    // An empty string stands for a declined file choice.
    host.chooseProgram = [this](const QString&) {
        const FileChoice choice = m_host.runFileManager(kBrowserProgramMode);
        return choice.accepted ? choice.fileName : QString();
    };
    AppSettings& settings = m_window.settings();
    TPreferenceFrm dialog(settings, host, m_host.dialogParent());
    const bool accepted = modal::run(dialog) == modal::Ok;
    // A cancelled dialog still hands back its renderer choice; nothing else is applied and false
    // is returned.
    if (!accepted) {
        settings.typeViewer = dialog.typeViewer();
        return false;
    }
    // The copy is taken before applyTo, so applyPreview can compare the former preview switch and
    // renderer with the new ones.
    const AppSettings before = settings;
    dialog.applyTo(settings);
    applyToWindow(before, dialog.appearanceChanged());
    m_host.updateCommandStates();
    return true;
}

void PreferencesLauncher::applyToWindow(const AppSettings& before, bool appearanceChanged) {
    const AppSettings& settings = m_window.settings();
    m_window.action(cmd::ShowMarginsBar)->setChecked(settings.marginMode);
    m_window.action(cmd::ShowToolBar)->setChecked(settings.toolBar);
    m_window.action(cmd::ShowStatusBar)->setChecked(settings.statusBar);
    m_window.action(cmd::ShowInternalBrowser)->setChecked(settings.internalViewer);
    // Without a document the next one to open takes the layout and the colours.
    if (m_window.documents().isEmpty())
        return;
    applyBars();
    applyPreview(before);
    // An offset of zero clamps the pane to the limits left once the bars have been shown or
    // hidden.
    m_window.preview().clampHeight(0);
    m_window.docs().ApplyMarginMode();
    if (appearanceChanged)
        m_window.docs().recolourAll();
    m_window.docs().applySchemeBackground();
}

void PreferencesLauncher::applyBars() {
    const AppSettings& settings = m_window.settings();
    const TMainForm::Parts& parts = m_window.parts();
    parts.tagToolBar->setVisible(settings.toolBar);
    parts.ruler->setVisible(settings.marginMode);
    // The document panel is laid out only after the tool bar and ruler have their new visibility.
    m_window.layoutDocumentPanel();
    BottomPanel& bottom = *parts.bottom;
    bottom.statusBar()->setVisible(settings.statusBar);
    // Hiding the status bar leaves the bottom panel itself alone here; applyPreview decides that,
    // as the preview may still be on.
    if (settings.statusBar)
        bottom.show();
}

// The preview follows its setting through its own switch, which clears, hides and lays out the
// bottom panel; a renderer change switches it off and on again so the other renderer shows.
void PreferencesLauncher::applyPreview(const AppSettings& before) {
    AppSettings& settings = m_window.settings();
    PreviewController& preview = m_window.preview();
    const bool wanted = settings.internalViewer;
    const bool rendererChanged = before.typeViewer != settings.typeViewer;
    if (before.internalViewer && (!wanted || rendererChanged)) {
        // toggle switches the pane off only when shown() reads true, and applyTo may already have
        // cleared this setting, so it is set back first; toggle then clears it again.
        settings.internalViewer = true;
        preview.toggle();
    }
    if (!wanted) {
        BottomPanel& bottom = *m_window.parts().bottom;
        bottom.setVisible(settings.statusBar);
        return;
    }
    // A pane that was on and stays on with the same renderer only needs laying out; in every other
    // wanted case toggle switches it on.
    if (preview.shown())
        preview.layoutArea();
    else
        preview.toggle();
}
