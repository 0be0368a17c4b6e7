/*
 * Builds the spacer dialog. Width and height spin boxes and an alignment combo feed fields(), and
 * each change of them runs refreshSketch. refreshSketch hands those fields to SpacerSketchView,
 * which measures its font, lets dialogs::layoutSpacerSketch place the pieces, and repaints.
 * accept() checks the same fields with dialogs::spacerHasSize, and when the check fails it shows a
 * warning and keeps the dialog open.
 */
#include "dialogs/TSpacerFrm.h"

#include "platform/DialogButtons.h"
#include "platform/MessageSeam.h"
#include "platform/Texts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kNoSpace = 93;
const QString kRow = QStringLiteral("xxxxxxxxxxxxxxxxxxxxxxxx");
const QString kRun = QStringLiteral("xxxxx");

} // namespace

// The sketch: rows of x characters above and below, runs of them left and right of the word
// "Text", placed as the spacer would push them.
class SpacerSketchView : public QWidget {
public:
    explicit SpacerSketchView(QWidget* parent) : QWidget(parent), m_word(tx(7732)) {
        setMinimumSize(280, 120);
    }
    // Measures the sample in this widget's font: the font height is used for the rows, alongside
    // the width of one run of x characters and the width of the word. It passes these with the
    // fields to layoutSpacerSketch, keeps the result for paintEvent and sketch(), and schedules a
    // repaint.
    void layOut(const dialogs::SpacerFields& fields) {
        const QFontMetrics metrics = fontMetrics();
        const dialogs::SpacerSketchSizes sizes{metrics.height(), metrics.horizontalAdvance(kRun),
                                               metrics.horizontalAdvance(m_word), metrics.height()};
        m_sketch = dialogs::layoutSpacerSketch(fields, {8, 8}, sizes);
        update();
    }
    const dialogs::SpacerSketch& sketch() const { return m_sketch; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xC0, 0xC0, 0xC0));
        painter.setPen(Qt::black);
        // drawText(x, y, ...) puts the baseline at y. Adding the ascent makes each sketch point
        // the top of its text instead.
        const int ascent = fontMetrics().ascent();
        const auto draw = [&](const dialogs::SketchPoint& at, const QString& text) {
            painter.drawText(at.x, at.y + ascent, text);
        };
        draw(m_sketch.top, kRow);
        draw(m_sketch.bottom, kRow);
        draw(m_sketch.left, kRun);
        draw(m_sketch.right, kRun);
        // Only the word gets the second pen colour, so it stands apart from the x rows and runs
        // around it.
        painter.setPen(Qt::darkBlue);
        draw(m_sketch.word, m_word);
    }

private:
    QString m_word;
    dialogs::SpacerSketch m_sketch;
};

TSpacerFrm::TSpacerFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tx(7744));
    auto* layout = new QVBoxLayout(this);
    auto* headingRow = new QHBoxLayout;
    auto* heading = new QLabel(tx(7745), this);
    heading->setWordWrap(true);
    auto* mark = new QLabel(this);
    mark->setPixmap(QIcon(QStringLiteral(":/named/BMP_NETSCAPE.svg")).pixmap(16, 16));
    headingRow->addWidget(heading, 1);
    headingRow->addWidget(mark);
    layout->addLayout(headingRow);

    auto* properties = new QGroupBox(tx(242), this);
    auto* grid = new QGridLayout(properties);
    m_width = new QSpinBox(properties);
    m_height = new QSpinBox(properties);
    m_align = new QComboBox(properties);
    // Both boxes allow 0 to 9999, and every value change redraws the sketch.
    for (QSpinBox* box : {m_width, m_height}) {
        box->setRange(0, 9999);
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &TSpacerFrm::refreshSketch);
    }
    // There are nine alignment entries. fields() casts the combo index straight to SpacerAlign, so
    // their order must follow that enum.
    for (int id = 407; id <= 415; ++id)
        m_align->addItem(tx(id));
    connect(m_align, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TSpacerFrm::refreshSketch);
    grid->addWidget(new QLabel(tx(238), properties), 0, 0);
    grid->addWidget(m_width, 0, 1);
    grid->addWidget(new QLabel(tx(239), properties), 1, 0);
    grid->addWidget(m_height, 1, 1);
    grid->addWidget(new QLabel(tx(7742), properties), 2, 0);
    grid->addWidget(m_align, 2, 1);
    layout->addWidget(properties);

    auto* preview = new QGroupBox(tx(232), this);
    m_sketch = new SpacerSketchView(preview);
    (new QVBoxLayout(preview))->addWidget(m_sketch);
    layout->addWidget(preview);
    layout->addWidget(dialogButtons(*this, 301));
    // Lays out the sketch once for the starting values, since no change signal reports them.
    refreshSketch();
}

dialogs::SpacerFields TSpacerFrm::fields() const {
    dialogs::SpacerFields f;
    f.width = m_width->value();
    f.height = m_height->value();
    // currentIndex is -1 when the combo has no current item; the clamp turns that into alignment
    // 0.
    f.align = static_cast<dialogs::SpacerAlign>(std::max(0, m_align->currentIndex()));
    return f;
}

dialogs::SpacerSketch TSpacerFrm::sketch() const {
    return m_sketch->sketch();
}

void TSpacerFrm::refreshSketch() {
    // m_sketch stays null until the constructor creates the view, so a change signal arriving
    // before then does nothing.
    if (m_sketch)
        m_sketch->layOut(fields());
}

void TSpacerFrm::accept() {
    // The caller only gets an accepted dialog for fields that pass spacerHasSize.
    if (!dialogs::spacerHasSize(fields())) {
        msg::show(tx(kNoSpace), msg::Icon::Warning);
        return;
    }
    QDialog::accept();
}
