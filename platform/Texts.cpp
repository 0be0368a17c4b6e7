/*
 * Looks up StringTable texts by id or name and converts them with codec::toQt.
 */
#include "platform/Texts.h"

#include "platform/Codec.h"
#include "resources/StringTable.h"

QString tx(int id) {
    return codec::toQt(StringTable::text(id));
}
QString tx(std::string_view name) {
    return codec::toQt(StringTable::text(name));
}
