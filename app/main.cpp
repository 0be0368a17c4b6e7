#include "app/main.h"

#include "platform/Texts.h"

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) { setWindowTitle(tx(5000)); }
