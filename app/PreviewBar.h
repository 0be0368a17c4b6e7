#pragma once
// Panel5: the bar above the preview. At the left the refresh button, in the middle the grip strip
// that resizes the pane with the resolution label on it (its menu picks the page width), at the
// right the minimise, maximise and close buttons.

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QToolButton;

class PreviewGrip : public QWidget {
    Q_OBJECT
public:
    explicit PreviewGrip(QWidget* parent = nullptr);

signals:
    void pressed();
    // Vertical distance of the mouse from where the strip was pressed; negative is upwards.
    void dragged(int offset);
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_pressY = 0;
    bool m_dragging = false;
};

class PreviewBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int Height = 18;

    explicit PreviewBar(QWidget* parent = nullptr);

    QToolButton* refreshButton() const { return m_refresh; }
    PreviewGrip* grip() const { return m_grip; }
    QLabel* resolutionLabel() const { return m_label; }
    QMenu* resolutionMenu() const { return m_menu; }
    QAction* resolutionItem(int resolution) const { return m_items[resolution]; }
    QToolButton* minButton() const { return m_min; }
    QToolButton* maxButton() const { return m_max; }
    QToolButton* closeButton() const { return m_close; }

    // Checks the resolution's item and shows its text on the label.
    void showResolution(int resolution);
    // Offers the resolutions this screen width allows (done each time the menu opens).
    void enableResolutions(int screenWidth);
    // The maximise button offers to restore while the pane is maximised.
    void showMaximised(bool maximised);

signals:
    void resolutionChosen(int resolution);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* smallButton(const QIcon& icon);

    QToolButton* m_refresh;
    PreviewGrip* m_grip;
    QLabel* m_label;
    QMenu* m_menu;
    QAction* m_items[4];
    QToolButton* m_min;
    QToolButton* m_max;
    QToolButton* m_close;
};
