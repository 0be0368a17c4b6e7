/*
 * Runs the system colour dialog through modal::run, preset when a colour is given, and turns the
 * accepted colour's red, green and blue back into a Colour; any result other than modal::Ok gives
 * nothing.
 */
#include "dialogs/ColourChooser.h"

#include "platform/ModalSeam.h"

#include <QColorDialog>

std::optional<Colour> chooseColour(QWidget* parent, std::optional<Colour> preset) {
    QColorDialog dialog(parent);
    if (preset)
        dialog.setCurrentColor(QColor(static_cast<int>(redOf(*preset)),
                                      static_cast<int>(greenOf(*preset)),
                                      static_cast<int>(blueOf(*preset))));
    if (modal::run(dialog) != modal::Ok)
        return std::nullopt;
    const QColor chosen = dialog.currentColor();
    return rgb(static_cast<unsigned>(chosen.red()), static_cast<unsigned>(chosen.green()),
               static_cast<unsigned>(chosen.blue()));
}
