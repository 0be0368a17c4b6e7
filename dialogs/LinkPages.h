#pragma once
// The pages the link and form dialogs share: the destinations already in a page, the frame
// target, and the identifier name used when a script refers to the link.

class DestinationList;
class QLabel;
class QLineEdit;
class QWidget;
class TargetGroup;

// A text of the string table that wraps at the label's width.
QLabel* wrappedLabel(int id, QWidget* parent);

// The explanation, the list's caption and the destination list, which is returned in list.
QWidget* destinationsPage(int listCaption, DestinationList*& list, QWidget* parent);

// The explanation, the label and the identifier box, which is returned in nameBox.
QWidget* scriptNamePage(QLineEdit*& nameBox, QWidget* parent);

// The explanation, the frame target box and the predefined targets, returned in targetBox and
// group.
QWidget* targetPage(QLineEdit*& targetBox, TargetGroup*& group, QWidget* parent);
