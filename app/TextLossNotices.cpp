#include "app/TextLossNotices.h"

#include "platform/Codec.h"
#include "platform/MessageSeam.h"
#include "platform/Texts.h"

#include <QFileInfo>

bool fileNameFitsPage(const QString& path) {
    if (codec::exactFromQt(path))
        return true;
    msg::show("[" + QFileInfo(path).fileName() + "]" + tx("reference.nameNotInCodePage"),
              msg::Icon::Warning);
    return false;
}
