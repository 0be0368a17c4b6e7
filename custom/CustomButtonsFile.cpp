#include "custom/CustomButtonsFile.h"

#include "custom/CustomButtonsIni.h"
#include "platform/AppPaths.h"
#include "platform/FileWrite.h"
#include "platform/RegularFile.h"

namespace custombuttons {
namespace {

// Far more than ten buttons can need; a larger file is not read, so it cannot fill memory.
constexpr qint64 kLargestFile = 64 * 1024 * 1024;

IniFile readFile(const QString& path) {
    const std::optional<QByteArray> bytes = regularfile::read(path, kLargestFile);
    if (!bytes)
        return {};
    return IniFile::parse(std::string_view(bytes->constData(), bytes->size()));
}

} // namespace

QString filePath() {
    return apppaths::configFolder() + "quillmark.ini";
}

CustomButtons load(const QString& path) {
    return readCustomButtons(readFile(path));
}

bool save(const QString& path, const CustomButtons& buttons) {
    IniFile file = readFile(path);
    writeCustomButtons(file, buttons);
    return filewrite::writeWholeFile(path, file.text()).isEmpty();
}

} // namespace custombuttons
