/*
 * Builders for the pages the link and form dialogs share. Each lays its widgets out top to bottom
 * in a new page owned by parent, takes its texts from the string table through tx, and hands back
 * the boxes the dialog must read through its reference arguments, which are set before the
 * function returns.
 */
#include "dialogs/LinkPages.h"

#include "dialogs/DestinationList.h"
#include "dialogs/TargetGroup.h"
#include "platform/Texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kExistingExplanation = 205;
constexpr int kScriptExplanation = 207;
constexpr int kScriptName = 208;
constexpr int kNameLength = 256;
constexpr int kTargetExplanation = 219;
constexpr int kTargetCaption = 220;

} // namespace

QLabel* wrappedLabel(int id, QWidget* parent) {
    auto* label = new QLabel(tx(id), parent);
    label->setWordWrap(true);
    return label;
}

QWidget* destinationsPage(int listCaption, DestinationList*& list, QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(wrappedLabel(kExistingExplanation, page));
    layout->addWidget(new QLabel(tx(listCaption), page));
    list = new DestinationList(page);
    // A stretch factor of 1 gives the list the height the page has left over.
    layout->addWidget(list, 1);
    return page;
}

QWidget* scriptNamePage(QLineEdit*& nameBox, QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(wrappedLabel(kScriptExplanation, page));
    layout->addWidget(new QLabel(tx(kScriptName), page));
    nameBox = new QLineEdit(page);
    // Names and targets are limited to kNameLength characters as they are typed.
    nameBox->setMaxLength(kNameLength);
    layout->addWidget(nameBox);
    // The stretch keeps the box and its labels at the top when the page grows.
    layout->addStretch(1);
    return page;
}

QWidget* targetPage(QLineEdit*& targetBox, TargetGroup*& group, QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(wrappedLabel(kTargetExplanation, page));
    layout->addWidget(new QLabel(tx(kTargetCaption), page));
    targetBox = new QLineEdit(page);
    targetBox->setMaxLength(kNameLength);
    layout->addWidget(targetBox);
    // The group is built on the target box, so the box is created before it.
    group = new TargetGroup(*targetBox, page);
    layout->addWidget(group);
    layout->addStretch(1);
    return page;
}
