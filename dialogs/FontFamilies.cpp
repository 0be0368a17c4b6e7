/*
 * Lists the system's font families minus private ones, ordered regardless of letter case, with
 * each exact name kept once.
 */
#include "dialogs/FontFamilies.h"

#include <QFontDatabase>

#include <algorithm>

QStringList installedFamilies() {
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(family))
            families << family;
    }
    std::sort(families.begin(), families.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    // Runs after sorting and keeps the first of each exact repeat.
    families.removeDuplicates();
    return families;
}
