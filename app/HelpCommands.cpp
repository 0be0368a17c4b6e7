// The Help menu's own windows: the tip of the day and the about box. The items that open help
// files have no handler while the program ships no help files.

#include "app/HelpCommands.h"

#include "app/AppSettings.h"
#include "app/TAstuceFrm.h"
#include "app/TLoadingFrm.h"
#include "app/main.h"
#include "platform/AppPaths.h"
#include "platform/ModalSeam.h"

void showAboutBox(QWidget* parent) {
    TLoadingFrm about(apppaths::dataPath("qmark.grf"), parent);
    modal::run(about);
}

void showTipOfTheDay(AppSettings& settings, QWidget* parent) {
    TAstuceFrm tip(apppaths::dataPath("ref/tips.ref"), settings.tipsNum, settings.showTips, parent);
    modal::run(tip);
    // However the window was closed (OK, Escape, the close box), the next opening starts with
    // the following tip.
    settings.tipsNum = tip.numberAfterClose();
    settings.showTips = tip.showAtStart();
}

HelpLauncher::HelpLauncher(LauncherHost& host, AppSettings& settings) : Launcher(host) {
    m_host.on(cmd::TipOfTheDay,
              [this, &settings] { showTipOfTheDay(settings, m_host.dialogParent()); });
    m_host.on(cmd::About, [this] { showAboutBox(m_host.dialogParent()); });
}
