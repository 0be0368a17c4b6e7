/*
 * Shows a message when an opened file contains NUL bytes, and refuses, by answering false, a file
 * name the code page cannot hold exactly.
 */
#include "app/TextLossNotices.h"

#include "platform/Codec.h"
#include "platform/MessageSeam.h"
#include "platform/Texts.h"

#include <QFileInfo>

void tellOfBinaryBytes(const QString& path, std::string_view text) {
    // A single NUL anywhere in the text is enough to show the notice.
    if (text.find('\0') != std::string_view::npos)
        msg::show("[" + path + "]" + tx("open.binaryBytes"), msg::Icon::Information);
}

bool fileNameFitsPage(const QString& path) {
    if (codec::exactFromQt(path))
        return true;
    msg::show("[" + QFileInfo(path).fileName() + "]" + tx("reference.nameNotInCodePage"),
              msg::Icon::Warning);
    return false;
}
