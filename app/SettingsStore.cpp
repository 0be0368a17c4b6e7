/*
 * Builds an AppSettings from a QSettings store and writes one back to it. Loading starts from a
 * default-constructed AppSettings and hands it to readFiles, readEditor and readWindows through a
 * Reader; each Reader getter takes the current field as its fallback, so every default lives only
 * in AppSettings. Every value is read as text and decoded with the settingscodec functions.
 * saveSettings mirrors the reads key by key through a Writer, which encodes to ASCII text, and
 * then syncs the store.
 */
#include "app/SettingsStore.h"

#include "app/SettingsCodec.h"
#include "platform/Codec.h"

#include <QSettings>
#include <optional>

namespace {

using namespace settingscodec;

// The stored text of a "Section/Value" key, or nothing when it is missing. A hand-edited INI
// value with commas comes back from QSettings as a list; it is joined back into one text.
std::optional<QString> storedText(const QSettings& store, const QString& key) {
    // An invalid QVariant means that the key is absent.
    const QVariant value = store.value(key);
    if (!value.isValid())
        return std::nullopt;
    // A stored a,b comes back from QSettings as the list [a, b] and is joined again into a,b.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

class Reader {
public:
    explicit Reader(const QSettings& store) : m_store(store) {}

    // A missing key gives fallback, which is an empty QString unless one is given.
    QString text(const QString& key, const QString& fallback = {}) const {
        return storedText(m_store, key).value_or(fallback);
    }
    // The Qt text is turned into a std::string by codec::fromQt; a missing key returns fallback
    // unchanged.
    std::string text1252(const QString& key, const std::string& fallback) const {
        const auto stored = storedText(m_store, key);
        return stored ? codec::fromQt(*stored) : fallback;
    }
    // A missing key and unparseable text both give fallback: 0x1F gives 31, while 12px gives
    // fallback.
    int integer(const QString& key, int fallback) const {
        const auto stored = storedText(m_store, key);
        return stored ? decodeInt(codec::fromQt(*stored), fallback) : fallback;
    }
    // A choice outside [0, last] means nothing to the program and gives the default.
    int choice(const QString& key, int last, int fallback) const {
        // For example, Browser/Number stored as 5, with last 2, gives the default 0.
        const int value = integer(key, fallback);
        return value >= 0 && value <= last ? value : fallback;
    }
    bool yesNo(const QString& key, bool fallback) const {
        const auto stored = storedText(m_store, key);
        return stored ? decodeYesNo(codec::fromQt(*stored), fallback) : fallback;
    }
    Colour colour(const QString& key, Colour fallback) const {
        const auto stored = storedText(m_store, key);
        return stored ? decodeColour(codec::fromQt(*stored)) : fallback;
    }
    // Each bit is read from its own key, with the fallback's bit as that key's default. If the
    // fallback is bold only and the store holds just italic as 1, the result is bold plus italic.
    // Bits other than these two are not carried over.
    std::uint8_t style(const QString& boldKey, const QString& italicKey,
                       std::uint8_t fallback) const {
        std::uint8_t style = 0;
        if (yesNo(boldKey, (fallback & kBoldBit) != 0))
            style |= kBoldBit;
        if (yesNo(italicKey, (fallback & kItalicBit) != 0))
            style |= kItalicBit;
        return style;
    }

    // Stored entries count..1 are each put on top, an entry already listed moving up, so that
    // "1" ends first.
    QStringList recentList(const QString& section, int count) const {
        QStringList list;
        // With 1=a, 2=b and 3=a, step 3 gives [a], step 2 gives [b, a], and step 1 moves a to the
        // front, giving [a, b]. Empty entries are skipped, so gaps in the numbering leave no
        // blanks.
        for (int i = count; i >= 1; --i) {
            const QString path = text(section + QLatin1Char('/') + QString::number(i));
            if (path.isEmpty())
                continue;
            list.removeOne(path);
            list.prepend(path);
        }
        return list;
    }

private:
    const QSettings& m_store;
};

QString folderOf(const QString& path) {
    // Keeps the path up to and including its last slash, so C:/site/index.htm gives C:/site/; a
    // path with no slash gives left(0), an empty string.
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

void readFiles(const Reader& in, AppSettings& s) {
    s.imageFolder = in.text("Icones/Icones");
    s.soundFolder = in.text("Midi/Midi");
    s.browserPath = in.text("Browser/Name");
    s.browserPath2 = in.text("Browser/Name2");
    // The browser number lies in 0..2; anything else becomes 0.
    s.browserNumber = in.choice("Browser/Number", 2, 0);

    // The recent lists are read before lastFolder, which is derived from their first entries; the
    // files list is preferred over the projects list.
    s.recentFiles = in.recentList("Last Files", kRecentFileCount);
    s.recentProjects = in.recentList("Last Projects", kRecentProjectCount);
    if (!s.recentFiles.isEmpty())
        s.lastFolder = folderOf(s.recentFiles.first());
    else if (!s.recentProjects.isEmpty())
        s.lastFolder = folderOf(s.recentProjects.first());
    // mediaFolder starts out equal to lastFolder, which stays empty when both lists are empty.
    s.mediaFolder = s.lastFolder;
}

void readEditor(const Reader& in, AppSettings& s) {
    // Each call passes the field's own default value as fallback.
    s.marginMode = in.yesNo("Editor/Margin", s.marginMode);
    s.leftMargin = in.integer("Editor/LeftMargin", s.leftMargin);
    s.rightMargin = in.integer("Editor/RightMargin", s.rightMargin);
    s.toolBar = in.yesNo("Editor/ToolBar", s.toolBar);
    s.statusBar = in.yesNo("Editor/StatusBar", s.statusBar);
    s.internalViewer = in.yesNo("Editor/InternalViewer", s.internalViewer);
    s.viewImages = in.yesNo("Editor/ViewImages", s.viewImages);

    s.showAbout = in.yesNo("Quillmark/About", s.showAbout);
    s.maximizeBrowser = in.yesNo("Navigator/Maximize", s.maximizeBrowser);
    s.backup = in.yesNo("File/Backup", s.backup);
    s.checkSaved = in.yesNo("File/Check", s.checkSaved);
    s.noRelative = in.yesNo("File/NoRelative", s.noRelative);

    ColourScheme& f = s.scheme;
    f.fontName = in.text1252("Font/Name", f.fontName);
    f.fontSize = in.integer("Font/Size", f.fontSize);
    f.textColour = in.colour("Font/TextColor", f.textColour);
    f.backgroundColour = in.colour("Font/BackColor", f.backgroundColour);
    f.markupColour = in.colour("Font/MarkupColor", f.markupColour);
    f.markupStyle = in.style("Font/MarkupBold", "Font/MarkupItalic", f.markupStyle);
    f.commentColour = in.colour("Font/CommentColor", f.commentColour);
    f.commentStyle = in.style("Font/CommentBold", "Font/CommentItalic", f.commentStyle);
}

void readWindows(const Reader& in, AppSettings& s) {
    s.useExplorer = in.yesNo("Navigator/Explorer", s.useExplorer);
    s.typeViewer = in.yesNo("Navigator/TypeViewer", s.typeViewer);
    s.showTips = in.yesNo("Quillmark/Tips", s.showTips);
    s.tipsNum = in.integer("Quillmark/TipsNum", s.tipsNum);
    s.heightIntViewer = in.integer("Quillmark/HeightIntViewer", s.heightIntViewer);
    // The resolution lies in 0..3; a value outside that range keeps the default.
    s.resolution = in.choice("Navigator/Resolution", 3, s.resolution);

    s.managerWidth = in.integer("Project/ManagerWidth", s.managerWidth);
    s.managerHeight = in.integer("Project/ManagerHeight", s.managerHeight);
    s.managerTop = in.integer("Project/ManagerTop", s.managerTop);
    s.managerLeft = in.integer("Project/ManagerLeft", s.managerLeft);

    s.screenWidth = in.integer("Quillmark/ScreenWidth", s.screenWidth);
    s.screenHeight = in.integer("Quillmark/ScreenHeight", s.screenHeight);
    s.screenTop = in.integer("Quillmark/ScreenTop", s.screenTop);
    s.screenLeft = in.integer("Quillmark/ScreenLeft", s.screenLeft);
    s.maximize = in.yesNo("Quillmark/Maximize", s.maximize);
}

class Writer {
public:
    explicit Writer(QSettings& store) : m_store(store) {}

    // Text values are stored as QStrings directly; integers, flags and colours go through put as
    // ASCII encodings.
    void text(const QString& key, const QString& value) { m_store.setValue(key, value); }
    void integer(const QString& key, int value) { put(key, encodeInt(value)); }
    void yesNo(const QString& key, bool value) { put(key, encodeYesNo(value)); }
    void colour(const QString& key, Colour value) { put(key, encodeColour(value)); }

    // Writes entries 1..count, empty strings past the end of the list.
    void recentList(const QString& section, const QStringList& list, int count) {
        // list.value(i) gives an empty QString past the end of the list, so entries left from a
        // longer earlier list are overwritten with empty strings.
        for (int i = 0; i < count; ++i)
            text(section + QLatin1Char('/') + QString::number(i + 1), list.value(i));
    }

private:
    void put(const QString& key, const std::string& ascii) {
        // The codec encodings are plain ASCII, so fromLatin1 keeps them byte for byte.
        m_store.setValue(key, QString::fromLatin1(ascii.data(), qsizetype(ascii.size())));
    }

    QSettings& m_store;
};

} // namespace

AppSettings loadSettings(const QSettings& store) {
    // The read order is files, then editor, then windows.
    AppSettings settings;
    Reader in(store);
    readFiles(in, settings);
    readEditor(in, settings);
    readWindows(in, settings);
    return settings;
}

void saveSettings(QSettings& store, const AppSettings& s) {
    Writer out(store);
    out.text("Browser/Name", s.browserPath);
    // When browserPath2 is empty the key is not written, so any value already in the store stays
    // there.
    if (!s.browserPath2.isEmpty())
        out.text("Browser/Name2", s.browserPath2);
    out.integer("Browser/Number", s.browserNumber);
    out.recentList("Last Files", s.recentFiles, kRecentFileCount);
    out.recentList("Last Projects", s.recentProjects, kRecentProjectCount);

    out.yesNo("Editor/Margin", s.marginMode);
    out.integer("Editor/LeftMargin", s.leftMargin);
    out.integer("Editor/RightMargin", s.rightMargin);
    out.yesNo("Editor/ToolBar", s.toolBar);
    out.yesNo("Editor/StatusBar", s.statusBar);
    out.yesNo("Editor/InternalViewer", s.internalViewer);
    out.yesNo("Editor/ViewImages", s.viewImages);

    out.yesNo("Quillmark/About", s.showAbout);
    out.yesNo("Navigator/Maximize", s.maximizeBrowser);
    out.yesNo("File/Backup", s.backup);
    out.yesNo("File/Check", s.checkSaved);
    out.yesNo("File/NoRelative", s.noRelative);

    const ColourScheme& f = s.scheme;
    // The font name is converted to Qt text, mirroring Reader::text1252.
    out.text("Font/Name", codec::toQt(f.fontName));
    out.integer("Font/Size", f.fontSize);
    out.colour("Font/TextColor", f.textColour);
    out.colour("Font/BackColor", f.backgroundColour);
    out.colour("Font/MarkupColor", f.markupColour);
    // The style byte is split back into two yes/no keys, mirroring Reader::style.
    out.yesNo("Font/MarkupBold", (f.markupStyle & kBoldBit) != 0);
    out.yesNo("Font/MarkupItalic", (f.markupStyle & kItalicBit) != 0);
    out.colour("Font/CommentColor", f.commentColour);
    out.yesNo("Font/CommentBold", (f.commentStyle & kBoldBit) != 0);
    out.yesNo("Font/CommentItalic", (f.commentStyle & kItalicBit) != 0);

    out.yesNo("Navigator/Explorer", s.useExplorer);
    out.yesNo("Navigator/TypeViewer", s.typeViewer);
    out.yesNo("Quillmark/Tips", s.showTips);
    out.integer("Quillmark/TipsNum", s.tipsNum);
    out.integer("Quillmark/HeightIntViewer", s.heightIntViewer);
    // The value is written unchecked; on reading, a value outside 0..3 is replaced by the default.
    out.integer("Navigator/Resolution", s.resolution);

    out.integer("Project/ManagerWidth", s.managerWidth);
    out.integer("Project/ManagerHeight", s.managerHeight);
    out.integer("Project/ManagerTop", s.managerTop);
    out.integer("Project/ManagerLeft", s.managerLeft);

    out.integer("Quillmark/ScreenWidth", s.screenWidth);
    out.integer("Quillmark/ScreenHeight", s.screenHeight);
    out.integer("Quillmark/ScreenTop", s.screenTop);
    out.integer("Quillmark/ScreenLeft", s.screenLeft);
    out.yesNo("Quillmark/Maximize", s.maximize);
    // Forces the written values out to storage before returning.
    store.sync();
}
