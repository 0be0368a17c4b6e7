#pragma once
// The progress panel of a whole-document operation: shown in the status bar's place with "  " +
// the text length + " bytes.", advanced by the scan, and hidden again on every path out.

#include "app/BottomPanel.h"
#include "editor/ColourScan.h"
#include "platform/Texts.h"

#include <QCoreApplication>
#include <QElapsedTimer>

class ProgressPanel {
public:
    ProgressPanel(BottomPanel& panel, std::size_t textLength, bool statusBarShown)
        : m_panel(panel), m_wasVisible(panel.isVisible()), m_statusBarShown(statusBarShown) {
        m_panel.showProgress("  " + QString::number(textLength) + tx(884));
    }
    ~ProgressPanel() {
        m_panel.hideProgress(m_statusBarShown);
        m_panel.setVisible(m_wasVisible);
    }
    ProgressPanel(const ProgressPanel&) = delete;
    ProgressPanel& operator=(const ProgressPanel&) = delete;

    // Paints the bar and lets the window repaint; user input waits until the operation ends.
    // The scanner offers a pause every 1024 characters; taking every one of them would cost
    // more than the scan itself on a large page, so pending events run at most every 40 ms.
    ScanProgress hooks() {
        m_sincePump.start();
        return {[this](int percent) { m_panel.setProgress(percent); },
                [this] {
                    if (m_sincePump.elapsed() < 40)
                        return;
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                    m_sincePump.restart();
                }};
    }

private:
    BottomPanel& m_panel;
    bool m_wasVisible;
    bool m_statusBarShown;
    QElapsedTimer m_sincePump;
};
