#pragma once

#include <QLabel>

class QTextLayout;

// A label whose text wraps onto as many lines as it needs, within a word too when the word is
// longer than a line (a path, a command line): it grows in height, never in width, and no
// part of its text is cut.
namespace gantrel {

class WrappingLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappingLabel(QWidget* parent = nullptr);

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The text laid out in lines of `width` pixels; the height of them all.
    qreal LayOut(QTextLayout& layout, qreal width) const;
    // The room around the text: the frame and the margin.
    QSize Extra() const;
};

}  // namespace gantrel
