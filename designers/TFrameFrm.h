#pragma once
// TFrameFrm: the frameset designer. The user splits frames vertically or horizontally, drags the
// dividers and gives each frame its properties. The result is either one floating frame (the
// area left unsplit) or the lines of nested framesets; the caller writes it into the page.

#include "designers/FrameTree.h"
#include "designers/TCadreFrm.h"
#include "scripting/HandlerEditor.h"

#include <QDialog>
#include <map>
#include <string>
#include <vector>

class FramePreview;
class QMenu;
class QToolButton;

class TFrameFrm : public QDialog {
    Q_OBJECT
public:
    struct Host {
        TCadreFrm::Host properties;
        // Holds the outermost frameset's onLoad and onUnload; the Script button is disabled
        // without it.
        scripting::HandlerEditor* events = nullptr;
    };

    explicit TFrameFrm(Host host, QWidget* parent = nullptr);

    designers::FrameTree& tree() { return m_tree; }
    // Whether OK writes framesets (the area is split) rather than one floating frame.
    bool writesFrameset() const { return !m_tree.root().isLeaf(); }
    std::string floatingFrameTag() const;
    std::vector<std::string> framesetLines(bool noFrames) const;

    void splitCurrent(designers::FrameSplit split);
    void deleteFrame();
    void deleteFrameset();
    // "Frame Properties" and "FrameSet Properties": the use follows from the current frame.
    void editFrameProperties();
    void editFramesetProperties();
    void editScript();

    // Every frame needs a name and a source, else the designer stays open.
    void accept() override;

    // The buttons by the numbers of their hints (929 to 934).
    QToolButton* button(int hint) const { return m_buttons.at(hint); }
    FramePreview* preview() const { return m_preview; }
    QMenu* contextMenu() const { return m_menu; }

private:
    QWidget* buildButtons();
    void buildContextMenu();
    void edit(designers::FrameNode& node, TCadreFrm::Use use);
    void updateButtons();

    Host m_host;
    designers::FrameTree m_tree;
    FramePreview* m_preview = nullptr;
    QMenu* m_menu = nullptr;
    std::map<int, QToolButton*> m_buttons;
};
