#pragma once
// TMarqueeFrm: the banner dialog. Behaviour, direction, scrolling, colours and size of a
// scrolling text banner, with a preview that scrolls a sample text the way the banner will; the
// caller wraps the selection in the banner on OK.

#include "dialogs/MediaMarkup.h"

#include <QDialog>

class ColourButton;
class MarqueePreview;
class NumberBox;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QTimer;

class TMarqueeFrm : public QDialog {
    Q_OBJECT
public:
    explicit TMarqueeFrm(QWidget* parent = nullptr);

    dialogs::MarqueeFields fields() const;

    QRadioButton* behaviourButton(dialogs::MarqueeBehaviour behaviour) const;
    QRadioButton* directionButton(dialogs::MarqueeDirection direction) const;
    NumberBox* amountBox() const { return m_amount; }
    NumberBox* delayBox() const { return m_delay; }
    NumberBox* loopBox() const { return m_loop; }
    NumberBox* widthBox() const { return m_width; }
    QCheckBox* widthPercentBox() const { return m_widthPercent; }
    NumberBox* heightBox() const { return m_height; }
    QCheckBox* heightPercentBox() const { return m_heightPercent; }
    NumberBox* hspaceBox() const { return m_hspace; }
    NumberBox* vspaceBox() const { return m_vspace; }
    QComboBox* alignBox() const { return m_align; }
    ColourButton* textButton() const { return m_text; }
    ColourButton* backgroundButton() const { return m_background; }
    QTimer* previewTimer() const { return m_timer; }
    // One tick of the preview: moves the sample and sets the interval to the next tick.
    void previewTick();
    // The sample text's position in the preview box, in pixels from its left edge.
    int samplePosition() const;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildOptions();
    QWidget* buildScrolling();
    QWidget* buildColours();
    QWidget* buildProperties();
    NumberBox* sizeBox(QCheckBox* percent);

    QRadioButton* m_behaviour[3] = {};
    QRadioButton* m_direction[2] = {};
    NumberBox* m_amount = nullptr;
    NumberBox* m_delay = nullptr;
    NumberBox* m_loop = nullptr;
    NumberBox* m_width = nullptr;
    QCheckBox* m_widthPercent = nullptr;
    NumberBox* m_height = nullptr;
    QCheckBox* m_heightPercent = nullptr;
    NumberBox* m_hspace = nullptr;
    NumberBox* m_vspace = nullptr;
    QComboBox* m_align = nullptr;
    ColourButton* m_text = nullptr;
    ColourButton* m_background = nullptr;
    MarqueePreview* m_preview = nullptr;
    QTimer* m_timer = nullptr;
};
