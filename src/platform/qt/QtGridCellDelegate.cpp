#include "platform/qt/QtGridCellDelegate.h"

#include "platform/qt/QtConvert.h"

#include <QFontMetrics>
#include <QPainter>

namespace orvanta {

namespace {

/// The model's canvas on a painter: a text is placed by its top edge, as the window's painters
/// give it, so its baseline lies one ascent lower.
class PainterCanvas : public TCanvas {
public:
    PainterCanvas(QPainter &painter, const QFont &base) : painter_(painter), base_(base) {}

    void FillRect(const TRect &rect) override {
        painter_.fillRect(
            QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1)),
            ColorFromBgr(BrushColor));
    }
    void TextOut(int x, int y, const std::u16string &text) override {
        const QFont font = FontFromModel(Font, base_);
        painter_.setFont(font);
        painter_.setPen(ColorFromBgr(Font.Color));
        painter_.drawText(x, y + QFontMetrics(font).ascent(), ToQString(text));
    }

private:
    QPainter &painter_;
    QFont base_;
};

} // namespace

QtGridCellDelegate::QtGridCellDelegate(TStringGrid &grid, QObject *parent)
    : QStyledItemDelegate(parent), grid_(grid) {}

void QtGridCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const {
    QStyleOptionViewItem plain(option);
    plain.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, plain, index);
    if (!grid_.OnDrawCell)
        return;
    int state = gdNone;
    if (option.state & QStyle::State_Selected)
        state |= gdSelected;
    if (option.state & QStyle::State_HasFocus)
        state |= gdFocused;
    const QRect r = option.rect;
    const TRect rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
    painter->save();
    painter->setClipRect(r);
    PainterCanvas canvas(*painter, option.font);
    canvas.Font = grid_.Font();
    grid_.OnDrawCell(canvas, index.column(), index.row(), rect, state);
    painter->restore();
}

} // namespace orvanta
