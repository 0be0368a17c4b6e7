#pragma once
// Settings of a first start for the main window in a benchmark, without the about box and the
// tip of the day that a first start shows and that wait for a person.

#include <QSettings>
#include <QString>
#include <memory>

inline std::unique_ptr<QSettings> quietFirstStart(const QString& settingsPath) {
    auto settings = std::make_unique<QSettings>(settingsPath, QSettings::IniFormat);
    settings->setValue("Quillmark/About", "0");
    settings->setValue("Quillmark/Tips", "0");
    return settings;
}
