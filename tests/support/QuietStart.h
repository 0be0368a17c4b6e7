#pragma once
// The main window shows the about box and the tip of the day at start, and both wait for a
// person. Window fixtures turn them off in their settings file before the window starts; the
// tests of those windows turn them back on and script them.

#include <QSettings>
#include <QString>

inline void turnOffStartWindows(const QString& settingsPath) {
    QSettings settings(settingsPath, QSettings::IniFormat);
    settings.setValue("Quillmark/About", "0");
    settings.setValue("Quillmark/Tips", "0");
}
