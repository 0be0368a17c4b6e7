#pragma once
// Pictures of the project manager: a page for an ordinary entry, a marked page for the main
// file, and the four view buttons. Drawn in code at the sizes the list uses.

#include <QIcon>

namespace project {

QIcon entryIcon(bool main);
enum class ListView { LargeIcons, SmallIcons, List, Details };
QIcon viewIcon(ListView view);
// The strip's remove, open and open-all buttons.
enum class StripAction { Remove, Open, OpenAll };
QIcon stripIcon(StripAction action);

} // namespace project
