#pragma once
// The fixture of the main-window tests: a window of its own for each test, its settings in a
// temporary folder, and the test's files written there.

#include "app/main.h"
#include "editor/Childwin.h"
#include "tests/support/ClassPicture.h"
#include "tests/support/QuietStart.h"
#include "tests/support/TestFiles.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_window = makeWindow();
    }

    std::unique_ptr<TMainForm> makeWindow() {
        turnOffStartWindows(m_dir.filePath("settings.ini"));
        auto window = std::make_unique<TMainForm>(
            std::make_unique<QSettings>(m_dir.filePath("settings.ini"), QSettings::IniFormat));
        prepare(*window);
        window->startUp({});
        return window;
    }

    // Fixtures that size or script each new window do it here, before it starts up.
    virtual void prepare(TMainForm&) {}

    QString write(const QString& name, const QByteArray& bytes) {
        return writeTestFile(m_dir.path(), name, bytes);
    }
    static QByteArray read(const QString& path) { return readTestFile(path); }

    // Writes text to a file of the test folder, opens it and returns its editor.
    DocumentEditor& open(const QByteArray& text, const QString& name = "page.htm") {
        m_window->docs().OpenDocumentFile(write(name, text));
        return *m_window->ActiveDocument()->memo();
    }

    // The class picture of the active document.
    std::string classes() const {
        const DocumentEditor& memo = *m_window->ActiveDocument()->memo();
        const ColourScheme& scheme = m_window->settings().scheme;
        return classPicture(memo.TextLength(),
                            [&](int i) { return scheme.classOf(memo.FormatAt(i)); });
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TMainForm> m_window;
};
