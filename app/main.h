#pragma once
// The main window: menus, tool bars, tab strip, document area, status bar.

#include <QMainWindow>

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
};
