#pragma once
// Every stored option of the program with its default, as the main window keeps it between
// loadSettings (when the window is first shown) and saveSettings (when it closes).
// Paths are QStrings, as the file system gives them; the editor font name lives in the
// ColourScheme as Windows-1252 text like the rest of the editor core.

#include "editor/ColourScheme.h"

#include <QString>
#include <QStringList>

constexpr int kRecentFileCount = 8;
constexpr int kRecentProjectCount = 4;

struct AppSettings {
    // Collections the file manager offers while picking an image or a sound; empty when unset.
    QString imageFolder;
    QString soundFolder;

    // External browsers: paths of the first and second, and the one chosen (0 none, 1, 2).
    QString browserPath;
    QString browserPath2;
    int browserNumber = 0;

    // Most recent first.
    QStringList recentFiles;
    QStringList recentProjects;
    // Computed on load, never stored: the folder (with a trailing "/") of the most recent file,
    // else of the most recent project, else empty; MediaFolder starts as a copy of it.
    QString lastFolder;
    QString mediaFolder;

    // Editor.
    bool marginMode = true; // ruler shown and word wrap on
    int leftMargin = 22;    // marker centres, pixels
    int rightMargin = 2000;
    bool toolBar = true;
    bool statusBar = true;
    bool internalViewer = true; // preview shown
    bool viewImages = true;     // the preview loads images

    bool showAbout = true;
    bool maximizeBrowser = true; // external browser started maximised
    bool backup = false;         // ".bak" copy when saving over a file
    bool checkSaved = true;      // must save the page to see changes in the browser
    bool noRelative = false;     // copy referred files into the current folder

    // Font name and size, text, background, markup and comment colours and styles.
    ColourScheme scheme;

    bool useExplorer = false;
    bool typeViewer = true; // the preview uses the program's own renderer
    bool showTips = true;
    int tipsNum = 1;
    int heightIntViewer = 160; // bottom panel height
    int resolution = 3;        // preview width: 0 640, 1 800, 2 1024, 3 the whole width

    // Project manager window.
    int managerWidth = 418;
    int managerHeight = 176;
    int managerTop = 0;
    int managerLeft = 0;

    // Main window.
    int screenWidth = 640;
    int screenHeight = 400;
    int screenTop = 0;
    int screenLeft = 0;
    bool maximize = true;
};
