#pragma once
// A main window in miniature for driving document windows in tests: it counts the calls a
// window makes and holds the colour scheme and caret context the colouring shares.

#include "editor/DocumentHost.h"

#include <QList>
#include <QMimeData>
#include <QUrl>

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
    void closeActiveDocument() override { ++calls["closeActiveDocument"]; }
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
