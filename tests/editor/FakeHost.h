#pragma once
// A main window in miniature for driving document windows in tests: it counts the calls a
// window makes and holds the colour scheme and caret context the colouring shares. Also the
// class pictures of an editor and of a full scan.

#include "editor/Childwin.h"
#include "editor/ColourScan.h"
#include "editor/Colouring.h"
#include "editor/DocumentEditor.h"
#include "editor/DocumentHost.h"
#include "tests/support/ClassPicture.h"

#include <QList>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

class FakeHost : public DocumentHost {
public:
    bool insert = true;
    bool margins = false;
    int left = 0, right = 0;
    std::map<std::string, int> calls;
    std::vector<bool> cutCopy;
    QList<QUrl> dropped;
    ColourScheme scheme;
    TextClass context = TextClass::Text;

    bool insertMode() const override { return insert; }
    void setInsertMode(bool on) override {
        insert = on;
        ++calls["setInsertMode"];
    }
    void showCaretPosition() override { ++calls["showCaretPosition"]; }
    void updateCommandStates() override { ++calls["updateCommandStates"]; }
    void setCutCopyEnabled(bool enabled) override { cutCopy.push_back(enabled); }
    bool marginMode() const override { return margins; }
    int leftMargin() const override { return left; }
    int rightMargin() const override { return right; }
    bool closeActiveDocument() override {
        ++calls["closeActiveDocument"];
        return true;
    }
    void cutCommand() override { ++calls["cut"]; }
    void copyCommand() override { ++calls["copy"]; }
    void pasteCommand() override { ++calls["paste"]; }
    void helpOnTag() override { ++calls["helpOnTag"]; }
    void activateNextDocument() override { ++calls["activateNextDocument"]; }
    void toggleSelectionCase() override { ++calls["toggleSelectionCase"]; }
    const ColourScheme& colourScheme() const override { return scheme; }
    TextClass& caretContext() override { return context; }
    bool canOpenDrop(const QMimeData* data) const override { return data->hasUrls(); }
    void openDrop(const QMimeData* data) override { dropped = data->urls(); }
};

// The class of every character of the editor, read back from its format.
inline std::string classPicture(const DocumentEditor& memo, const ColourScheme& scheme) {
    return classPicture(memo.TextLength(), [&](int i) { return scheme.classOf(memo.FormatAt(i)); });
}

// The classes a full scan gives text.
inline std::string scanPicture(std::string_view text) {
    std::vector<std::uint8_t> classes;
    scanClasses(text, TextClass::Text, classes);
    return classPicture(classes);
}

// A document window on a fake host, loaded and typed into the way a user does.
class DocumentWindowTest : public ::testing::Test {
protected:
    DocumentEditor& memo() { return *window.memo(); }

    // Loads text coloured by a full scan, with an empty history. "|" marks the caret, "[" and
    // "]" a selection.
    void load(std::string_view marked) {
        std::string text;
        int start = -1, end = -1;
        for (char c : marked) {
            if (c == '|' || c == '[')
                start = static_cast<int>(text.size());
            else if (c == ']')
                end = static_cast<int>(text.size());
            else
                text += c;
        }
        window.setTracking(false);
        LoadColoured(memo(), text, host.scheme, host.context);
        memo().SetSelStart(start < 0 ? 0 : start);
        if (end > start)
            memo().SetSelLength(end - start);
        window.history().FreeHistory();
        window.setTracking(true);
    }

    // The text with the caret or selection marked as load takes it.
    std::string marked() {
        std::string text = memo().Text();
        const auto start = static_cast<std::size_t>(memo().SelStart());
        const auto length = static_cast<std::size_t>(memo().SelLength());
        if (length == 0)
            return text.insert(start, "|");
        text.insert(start + length, "]");
        return text.insert(start, "[");
    }

    std::string classes() { return classPicture(memo(), host.scheme); }

    // Types characters one key at a time: "\n" is Return, "\b" Backspace, "\x7f" Delete.
    void type(std::string_view keys) {
        for (char c : keys) {
            if (c == '\n')
                key(Qt::Key_Return);
            else if (c == '\b')
                key(Qt::Key_Backspace);
            else if (c == '\x7f')
                key(Qt::Key_Delete);
            else
                QTest::keyClick(window.memo(), c);
        }
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(window.memo(), k, mods);
    }

    FakeHost host;
    TMDIChild window{host};
};
