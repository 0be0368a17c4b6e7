#pragma once
// BrowserPnl: the panel at the bottom of the main window. It holds the preview's bar (Panel5),
// the internal preview area (HTMLPnl), the progress panel shown during long operations (GaugePn)
// and the status bar (StatusBar1) with five panels: caret position, "Modified",
// "Insert"/"Overwrite", the document's line-end style ("CRLF", "LF", "CR") and its encoding
// ("UTF-8", "Windows-1252").

#include <QWidget>

class PreviewBar;
class QLabel;
class QProgressBar;
class QStatusBar;

class BottomPanel : public QWidget {
    Q_OBJECT
public:
    explicit BottomPanel(QWidget* parent = nullptr);

    PreviewBar* previewBar() const { return m_bar; }
    QWidget* previewArea() const { return m_htmlPnl; }
    QStatusBar* statusBar() const { return m_statusBar; }
    QWidget* progressPanel() const { return m_gaugePn; }

    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);

    // The progress panel takes the status bar's place while a long operation runs.
    void showProgress(const QString& label);
    void setProgress(int percent);
    // Hides the progress panel; the status bar comes back when statusBarShown.
    void hideProgress(bool statusBarShown);

    void setSizeGripShown(bool shown);

private:
    PreviewBar* m_bar;
    QWidget* m_htmlPnl;
    QWidget* m_gaugePn;
    QLabel* m_gaugeLabel;
    QProgressBar* m_gauge;
    QStatusBar* m_statusBar;
    static constexpr int kPanelCount = 5;
    QLabel* m_panels[kPanelCount];
};
