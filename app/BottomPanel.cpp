/*
 * Builds the bottom panel as one vertical stack: the preview bar, the preview area that takes all
 * spare height, the progress panel and the status bar. The preview bar, the preview area and the
 * progress panel start hidden. The progress panel and the status bar swap places: showProgress
 * resets the gauge and hides the status bar, and hideProgress brings the status bar back only when
 * the caller says it should be shown.
 */
#include "app/BottomPanel.h"

#include "app/PreviewBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

BottomPanel::BottomPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("BrowserPnl");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_bar = new PreviewBar(this);
    m_bar->hide();
    layout->addWidget(m_bar);

    m_htmlPnl = new QWidget(this);
    m_htmlPnl->setObjectName("HTMLPnl");
    m_htmlPnl->setAutoFillBackground(true);
    // The widget fills its own white background, so the preview area shows white before anything
    // is drawn in it.
    m_htmlPnl->setPalette(QPalette(Qt::white));
    m_htmlPnl->hide();
    layout->addWidget(m_htmlPnl, 1);

    m_gaugePn = new QWidget(this);
    m_gaugePn->setObjectName("GaugePn");
    auto* gaugeLayout = new QHBoxLayout(m_gaugePn);
    gaugeLayout->setContentsMargins(4, 1, 4, 1);
    m_gaugeLabel = new QLabel(m_gaugePn);
    m_gauge = new QProgressBar(m_gaugePn);
    // The range 0 to 100 makes the argument of setProgress a percentage.
    m_gauge->setRange(0, 100);
    m_gauge->setTextVisible(false);
    gaugeLayout->addWidget(m_gaugeLabel);
    gaugeLayout->addWidget(m_gauge, 1);
    m_gaugePn->hide();
    layout->addWidget(m_gaugePn);

    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName("StatusBar1");
    const int widths[kPanelCount] = {220, 90, 90, 50, 100};
    for (int i = 0; i < kPanelCount; ++i) {
        m_panels[i] = new QLabel(m_statusBar);
        m_panels[i]->setMinimumWidth(widths[i]);
        m_panels[i]->setFont(QFont("Monospace"));
        m_statusBar->addWidget(m_panels[i], i == 0 ? 0 : 0);
    }
    m_panels[0]->setFont(QFont("Monospace"));
    layout->addWidget(m_statusBar);
}

// panel is an index from 0 to 4 into m_panels, and it is not checked here.
QString BottomPanel::panelText(int panel) const {
    return m_panels[panel]->text();
}
void BottomPanel::setPanelText(int panel, const QString& text) {
    m_panels[panel]->setText(text);
}

void BottomPanel::showProgress(const QString& label) {
    m_gauge->setValue(0);
    m_gaugeLabel->setText(label);
    m_statusBar->hide();
    m_gaugePn->show();
    // The whole panel is shown as well, so the progress is visible even when the panel itself was
    // hidden.
    show();
}

void BottomPanel::setProgress(int percent) {
    m_gauge->setValue(percent);
}

void BottomPanel::hideProgress(bool statusBarShown) {
    m_gaugePn->hide();
    m_statusBar->setVisible(statusBarShown);
}

void BottomPanel::setSizeGripShown(bool shown) {
    m_statusBar->setSizeGripEnabled(shown);
}
