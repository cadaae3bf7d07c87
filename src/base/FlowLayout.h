#pragma once

#include <QLayout>
#include <QList>

// Lays its controls out left to right, as many on a line as there is room for, and goes on
// with the next line below: a row of controls that keeps every one of them whole in a narrow
// window, at a large font or scale. The controls of a line are centred on it.
namespace gantrel {

class FlowLayout : public QLayout {
    Q_OBJECT
public:
    explicit FlowLayout(QWidget* parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the controls in `rect` (when `place`) and answers the height they take.
    int Arrange(const QRect& rect, bool place) const;
    int HorizontalGap() const;
    int VerticalGap() const;

    QList<QLayoutItem*> m_items;
};

}  // namespace gantrel
