/*
 * Builds the about box: an optional picture on the left, three plain-text lines (system, version,
 * title) beside it, then a rule, the trademark notice and a single OK button. The picture is read
 * once; a missing or unreadable file is reported and its label hidden. The version line comes from
 * versionLine, fed with the program file's modification date.
 */
#include "app/TLoadingFrm.h"

#include "platform/MessageSeam.h"
#include "platform/Texts.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCaption = 579;
constexpr int kFileMissing = 95;
constexpr int kForSystem = 575;
constexpr int kTitle = 572;
constexpr int kTrademarks = 573;
constexpr int kVersion = 576;
constexpr int kOk = 2001;

// The picture, or a null image when the file is missing or not a picture. The reader finds the
// format from the contents, whatever the file's extension.
QImage readPicture(const QString& path) {
    // A path that is not a regular file, such as a folder or a path to nothing, yields a null
    // image without opening a reader.
    if (!QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

} // namespace

TLoadingFrm::TLoadingFrm(const QString& picturePath, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tx(kCaption));

    const QImage image = readPicture(picturePath);
    m_hasPicture = !image.isNull();
    if (!m_hasPicture)
        msg::show(tx(kFileMissing), msg::Icon::Error);

    auto* picture = new QLabel(this);
    if (m_hasPicture)
        picture->setPixmap(QPixmap::fromImage(image));
    picture->setAlignment(Qt::AlignCenter);
    // A hidden label takes no room in the layout, so only the 12-pixel spacing is left before the
    // text lines.
    picture->setVisible(m_hasPicture);

    auto* forSystem = new QLabel(tx(kForSystem), this);
    // The date is the running executable's last modification time, read from its file.
    m_version = new QLabel(
        versionLine(QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date()),
        this);
    auto* title = new QLabel(tx(kTitle), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    // Plain text keeps any markup in the translated strings from being rendered.
    for (QLabel* line : {forSystem, m_version, title})
        line->setTextFormat(Qt::PlainText);

    auto* lines = new QVBoxLayout;
    lines->addWidget(forSystem);
    lines->addWidget(m_version);
    lines->addSpacing(8);
    lines->addWidget(title);
    lines->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addSpacing(12);
    top->addLayout(lines, 1);

    auto* rule = new QFrame(this);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    auto* notice = new QLabel(tx(kTrademarks), this);
    notice->setTextFormat(Qt::PlainText);
    notice->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tx(kOk), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(rule);
    layout->addWidget(notice);
    layout->addWidget(buttons);
    setMinimumWidth(420);
}

QString TLoadingFrm::versionText() const {
    return m_version->text();
}

QString TLoadingFrm::versionLine(const QDate& programDate) {
    // The caption from kVersion is followed by the fixed version string and the date, formatted in
    // the system locale's short format rather than in the program's own language.
    return tx(kVersion) + " 2.50a - " +
           QLocale::system().toString(programDate, QLocale::ShortFormat);
}
