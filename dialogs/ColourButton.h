#pragma once
// ColourButton: the colour field of the tag dialogs. It shows its colour; a click drops down a
// palette of twenty standard colours (and the current one when it is not among them) with
// "Others..." below, which, like a double click on the button, opens the colour dialog.

#include "editor/CharFormat.h"

#include <QColor>
#include <QToolButton>
#include <array>

class QTimer;

// The colour as Qt draws it.
QColor qtColour(Colour colour);

class ColourButton : public QToolButton {
    Q_OBJECT
public:
    explicit ColourButton(QWidget* parent = nullptr);

    static const std::array<Colour, 20>& standardColours();

    // The colour shown; kNoColour (dialogs/ColourHex.h) shows an empty field.
    Colour colour() const { return m_colour; }
    void setColour(Colour colour);

    // Opens the colour dialog seeded with the current colour and takes its choice.
    void chooseOther();
    // Builds the palette for the current colour, as the drop-down shows it.
    QMenu* palette();

signals:
    void colourChanged(Colour colour);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void addSwatch(QWidget* grid, int index, Colour colour);
    void pick(Colour colour);

    Colour m_colour;
    QMenu* m_palette = nullptr;
    QTimer* m_dropDelay = nullptr;
};
